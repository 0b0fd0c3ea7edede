// Why a database file could not be opened, in German words for the user.
#pragma once

#include <QString>

// Looks at the file itself (missing, empty, no SQLite file, cut short,
// write-protected) and at the message of the database engine (locked,
// damaged); the engine's own text is given only when nothing else fits.
QString Datenbank_Fehlergrund(const QString& pfad, const QString& fehlertext);
