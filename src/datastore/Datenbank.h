// Creating and opening the main database and the word database.
#pragma once

#include "datastore/Schema.h"

#include <QString>

// Connects ZConn1 to the file, upgrades and repairs it and re-binds all
// queries and grids. Throws Datenbank_abgelehnt (with the reason in German)
// before writing anything when the file is missing or holds no database of
// this program, and DbFehler when a later step fails.
void Datenbank_oeffnen(const QString& pfad);

void Leere_Spalten_nullen();

// Connects ZWords to the existing file Datei_Wortdatenbank (throws DbFehler
// when it is missing), makes any missing table of it and opens the word
// queries. Only F_Autokeys creates the file and fills it.
void Wortdatenbank_oeffnen();

// The statements that make the word database's tables w_allg, w_key, w_pfad.
extern const char* const Wortdatenbank_Tabellen[3];

// The condition of the partial index of the rows with a mark set (search
// marks, X4, X5); a statement that names it exactly finds those rows alone.
extern const char* const Marken_gesetzt;
