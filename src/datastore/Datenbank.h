// Creating and opening the main database and the word database.
#pragma once

#include "datastore/Schema.h"

#include <QString>

// Creates Pfad_Dt + name + ".reza" with the six tables and default rows and
// makes it current. meldung 1 shows the creation message.
void Datenbank_erstellen(const QString& name, int meldung);

// Connects ZConn1 to the file, upgrades and repairs it and re-binds all
// queries and grids. Throws DbFehler when the file is missing or no database.
void Datenbank_oeffnen(const QString& pfad);

void Leere_Spalten_nullen();

// Connects ZWords to Datei_Wortdatenbank (creating its tables when the file
// is missing) and opens the word queries.
void Wortdatenbank_oeffnen();
