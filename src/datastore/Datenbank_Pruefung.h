// Whether a file is a main database of this program, found out without
// writing to it.
#pragma once

#include <QString>

// Reads the file's tables and columns through a read-only connection and
// throws Datenbank_abgelehnt with the reason in German when it is no
// database, or one that lacks a table or column that every version of the
// program has made. Files of earlier versions pass (the open upgrades them).
void Datenbankdatei_pruefen(const QString& pfad);
