// The values the start and the settings file give the whole program.
#pragma once

#include <QString>
#include <QStringList>

struct Einstellungswerte {
    // True only between the first-start consent and the end of the list window's start.
    bool Erster_Start = false;
    // Tooltips on (settings line 9: "1"; any other value reads as off).
    bool Tooltips_an = false;
    // Window size limits off (settings line 28: "1"; any value but "0" reads as off).
    bool Ohne_Groessenbegrenzung = false;
    // The text shown last (settings line 16).
    QString Letzte_Text_ID = QStringLiteral("0");
    // True when the handbook file matches a known digest.
    bool Handbuch_aktuell = false;
    // yymmdd of today, as an integer.
    int Datum_heute = 0;
    // yymmdd of the last two-weekly backup (settings line 15).
    QString Datum_letzte_Sicherung = QStringLiteral("0");
    // Control sizes (points) of button texts and other texts.
    int Standardgroesse_Buttontexte = 13;
    int Standardgroesse_Texte = 9;
    // The settings file's lines.
    QStringList Ini_Liste;
    // Settings line 0 as read (not used otherwise).
    int Ini_Kennzahl = 0;
    // A failed write of the settings file was reported; the writes that follow
    // fail without another message until one succeeds.
    bool Ini_Schreibfehler_gemeldet = false;
};

// The values in use, read-only, by their field names.
extern const bool& Erster_Start;
extern const bool& Tooltips_an;
extern const bool& Ohne_Groessenbegrenzung;
extern const QString& Letzte_Text_ID;
extern const bool& Handbuch_aktuell;
extern const int& Datum_heute;
extern const QString& Datum_letzte_Sicherung;
extern const int& Standardgroesse_Buttontexte;
extern const int& Standardgroesse_Texte;
extern const QStringList& Ini_Liste;
extern const int& Ini_Kennzahl;
extern const bool& Ini_Schreibfehler_gemeldet;

// The changes, each by the one who makes it. The start: the first-start
// consent page and the end of the list window's start, today's date, the
// handbook check. The settings reader and writer: the lines read and written.
// The menus and the display: tooltips and size limits.
void Erster_Start_setzen(bool erster);
void Tooltips_setzen(bool an);
void Ohne_Groessenbegrenzung_setzen(bool ohne);
void Letzte_Text_ID_setzen(const QString& id);
void Handbuch_aktuell_setzen(bool aktuell);
void Datum_heute_setzen(int yymmdd);
void Datum_letzte_Sicherung_setzen(const QString& yymmdd);
void Standardgroessen_setzen(int buttontexte, int texte);
void Ini_Liste_setzen(const QStringList& zeilen);
void Ini_Kennzahl_setzen(int kennzahl);
void Ini_Schreibfehler_gemeldet_setzen(bool gemeldet);

// Every value at its start value, as a new run of the program has them.
void Einstellungswerte_zuruecksetzen();

// Tests read all values at once and put others in place; gives the ones replaced.
const Einstellungswerte& Einstellungswerte_aktuell();
Einstellungswerte Einstellungswerte_tauschen(Einstellungswerte neu);
