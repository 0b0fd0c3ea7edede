// The schema of a main database: its tables and default rows (no widgets).
#pragma once

#include <QString>
#include <functional>

class Verbindung;

// The statements that make a database (in order).
extern const char* const Schema_Tabellen[6];

// Runs the six CREATE TABLE statements, unguarded.
void Tabellen_anlegen(Verbindung* v);

// The default keywords, categories and text, each insert guarded on its own;
// a failed "MeineRubrik" or text insert calls fehler, and the others go on.
void Standardzeilen_einfuegen(Verbindung* v, const std::function<void()>& fehler);

// Creates the schema and default rows in a new database file through a
// connection of its own; a failed "MeineRubrik" or text insert calls fehler.
// Throws DbFehler when the file or a table cannot be made.
void Schema_anlegen(const QString& pfad, const std::function<void()>& fehler);

// The same where nobody is told (the build's demonstration database, tests):
// a default row that cannot be written throws DbFehler too.
void Schema_anlegen(const QString& pfad);
