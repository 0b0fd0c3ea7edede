/*
 * Runs the creation and the opening of databases against real files in a test folder and reads the
 * results back through SQL on the program's own connection. Opening is tried on a file with
 * missing columns, on a row for each stored value in each repaired column, and on missing or
 * invalid files. Reopening must change nothing. The program's forms have to be created first,
 * since its connections and queries are reached through Form_DB_Init.
 */
#include "datastore/Datenbank.h"
#include "datastore/Datenbank_Erstellung.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Textzeile.h"
#include "platform/Anweisung.h"
#include "program/Programmstart.h"
#include "support/Skript_Dialoge.h"
#include "support/Testordner.h"
#include "support/Testpfade.h"
#include "texts/F_Autokeys.h"

#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

namespace {

// pfade is initialised from ordner.pfad(), and members are built in the order of their
// declaration, so ordner must stay above it.
class SchemaTest : public ::testing::Test {
protected:
    void SetUp() override { Fenster_erzeugen(); }
    // TearDown runs before the members are destroyed, so the connection is closed while the folder
    // object still exists.
    void TearDown() override { Form_DB_Init->ZConn1->Disconnect(); }

    // Gives the first column of the first row as text, which is why counts are compared with
    // strings such as "6". The query runs on the program's connection and so also sees settings
    // that belong to it.
    QString wert(const QString& sql)
    {
        Abfrage q(Form_DB_Init->ZConn1, "pruef");
        q.setSQL(sql);
        q.Open();
        return q.FieldByName(q.Felder().value(0)).toString();
    }

    Skript_Dialoge dialoge;
    Testordner ordner;
    Testpfade pfade{ordner.pfad()};
};

} // namespace

TEST_F(SchemaTest, CreatedDatabaseHasTablesDefaultsAndForeignKeys)
{
    Datenbank_erstellen("Neu", Erfolgsmeldung::Zeigen);
    const QString pfad = Pfad_Dt + "Neu.reza";
    ASSERT_TRUE(QFile::exists(pfad));
    EXPECT_EQ(Aktuelle_Datenbank, pfad);
    EXPECT_EQ(dialoge.meldungen(), QStringList{"Eine neue Datenbank wurde erstellt: \n\n" + pfad});
    // Only the six named tables are counted, so tables SQLite adds by itself do not disturb the
    // result.
    EXPECT_EQ(wert("SELECT count(*) FROM sqlite_master WHERE type='table' AND name IN "
                   "('tText','tSchlagw','tRubrik','tC','tE','tU')"),
              "6");
    EXPECT_EQ(wert("SELECT rSchlagw FROM tSchlagw WHERE rID=1"), "#kein Schlagwort zugeordnet!");
    EXPECT_EQ(wert("SELECT rRubrik FROM tRubrik WHERE rID=1"), "#keine Rubrik zugeordnet");
    EXPECT_EQ(wert("SELECT rTitel || '|' || rFKRubrik || '|' || rDatumerstellt FROM tText WHERE rID=1"),
              "Default-Eintrag|1|1900  01  01  16:38:51");
    // SQLite keeps this setting per connection, not in the file, so it has to be asked on the
    // connection the program uses.
    EXPECT_EQ(wert("PRAGMA foreign_keys"), "1");
    EXPECT_EQ(wert("PRAGMA secure_delete"), "1");
    EXPECT_EQ(Form_DB_Init->Anzahl_Texte_gesamt(), 1);
    EXPECT_EQ(Form_DB_Init->QSchlag->AsString("rSchlagw"), "MeinSchlagwort"); // cursor on the second row

    // The same name again is refused and the current database stays.
    Datenbank_erstellen("Neu", Erfolgsmeldung::Keine);
    // Erfolgsmeldung::Keine silences only the success message; the refusal must still reach the
    // user.
    EXPECT_EQ(dialoge.meldungen().last(), "Diesen Datenbank-Namen gibt es schon!!");
}

// The old tText has 17 columns and lacks X2, Y1 to Y4, MC and Z1. Its two rows hold an empty T5,
// numbers in X4 and X5, and NULLs, so that both the missing columns and the value repairs have
// work to do.
TEST_F(SchemaTest, OpeningUpgradesAnOldFileAndRepairsValues)
{
    const QString pfad = ordner.datei("alt.reza");
    {
        // The block closes this connection before the program opens the same file.
        Verbindung v("alt");
        v.setDatabase(pfad);
        v.Connect(true);
        v.ExecuteDirect("CREATE TABLE tRubrik (rID INTEGER PRIMARY KEY AUTOINCREMENT, rRubrik VARCHAR(60))");
        v.ExecuteDirect("CREATE TABLE tSchlagw (rID INTEGER PRIMARY KEY AUTOINCREMENT, rSchlagw VARCHAR(51))");
        v.ExecuteDirect("CREATE TABLE tC (rID INTEGER PRIMARY KEY AUTOINCREMENT, rFKText INTEGER, rFKSchlagw INTEGER, "
                        "FOREIGN KEY(rFKText) REFERENCES tText(rID) ON DELETE CASCADE, "
                        "FOREIGN KEY(rFKSchlagw) REFERENCES tSchlagw(rID) ON DELETE CASCADE)");
        v.ExecuteDirect("CREATE TABLE tE (rEID INTEGER PRIMARY KEY AUTOINCREMENT, rEFKSW1 INTEGER, rEFKSW2 INTEGER)");
        v.ExecuteDirect(
            "CREATE TABLE tText (rID INTEGER PRIMARY KEY AUTOINCREMENT, rTitel VARCHAR(90), rText TEXT, "
            "rHinweis TEXT, rFKRubrik INTEGER, rDatumerstellt CHAR, rDatumgeaendert CHAR, T1 TEXT, T2 TEXT, "
            "T3 TEXT, T4 TEXT, T5 TEXT, X1 VARCHAR(100), X3 VARCHAR(10), X4 INT, X5 INTEGER, X6 INTEGER)");
        v.ExecuteDirect("INSERT INTO tRubrik (rRubrik) VALUES ('#keine Rubrik zugeordnet')");
        v.ExecuteDirect("INSERT INTO tSchlagw (rSchlagw) VALUES ('#kein'), ('Alpha')");
        v.ExecuteDirect("INSERT INTO tText (rTitel, rText, X4, X5, T5) VALUES ('Eins', 'x', 7, 8, ''), "
                        "('Zwei', 'y', NULL, NULL, NULL)");
        v.ExecuteDirect("INSERT INTO tC (rFKText, rFKSchlagw) VALUES (1, 2), (2, 2)");
    }
    Datenbank_oeffnen(pfad);
    EXPECT_EQ(wert("SELECT count(*) FROM pragma_table_info('tText') WHERE name IN "
                   "('X2','Y1','Y2','Y3','Y4','MC','Z1')"),
              "7");
    // One condition covers all the repairs, so 2 means that both rows meet it in full. X4 and X5
    // were 7 and 8 in the first row and are reset as well. MC may be NULL or empty.
    EXPECT_EQ(wert("SELECT count(*) FROM tText WHERE X2='0' AND Z1='0' AND Y1='0' AND Y4='0' AND X4='0' AND "
                   "X5='0' AND T5='0' AND T1='0' AND X1='0' AND X3='0' AND IFNULL(MC, '')=''"),
              "2");
    EXPECT_EQ(Form_DB_Init->Anzahl_Texte_gesamt(), 2);

    // Cascades work because foreign keys are on after the open.
    Form_DB_Init->ZConn1->ExecuteDirect("DELETE FROM tSchlagw WHERE rID = 2");
    // Both rows of tC point to keyword 2, so deleting that keyword must empty the table.
    EXPECT_EQ(wert("SELECT count(*) FROM tC"), "0");

    // Opening again: every upgrade step fails silently, nothing changes.
    Datenbank_oeffnen(pfad);
    // 24 is the 17 old columns plus the 7 added ones; a second open must not add any twice.
    EXPECT_EQ(wert("SELECT count(*) FROM pragma_table_info('tText')"), "24");
    // The one column list of the program names every column of the table.
    QStringList spalten = Textspalte::Alle;
    // Both lists are sorted because added columns stand at the end of an upgraded table, so the
    // order in the file says nothing.
    spalten.sort();
    EXPECT_EQ(wert("SELECT group_concat(name) FROM (SELECT name FROM pragma_table_info('tText') ORDER BY name)"),
              spalten.join(","));
    EXPECT_TRUE(dialoge.protokoll.isEmpty());
}

namespace {

const char* const Alle_Spalten[] = {"rID",
                                    "rTitel",
                                    "rText",
                                    "rHinweis",
                                    "rFKRubrik",
                                    "rDatumerstellt",
                                    "rDatumgeaendert",
                                    "T1",
                                    "T2",
                                    "T3",
                                    "T4",
                                    "T5",
                                    "X1",
                                    "X2",
                                    "X3",
                                    "X4",
                                    "X5",
                                    "X6",
                                    "Y1",
                                    "Y2",
                                    "Y3",
                                    "Y4",
                                    "MC",
                                    "Z1"};

// Every row of tText with the stored form of each value (type included), by rID.
QMap<qint64, QString> Zeilen(sqlite3* db)
{
    // quote() keeps apart what a plain comparison could mix up: the text '0', the number 0, the
    // blob X'30', the empty string and NULL. It also turns NULL into the word NULL; otherwise a
    // single NULL would make the whole joined row NULL.
    QStringList spalten;
    for (const char* s : Alle_Spalten)
        spalten << QString("quote(%1)").arg(s);
    Anweisung a(db, ("SELECT rID, " + spalten.join(" || '|' || ") + " FROM tText").toUtf8());
    QMap<qint64, QString> aus;
    while (a.schritt())
        aus.insert(a.ganzzahl(0), QString::fromUtf8(a.text(1)));
    return aus;
}

} // namespace

// The open leaves exactly what its repair statements leave when run one by
// one as written, and rewrites no row they would leave as it is.
TEST_F(SchemaTest, OpenRepairsAsTheBareStatementsAndTouchesOnlyTheRowsTheyChange)
{
    // roh gets the repairs statement by statement and is the yardstick; offen is a copy of the
    // same starting state and is repaired by the program's open.
    const QString roh = ordner.datei("roh.reza"), offen = ordner.datei("offen.reza");
    Schema_anlegen(roh);
    Verbindung v("roh");
    v.setDatabase(roh);
    v.Connect();
    // A clean row, then one row for each stored value in each repaired column.
    const QString sauber = "INSERT INTO tText (rTitel, rText, T1, T2, T3, T4, T5, X1, X2, X3, X4, X5, X6, Y1, Y2, Y3, "
                           "Y4, MC, Z1) VALUES ('t', 'b', '0', '0', '0', '0', '0', '0', '0', '0', 0, 0, 0, '0', '0', "
                           "'0', '0', 'https://a', 0)";
    v.ExecuteDirect(sauber);
    // Twelve values in 17 columns give 204 test rows. They lie close to the limits of the repairs:
    // 'ab' in MC is shorter than 3 and is emptied, 'abc' stays; ' 0' and '00' look like zero but
    // are other text.
    const char* const werte[] = {"NULL", "''", "'0'", "0", "0.0", "'00'", "' 0'", "'z'", "x'30'", "7", "'ab'", "'abc'"};
    for (const char* spalte :
         {"T1", "T2", "T3", "T4", "T5", "X1", "X2", "X3", "X4", "X5", "X6", "Y1", "Y2", "Y3", "Y4", "MC", "Z1"})
        for (const char* wert : werte) {
            // Each test row starts clean and then gets one odd value, so a difference can be
            // traced to one column. last_insert_rowid() belongs to the connection, so both
            // statements must run on v.
            v.ExecuteDirect(sauber);
            v.ExecuteDirect(QString("UPDATE tText SET %1 = %2 WHERE rID = last_insert_rowid()").arg(spalte, wert));
        }
    // The connection is closed before the file is copied, so that the copy is taken from a
    // database nobody is writing.
    v.Disconnect();
    ASSERT_TRUE(QFile::copy(roh, offen));
    v.Connect();
    const QMap<qint64, QString> vorher = Zeilen(v.handle());

    // The repairs as written, one by one.
    for (const char* sql :
         {"UPDATE tText SET T5=\"0\" WHERE tText.T5 is Null", "UPDATE tText SET T5=\"0\" WHERE tText.T5 = \"\" ",
          "UPDATE tText SET Y1 = 0 , Y2 = 0 , Y3 = 0 , Y4 = 0 , X4 = 0 , X5 = 0 ",
          "UPDATE tText SET MC = \"\" WHERE Length(tText.MC) < 3 ", "UPDATE tText SET X2=\"0\" WHERE tText.X2 is Null",
          "UPDATE tText SET Z1=\"0\" WHERE tText.Z1 is Null"})
        v.ExecuteDirect(sql);
    // These come after the statements above, so columns already set there no longer hold NULL; the
    // order is part of the yardstick.
    for (const char* s : {"X1", "X2", "X3", "X4", "X5", "Y1", "Y2", "Y3", "Y4", "T1", "T2", "T3", "T4", "T5"})
        v.ExecuteDirect(QString("UPDATE tText SET %1 = \"0\" WHERE %1 is Null").arg(s));
    const QMap<qint64, QString> erwartet = Zeilen(v.handle());
    // A row counts as changed only if its stored form differs. A statement that writes 0 over 0
    // touches the row but does not put it here, and the open is held to this stricter list. QMap
    // runs by key, so the ids are ascending.
    QList<qint64> geaendert;
    for (auto it = vorher.begin(); it != vorher.end(); ++it)
        if (erwartet.value(it.key()) != it.value())
            geaendert << it.key();
    // With no changed rows the comparison with the trigger's notes would prove little.
    ASSERT_FALSE(geaendert.isEmpty());

    // The program's copy notes every row an update touches.
    {
        Verbindung w("zaehler");
        w.setDatabase(offen);
        w.Connect();
        // The trigger is stored in the file and not temporary, so it also fires for updates made
        // later through the program's own connection.
        w.ExecuteDirect("CREATE TABLE beruehrt (id INTEGER); CREATE TRIGGER beruehrt_t AFTER UPDATE ON tText BEGIN "
                        "INSERT INTO beruehrt VALUES (old.rID); END");
    }
    auto beruehrt = [] {
        // DISTINCT, because more than one update may touch the same row; the order by id matches
        // that of geaendert.
        Anweisung a(Form_DB_Init->ZConn1->handle(), "SELECT DISTINCT id FROM beruehrt ORDER BY id");
        QList<qint64> ids;
        while (a.schritt())
            ids << a.ganzzahl(0);
        return ids;
    };
    Datenbank_oeffnen(offen);
    EXPECT_EQ(Zeilen(Form_DB_Init->ZConn1->handle()), erwartet);
    // Equal final values are not enough: this fails if the open rewrites a row without need or
    // misses one.
    EXPECT_EQ(beruehrt(), geaendert);

    // Opening again finds nothing to repair and writes no row.
    Form_DB_Init->ZConn1->ExecuteDirect("DELETE FROM beruehrt");
    Datenbank_oeffnen(offen);
    EXPECT_EQ(Zeilen(Form_DB_Init->ZConn1->handle()), erwartet);
    EXPECT_TRUE(beruehrt().isEmpty());
}

// An existing file gains the indexes at its open; its columns stay as they
// are, and no statement of the open but VACUUM reads the whole table.
TEST_F(SchemaTest, OpenAddsTheIndexesAndReadsNoWholeTable)
{
    const QString pfad = ordner.datei("alt.reza");
    Schema_anlegen(pfad);
    QStringList anweisungen;
    // For this trace event SQLite passes the statement as third argument and the pointer given at
    // registration, here the list, as second. The lambda captures nothing because it must convert
    // to a plain C function pointer.
    auto notieren = [](unsigned, void* liste, void* st, void*) {
        if (const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(st)))
            static_cast<QStringList*>(liste)->append(QString::fromUtf8(sql));
        return 0;
    };
    // A trace belongs to one database handle, so it is set whenever the connection reports that it
    // is open. The statements that follow during the open are then recorded.
    const auto verbunden = QObject::connect(Form_DB_Init->ZConn1, &Verbindung::Verbunden, [&] {
        sqlite3_trace_v2(Form_DB_Init->ZConn1->handle(), SQLITE_TRACE_STMT, notieren, &anweisungen);
    });
    Datenbank_oeffnen(pfad);
    // The first open still had to build the indexes; only the statements of the second are
    // examined.
    anweisungen.clear();
    Datenbank_oeffnen(pfad); // the indexes exist now
    // The slot refers to the local list, so it must not outlive this test.
    QObject::disconnect(verbunden);
    int geprueft = 0;
    for (const QString& sql : anweisungen) {
        if (!sql.contains("tText") || !sql.trimmed().startsWith("UPDATE", Qt::CaseInsensitive))
            continue;
        ++geprueft;
        Anweisung plan(Form_DB_Init->ZConn1->handle(), ("EXPLAIN QUERY PLAN " + sql).toUtf8());
        // Column 3 of the plan is its description. "SCAN tText" alone means reading the table
        // itself; a scan through an index has further words after it and passes.
        while (plan.schritt())
            EXPECT_NE(QString::fromUtf8(plan.text(3)), "SCAN tText") << qPrintable(sql);
    }
    // Guards the loop above, which would also pass if it had found no statement to check.
    EXPECT_EQ(geprueft, 2); // the value repairs and the NULL repair
    EXPECT_EQ(wert("SELECT group_concat(name) FROM (SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name "
                   "= 'tText' ORDER BY name)"),
              "ix_tText_cry,ix_tText_gemerkt,ix_tText_leer,ix_tText_marken,ix_tText_pgp,ix_tText_rFKRubrik,"
              "ix_tText_schmal");
    EXPECT_EQ(wert("SELECT count(*) FROM pragma_table_info('tText')"), "24");
    // The one column list of the program names every column of the table.
    QStringList spalten = Textspalte::Alle;
    spalten.sort();
    EXPECT_EQ(wert("SELECT group_concat(name) FROM (SELECT name FROM pragma_table_info('tText') ORDER BY name)"),
              spalten.join(","));
    // A row here shows that statistics for this index were stored; sz= gives the query planner the
    // average size of an index row.
    EXPECT_EQ(wert("SELECT count(*) FROM sqlite_stat1 WHERE idx = 'ix_tText_schmal' AND stat LIKE '% sz=%'"), "1");
}

TEST_F(SchemaTest, MissingOrInvalidFilesFailWithoutCreatingAnything)
{
    const QString fehlt = ordner.datei("fehlt.reza");
    // SQLite can create a missing file on opening, so the absence of the file afterwards is
    // checked as well as the error.
    EXPECT_THROW(Datenbank_oeffnen(fehlt), DbFehler);
    EXPECT_FALSE(QFile::exists(fehlt));

    const QString kaputt = ordner.schreiben("kaputt.reza", "Dies ist keine Datenbank, nur Text.\n");
    EXPECT_THROW(Datenbank_oeffnen(kaputt), DbFehler);
    // SQLite accepts a file of zero length as an empty database, so this case fails later than the
    // text file does, when the table is missed.
    const QString leer = ordner.schreiben("leer.reza", "");
    EXPECT_THROW(Datenbank_oeffnen(leer), DbFehler); // no tText
}

// Opening alone does not make the word database; the initialisation has to run first. After that,
// each of the two steps is checked on the form's own queries.
TEST_F(SchemaTest, WordDatabaseIsCreatedWhenMissingAndFileListEmptied)
{
    EXPECT_THROW(Wortdatenbank_oeffnen(), DbFehler);
    F_Autokeys->Autokeys_DB_initialisieren();
    ASSERT_TRUE(QFile::exists(Datei_Wortdatenbank));
    EXPECT_EQ(Form_DB_Init->QWords_3->AsString("rw_key"), "Zettora");
    // The row is put in so that the next open has something to remove; otherwise a count of 0
    // would prove nothing.
    Form_DB_Init->ZWords->ExecuteDirect("INSERT INTO w_pfad (rw_FileName, rw_FilePfad) VALUES ('a', '/b')");
    Wortdatenbank_oeffnen();
    Abfrage q(Form_DB_Init->ZWords, "n");
    q.setSQL("SELECT count(*) AS n FROM w_pfad");
    q.Open();
    EXPECT_EQ(q.AsInteger("n"), 0);
    // TearDown closes only ZConn1, so this second connection has to be closed here.
    Form_DB_Init->ZWords->Disconnect();
}
