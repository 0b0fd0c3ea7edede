// Creating a new main database in the data folder.
#pragma once

#include <QString>

// The longest file name (bytes) and path (bytes) a file may have.
struct Dateigrenzen {
    qint64 name;
    qint64 pfad;
};

// The limits of the file systems of these folders and of SQLite's paths.
Dateigrenzen Dateigrenzen_ermitteln(const QStringList& ordner);

// Why no database of this name can be made: a file made for it (the database
// with its journal and lock in datenordner, its backups with their temporary
// copies in sicherungsordner) would have a longer name or path than grenzen
// allow. In German; empty when every one fits.
QString Datenbankname_Laengenfehler(const QString& name, const QString& datenordner, const QString& sicherungsordner,
                                    Dateigrenzen grenzen);

// The same for Pfad_Dt and Pfad_Sicherung with the limits found there.
QString Neue_Datenbank_Hindernis(const QString& name);

// Whether Datenbank_erstellen tells the user the new database was made.
enum class Erfolgsmeldung { Keine, Zeigen };
// Creates Pfad_Dt + name + ".reza" with the six tables and default rows and
// makes it current; Erfolgsmeldung::Zeigen shows the creation message. An
// existing name or one too long (Neue_Datenbank_Hindernis) is refused with a
// message. A creation or open that fails removes what it made, keeps the
// previous database current and open, and says why in German. True when the
// new database is current.
bool Datenbank_erstellen(const QString& name, Erfolgsmeldung meldung);
