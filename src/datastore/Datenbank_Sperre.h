// One program at a time per main database: a lock file beside the database
// ("<file>.lock"), held while the database is current, and a lock on the file
// itself, so a second name of the same file (a hard link) is held too. A lock
// left by a program that ended without releasing it (a crash) is taken over.
#pragma once

#include "datastore/Datenbank_Fehlergrund.h"

#include <QString>

// The database is held by another running program.
class Datenbank_belegt : public Datenbank_abgelehnt {
public:
    using Datenbank_abgelehnt::Datenbank_abgelehnt;
};

// The lock file of the database file pfad.
QString Sperrdatei(const QString& pfad);

// Takes the lock of pfad unless this program holds it already (under any
// name of the file). Throws Datenbank_belegt when another running program
// holds it, and Datenbank_abgelehnt when no lock file can be made there. True
// when it was taken now.
bool Datenbank_sperren(const QString& pfad);

// Releases the lock of pfad.
void Datenbank_entsperren(const QString& pfad);

// Releases every lock but the one of pfad (the database now current).
void Nur_Sperre_behalten(const QString& pfad);

// Releases every lock (program end).
void Alle_Sperren_freigeben();
