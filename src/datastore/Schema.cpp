/*
 * Holds the table definitions of the main database and fills a new database with its first rows.
 * Schema_anlegen opens a connection, creates the tables and then inserts the defaults, an order
 * the inserts depend on. Table errors are left to propagate, while failed inserts are reported
 * through the callback fehler, which decides whether work goes on. No transaction is opened here,
 * so tables made before an error are not rolled back by this code.
 */
#include "datastore/Schema.h"

#include "platform/DbFehler.h"
#include "platform/Verbindung.h"

// tC refers to tText although tText comes last; SQLite accepts a reference to a table that does
// not exist yet. With foreign keys enforced, deleting a text or keyword also deletes its rows in
// tC, and for keywords in tE, whereas a category still used by a text cannot be deleted. The size
// 6 is repeated in the header, so a new table means changing both.
const char* const Schema_Tabellen[6] = {
    "CREATE TABLE \"tRubrik\" ( \"rID\" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, \"rRubrik\" VARCHAR(60) NOT NULL , "
    "R1 TEXT, R2 TEXT, R3 TEXT, R4 TEXT, R5 TEXT)",
    "CREATE TABLE \"tSchlagw\" ( \"rID\" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL , \"rSchlagw\" VARCHAR (51) NOT "
    "NULL , S1 TEXT, S2 TEXT, S3 TEXT, S4 TEXT, S5 TEXT)",
    "CREATE TABLE \"tU\" ( \"rUID\" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL , \"rU1a\" VARCHAR(300) NOT NULL, "
    "\"rU1b\" VARCHAR(300) NOT NULL, \"rU1c\" VARCHAR(300) NOT NULL, \"rU1d\" VARCHAR(300) NOT NULL, \"rU2a\" Text, "
    "\"rU2b\" Text, \"rU2c\" Text, \"rU2d\" Text, \"rU3a\" INTEGER, \"rU3b\" INTEGER, \"rU3c\" INTEGER, \"rU3d\" "
    "INTEGER )",
    "CREATE TABLE \"tC\" ( \"rID\" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL , \"rFKText\" INTEGER NOT NULL , "
    "\"rFKSchlagw\" INTEGER NOT NULL , C1 TEXT, C2 TEXT, C3 TEXT, C4 TEXT, C5 TEXT, FOREIGN KEY(rFKText) REFERENCES "
    "tText(rID) ON DELETE CASCADE, FOREIGN KEY(rFKSchlagw) REFERENCES tSchlagw(rID) ON DELETE CASCADE )",
    "CREATE TABLE \"tE\" ( \"rEID\" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL , \"rEFKSW1\" INTEGER NOT NULL , "
    "\"rEFKSW2\" INTEGER NOT NULL , D1 TEXT, D2 TEXT, D3 TEXT, D4 TEXT, D5 TEXT, FOREIGN KEY(rEFKSW1) REFERENCES "
    "tSchlagw(rID) ON DELETE CASCADE, FOREIGN KEY(rEFKSW2) REFERENCES tSchlagw(rID) ON DELETE CASCADE )",
    "CREATE TABLE \"tText\" ( \"rID\" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL , \"rTitel\" VARCHAR(90) NOT NULL, "
    "\"rText\" TEXT, \"rHinweis\" TEXT, \"rFKRubrik\" INTEGER DEFAULT \"1\", \"rDatumerstellt\" CHAR, "
    "\"rDatumgeaendert\" CHAR, T1 TEXT, T2 TEXT, T3 TEXT, T4 TEXT, T5 TEXT, \"X1\" VARCHAR(100), \"X2\" VARCHAR(100), "
    "\"X3\" VARCHAR(10), \"X4\" INT, \"X5\" INTEGER, \"Y1\" TEXT, \"Y2\" TEXT, \"Y3\" TEXT, \"Y4\" TEXT, X6 INTEGER, "
    "MC "
    "Text, Z1 INTEGER , FOREIGN KEY(rFKRubrik) REFERENCES tRubrik(rID) ON DELETE NO ACTION )",
};

void Tabellen_anlegen(Verbindung* v)
{
    // An exception from one statement ends the loop, and the remaining tables are not created.
    for (const char* sql : Schema_Tabellen)
        v->ExecuteDirect(QString::fromUtf8(sql));
}

void Standardzeilen_einfuegen(Verbindung* v, const std::function<void()>& fehler)
{
    // The entries starting with "#" go in first and so get rID 1 in the new, empty tables. For
    // tRubrik this matters: rFKRubrik defaults to 1, which is then the entry for no category. The
    // "#" also sorts them ahead of names that start with a letter.
    v->ExecuteGuarded("  INSERT INTO  tSchlagw ( rSchlagw ) VALUES (\"#kein Schlagwort zugeordnet!\")  ");
    v->ExecuteGuarded("  INSERT INTO  tSchlagw ( rSchlagw ) VALUES (\"MeinSchlagwort\")  ");
    v->ExecuteGuarded("  INSERT INTO  tRubrik ( rRubrik ) VALUES (\"#keine Rubrik zugeordnet\")  ");
    if (!v->ExecuteGuarded("  INSERT INTO  tRubrik ( rRubrik ) VALUES (\"MeineRubrik\")  "))
        fehler();
    // Comes after the categories because its rFKRubrik of 1 needs an existing row there. If fehler
    // throws for "MeineRubrik", this insert is not reached.
    if (!v->ExecuteGuarded(
            "INSERT INTO tText (rTitel, rText, rHinweis, rFKRubrik, rDatumerstellt, rDatumgeaendert, T1, T2, T3, T4, "
            "T5, X1, X2, X3, X4, X5, X6, Y1, Y2, Y3, Y4, MC, Z1) VALUES (\"Default-Eintrag\", \"#1A_Dieser "
            "Default-Eintrag kann später gelöscht werden\", \"x\", \"1\", \"1900  01  01  16:38:51\", \"1901  01  01  "
            "17:40:55\", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)"))
        fehler();
}

void Schema_anlegen(const QString& pfad, const std::function<void()>& fehler)
{
    // The connection is local and ends with this call, also when an exception leaves it. The path
    // has to be set before Connect.
    Verbindung v("Schema");
    v.setDatabase(pfad);
    v.Connect(true);
    Tabellen_anlegen(&v);
    Standardzeilen_einfuegen(&v, fehler);
}

void Schema_anlegen(const QString& pfad)
{
    // The exception passes straight through Standardzeilen_einfuegen, so the first reported
    // failure ends the whole creation.
    Schema_anlegen(pfad, [] { throw DbFehler("Fehler"); });
}
