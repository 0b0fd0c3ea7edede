// Creating and opening the main database and the word database.
#pragma once

#include <QString>

// Creates Pfad_Dt + name + ".reza" with the six tables and default rows and
// makes it current. meldung 1 shows the creation message.
void Datenbank_erstellen(const QString& name, int meldung);

// Creates the schema and default rows in an open, empty database file
// (also used by the build to make the demonstration database).
void Schema_anlegen(const QString& pfad);

// Connects ZConn1 to the file, upgrades and repairs it and re-binds all
// queries and grids. Throws DbFehler when the file is missing or no database.
void Datenbank_oeffnen(const QString& pfad);

void Leere_Spalten_nullen();

// Connects ZWords to Datei_Wortdatenbank (creating its tables when the file
// is missing) and opens the word queries.
void Wortdatenbank_oeffnen();

// The statements that make a database (in order).
extern const char* const Schema_Tabellen[6];

// The condition of the partial index of the rows with a mark set (search
// marks, X4, X5); a statement that names it exactly finds those rows alone.
extern const char* const Marken_gesetzt;
