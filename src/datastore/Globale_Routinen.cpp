#include "datastore/Globale_Routinen.h"

QString Aktuelle_Text_ID = QStringLiteral("0");
bool Erster_Start = false;
bool Tooltips_an = false;
bool Ohne_Groessenbegrenzung = false;
QString Letzte_Text_ID = QStringLiteral("0");
bool Handbuch_aktuell = false;
int Datum_heute = 0;
QString Datum_letzte_Sicherung = QStringLiteral("0");
int Standardgroesse_Buttontexte = 13;
int Standardgroesse_Texte = 9;

QStringList Ini_Liste;
int Ini_Kennzahl = 0;

void Globale_Zustand_zuruecksetzen()
{
    Pfade_leeren();
    Aktuelle_Text_ID = QStringLiteral("0");
    Erster_Start = false;
    Tooltips_an = false;
    Ohne_Groessenbegrenzung = false;
    Letzte_Text_ID = QStringLiteral("0");
    Handbuch_aktuell = false;
    Datum_heute = 0;
    Datum_letzte_Sicherung = QStringLiteral("0");
    Standardgroesse_Buttontexte = 13;
    Standardgroesse_Texte = 9;
    Ini_Liste.clear();
    Ini_Kennzahl = 0;
}
