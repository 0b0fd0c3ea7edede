#include "datastore/Globale_Routinen.h"

QString Programmdatei, Programmordner, Pfad_Dt, Pfad_Sicherung, Pfad_Keywords, Pfad_Druck, Pfad_Daten_Links,
    Pfad_ImportExport, Datei_Init_Linux, Datei_Ini, Datei_Demo_DB, Datei_Assoz, Datei_Wortdatenbank;

QString Aktuelle_Text_ID = QStringLiteral("0");
int Anzahl_Texte_gesamt = 0;
int Anzahl_Schlagworte = 0;
bool Schlagwortliste_gefiltert = false;
int Text_geaendert = 0;
int Erster_Start = 0;
int Tooltips_an = 0;
int Titelok_gesperrt = 0;
int Rubrikspalte_aus = 0;
int Link_geaendert = 0;
int Session_PW_Anfragen = 0;
int Ohne_Groessenbegrenzung = 0;
QString Letzte_Text_ID = QStringLiteral("0");
int Aufrufzaehler = 0;
int Handbuch_aktuell = 0;
int Datum_heute = 0;
QString Datum_letzte_Sicherung = QStringLiteral("0");
int Text_ist_PGP = 0;
int Standardgroesse_Buttontexte = 13;
int Standardgroesse_Texte = 9;

QStringList Ini_Liste;
int Ini_Kennzahl = 0;

QString Cry_Modus_aktuell;
QString Schluesseldatei_Kennung = QStringLiteral("*");
