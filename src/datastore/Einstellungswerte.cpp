/*
 * Holds the program-wide settings in one private struct and gives the rest of the program
 * read-only access to it. Each public name is a const reference bound to a field of werte, so a
 * reader sees a change as soon as a setter has made it. Nothing here checks ranges or writes the
 * settings file.
 */
#include "datastore/Einstellungswerte.h"

#include <utility>

namespace {

Einstellungswerte werte;

} // namespace

const bool& Erster_Start = werte.Erster_Start;
const bool& Tooltips_an = werte.Tooltips_an;
const bool& Ohne_Groessenbegrenzung = werte.Ohne_Groessenbegrenzung;
const QString& Letzte_Text_ID = werte.Letzte_Text_ID;
const bool& Handbuch_aktuell = werte.Handbuch_aktuell;
const int& Datum_heute = werte.Datum_heute;
const QString& Datum_letzte_Sicherung = werte.Datum_letzte_Sicherung;
const int& Standardgroesse_Buttontexte = werte.Standardgroesse_Buttontexte;
const int& Standardgroesse_Texte = werte.Standardgroesse_Texte;
const QStringList& Ini_Liste = werte.Ini_Liste;
const int& Ini_Kennzahl = werte.Ini_Kennzahl;
const bool& Ini_Schreibfehler_gemeldet = werte.Ini_Schreibfehler_gemeldet;

void Erster_Start_setzen(bool erster) { werte.Erster_Start = erster; }
void Tooltips_setzen(bool an) { werte.Tooltips_an = an; }
void Ohne_Groessenbegrenzung_setzen(bool ohne) { werte.Ohne_Groessenbegrenzung = ohne; }
void Letzte_Text_ID_setzen(const QString& id) { werte.Letzte_Text_ID = id; }
void Handbuch_aktuell_setzen(bool aktuell) { werte.Handbuch_aktuell = aktuell; }
void Datum_heute_setzen(int yymmdd) { werte.Datum_heute = yymmdd; }
void Datum_letzte_Sicherung_setzen(const QString& yymmdd) { werte.Datum_letzte_Sicherung = yymmdd; }

void Standardgroessen_setzen(int buttontexte, int texte)
{
    werte.Standardgroesse_Buttontexte = buttontexte;
    werte.Standardgroesse_Texte = texte;
}

void Ini_Liste_setzen(const QStringList& zeilen) { werte.Ini_Liste = zeilen; }
void Ini_Kennzahl_setzen(int kennzahl) { werte.Ini_Kennzahl = kennzahl; }
void Ini_Schreibfehler_gemeldet_setzen(bool gemeldet) { werte.Ini_Schreibfehler_gemeldet = gemeldet; }

// Assigns into the existing object instead of replacing it, so the references above stay bound and
// show the start values at once.
void Einstellungswerte_zuruecksetzen() { werte = Einstellungswerte(); }

const Einstellungswerte& Einstellungswerte_aktuell() { return werte; }

// Returns the old values by value; passing them in again restores the earlier state.
Einstellungswerte Einstellungswerte_tauschen(Einstellungswerte neu) { return std::exchange(werte, std::move(neu)); }
