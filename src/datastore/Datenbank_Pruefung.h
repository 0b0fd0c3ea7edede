// Whether a file is a main database of this program, found out without
// changing it or anything beside it.
#pragma once

#include <QString>

// Reads the file's tables and columns as they stand (a file with a hot
// journal from a rolled-back copy of both) and throws Datenbank_abgelehnt
// with the reason in German when it is no database, one in WAL mode, one that
// lacks a table (another program's) or one that lacks a column that every
// version of the program has made. Files of earlier versions pass (the open
// upgrades them); so does a database of this program with a hot journal,
// which the open then rolls back.
void Datenbankdatei_pruefen(const QString& pfad);
