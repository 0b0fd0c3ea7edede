#include "datastore/Globale_Routinen.h"

QString Aktuelle_Text_ID = QStringLiteral("0");
int Anzahl_Texte_gesamt = 0;
int Anzahl_Schlagworte = 0;
bool Schlagwortliste_gefiltert = false;
bool Text_geaendert = false;
bool Erster_Start = false;
bool Tooltips_an = false;
bool Link_geaendert = false;
int Session_PW_Anfragen = 0;
bool Ohne_Groessenbegrenzung = false;
QString Letzte_Text_ID = QStringLiteral("0");
int Aufrufzaehler = 0;
bool Handbuch_aktuell = false;
int Datum_heute = 0;
QString Datum_letzte_Sicherung = QStringLiteral("0");
bool Text_ist_PGP = false;
int Standardgroesse_Buttontexte = 13;
int Standardgroesse_Texte = 9;

QStringList Ini_Liste;
int Ini_Kennzahl = 0;

QString Cry_Modus_aktuell;
QString Schluesseldatei_Kennung = QStringLiteral("*");

void Globale_Zustand_zuruecksetzen()
{
    Pfade_leeren();
    Aktuelle_Text_ID = QStringLiteral("0");
    Anzahl_Texte_gesamt = 0;
    Anzahl_Schlagworte = 0;
    Schlagwortliste_gefiltert = false;
    Text_geaendert = false;
    Erster_Start = false;
    Tooltips_an = false;
    Link_geaendert = false;
    Session_PW_Anfragen = 0;
    Ohne_Groessenbegrenzung = false;
    Letzte_Text_ID = QStringLiteral("0");
    Aufrufzaehler = 0;
    Handbuch_aktuell = false;
    Datum_heute = 0;
    Datum_letzte_Sicherung = QStringLiteral("0");
    Text_ist_PGP = false;
    Standardgroesse_Buttontexte = 13;
    Standardgroesse_Texte = 9;
    Ini_Liste.clear();
    Ini_Kennzahl = 0;
    Cry_Modus_aktuell.clear();
    Schluesseldatei_Kennung = QStringLiteral("*");
}
