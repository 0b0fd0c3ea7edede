// Names and texts of the backups (pure logic, no widgets).
#pragma once

#include <QDateTime>
#include <QString>

// Backup kinds of TForm_Datensicherung::Datensicherung_n, with their numbers.
enum class Sicherungsart {
    Automatisch = 0,
    Mit_Zeitangabe = 2,
    Frei = 3,
    Programmende = 9,
    Zweiwoechentlich = 10,
};

// Results of Datensicherung_n: made, failed or cancelled, or not made because
// the user chose to encrypt the "#!!#" texts first.
enum class Sicherungsergebnis {
    Fehlgeschlagen = 0,
    Gemacht = 1,
    Erst_verschluesseln = 9,
};

// The suffix that goes into the three file names of a backup of that kind
// (time-stamped kinds use jetzt as "yyyymmdd_hhmmss"); empty for the free backup.
QString Sicherung_Suffix(Sicherungsart art, const QDateTime& jetzt);

struct Sicherung_Dateien {
    QString assoziationen;
    QString datenbank;
    QString woerter;
};
// File names (without folder) of a backup with this suffix of the database file datenbank.
Sicherung_Dateien Sicherung_Dateinamen(const QString& suffix, const QString& datenbank);

// Whether name is that of a database copy (main or words) of a backup into the
// backup folder, of a database the program names itself (".reza", or the
// demonstration "bt.b"): a name that adds a temporary copy's ending to it is
// surely the program's own.
bool Sicherungskopie_Name(const QString& name);

// The free backup's target: ".reza" is appended unless the file name already
// ends in it (case-sensitive).
QString Freie_Sicherung_Ziel(const QString& gewaehlt);

// The question asked when n texts contain "#!!#".
QString Sicherung_Frage_verschluesseln(int n);
// The success message of the automatic, time-stamped and two-weekly kinds
// (empty for the others).
QString Sicherung_Erfolgsmeldung(Sicherungsart art, const QString& kopie, const QString& ordner);
