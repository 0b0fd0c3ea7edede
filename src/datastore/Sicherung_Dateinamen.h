// Names and texts of the backups (pure logic, no widgets).
#pragma once

#include <QDateTime>
#include <QString>

// Backup kinds of TForm_Datensicherung::Datensicherung_n.
enum Sicherungsart : int {
    Sicherung_automatisch = 0,
    Sicherung_mit_Zeitangabe = 2,
    Sicherung_frei = 3,
    Sicherung_Programmende = 9,
    Sicherung_zweiwoechentlich = 10,
};

// Results of Datensicherung_n.
constexpr int Sicherung_fehlgeschlagen = 0;
constexpr int Sicherung_erfolgt = 1;
constexpr int Sicherung_erst_verschluesseln = 9;

// The suffix that goes into the three file names of a backup of that kind
// (time-stamped kinds use jetzt as "yyyymmdd_hhmmss"); empty for the free backup.
QString Sicherung_Suffix(int art, const QDateTime& jetzt);

struct Sicherung_Dateien {
    QString assoziationen;
    QString datenbank;
    QString woerter;
};
// File names (without folder) of a backup with this suffix of the database file datenbank.
Sicherung_Dateien Sicherung_Dateinamen(const QString& suffix, const QString& datenbank);

// The free backup's target: ".reza" is appended unless the file name already
// ends in it (case-sensitive).
QString Freie_Sicherung_Ziel(const QString& gewaehlt);

// The question asked when n texts contain "#!!#".
QString Sicherung_Frage_verschluesseln(int n);
// The success message of kinds 0, 2 and 10 (empty for the others).
QString Sicherung_Erfolgsmeldung(int art, const QString& kopie, const QString& ordner);
