// Why a database file could not be opened, in German words for the user.
#pragma once

#include "platform/DbFehler.h"

#include <QString>

// A file that Datenbank_oeffnen refused before writing to it; text() is the
// reason in German.
class Datenbank_abgelehnt : public DbFehler {
public:
    using DbFehler::DbFehler;
};

// Looks at the file itself (missing, empty, no SQLite file, cut short, in WAL
// mode, write-protected) and at the message of the database engine (locked,
// damaged); the engine's own text is given only when nothing else fits.
QString Datenbank_Fehlergrund(const QString& pfad, const QString& fehlertext);

// The refusal's own reason, else the one Datenbank_Fehlergrund finds.
QString Datenbank_Fehlergrund(const QString& pfad, const DbFehler& fehler);

// True when the SQLite file is in WAL mode or has a "-wal" file beside it: the
// program never uses that mode, and SQLite makes files beside such a file
// even when it only reads it.
bool Im_WAL_Modus(const QString& pfad);
