#include "datastore/Datenbank.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Programmstart.h"
#include "support/Skript_Dialoge.h"
#include "support/Testordner.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class SchemaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Fenster_erzeugen();
        Pfad_Dt = ordner.pfad();
        Datei_Wortdatenbank = ordner.datei("dbWords.reza");
    }
    void TearDown() override { Form_DB_Init->ZConn1->Disconnect(); }

    QString wert(const QString& sql)
    {
        Abfrage q(Form_DB_Init->ZConn1, "pruef");
        q.setSQL(sql);
        q.Open();
        return q.FieldByName(q.Felder().value(0)).toString();
    }

    Skript_Dialoge dialoge;
    Testordner ordner;
};

} // namespace

TEST_F(SchemaTest, CreatedDatabaseHasTablesDefaultsAndForeignKeys)
{
    Datenbank_erstellen("Neu", 1);
    const QString pfad = ordner.datei("Neu.reza");
    ASSERT_TRUE(QFile::exists(pfad));
    EXPECT_EQ(Aktuelle_Datenbank, pfad);
    EXPECT_EQ(dialoge.meldungen(), QStringList{"Eine neue Datenbank wurde erstellt: \n\n" + pfad});
    EXPECT_EQ(wert("SELECT count(*) FROM sqlite_master WHERE type='table' AND name IN "
                   "('tText','tSchlagw','tRubrik','tC','tE','tU')"),
              "6");
    EXPECT_EQ(wert("SELECT rSchlagw FROM tSchlagw WHERE rID=1"), "#kein Schlagwort zugeordnet!");
    EXPECT_EQ(wert("SELECT rRubrik FROM tRubrik WHERE rID=1"), "#keine Rubrik zugeordnet");
    EXPECT_EQ(wert("SELECT rTitel || '|' || rFKRubrik || '|' || rDatumerstellt FROM tText WHERE rID=1"),
              "Default-Eintrag|1|1900  01  01  16:38:51");
    EXPECT_EQ(wert("PRAGMA foreign_keys"), "1");
    EXPECT_EQ(wert("PRAGMA secure_delete"), "1");
    EXPECT_EQ(Anzahl_Texte_gesamt, 1);
    EXPECT_EQ(Form_DB_Init->QSchlag->AsString("rSchlagw"), "MeinSchlagwort"); // cursor on the second row

    // The same name again is refused and the current database stays.
    Datenbank_erstellen("Neu", 0);
    EXPECT_EQ(dialoge.meldungen().last(), "Diesen Datenbank-Namen gibt es schon!!");
}

TEST_F(SchemaTest, OpeningUpgradesAnOldFileAndRepairsValues)
{
    const QString pfad = ordner.datei("alt.reza");
    {
        Verbindung v("alt");
        v.setDatabase(pfad);
        v.Connect(true);
        v.ExecuteDirect("CREATE TABLE tRubrik (rID INTEGER PRIMARY KEY AUTOINCREMENT, rRubrik VARCHAR(60))");
        v.ExecuteDirect("CREATE TABLE tSchlagw (rID INTEGER PRIMARY KEY AUTOINCREMENT, rSchlagw VARCHAR(51))");
        v.ExecuteDirect("CREATE TABLE tC (rID INTEGER PRIMARY KEY AUTOINCREMENT, rFKText INTEGER, rFKSchlagw INTEGER, "
                        "FOREIGN KEY(rFKText) REFERENCES tText(rID) ON DELETE CASCADE, "
                        "FOREIGN KEY(rFKSchlagw) REFERENCES tSchlagw(rID) ON DELETE CASCADE)");
        v.ExecuteDirect("CREATE TABLE tE (rEID INTEGER PRIMARY KEY AUTOINCREMENT, rEFKSW1 INTEGER, rEFKSW2 INTEGER)");
        v.ExecuteDirect("CREATE TABLE tText (rID INTEGER PRIMARY KEY AUTOINCREMENT, rTitel VARCHAR(90), rText TEXT, "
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
    EXPECT_EQ(wert("SELECT count(*) FROM tText WHERE X2='0' AND Z1='0' AND Y1='0' AND Y4='0' AND X4='0' AND "
                   "X5='0' AND T5='0' AND T1='0' AND X1='0' AND X3='0' AND IFNULL(MC, '')=''"),
              "2");
    EXPECT_EQ(Anzahl_Texte_gesamt, 2);

    // Cascades work because foreign keys are on after the open.
    Form_DB_Init->ZConn1->ExecuteDirect("DELETE FROM tSchlagw WHERE rID = 2");
    EXPECT_EQ(wert("SELECT count(*) FROM tC"), "0");

    // Opening again: every upgrade step fails silently, nothing changes.
    Datenbank_oeffnen(pfad);
    EXPECT_EQ(wert("SELECT count(*) FROM pragma_table_info('tText')"), "24");
    EXPECT_TRUE(dialoge.protokoll.isEmpty());
}

TEST_F(SchemaTest, MissingOrInvalidFilesFailWithoutCreatingAnything)
{
    const QString fehlt = ordner.datei("fehlt.reza");
    EXPECT_THROW(Datenbank_oeffnen(fehlt), DbFehler);
    EXPECT_FALSE(QFile::exists(fehlt));

    const QString kaputt = ordner.schreiben("kaputt.reza", "Dies ist keine Datenbank, nur Text.\n");
    EXPECT_THROW(Datenbank_oeffnen(kaputt), DbFehler);
    const QString leer = ordner.schreiben("leer.reza", "");
    EXPECT_THROW(Datenbank_oeffnen(leer), DbFehler); // no tText
}

TEST_F(SchemaTest, WordDatabaseIsCreatedWhenMissingAndFileListEmptied)
{
    Wortdatenbank_oeffnen();
    ASSERT_TRUE(QFile::exists(Datei_Wortdatenbank));
    EXPECT_EQ(Form_DB_Init->QWords_3->AsString("rw_key"), "Zettora");
    Form_DB_Init->ZWords->ExecuteDirect("INSERT INTO w_pfad (rw_FileName, rw_FilePfad) VALUES ('a', '/b')");
    Wortdatenbank_oeffnen();
    Abfrage q(Form_DB_Init->ZWords, "n");
    q.setSQL("SELECT count(*) AS n FROM w_pfad");
    q.Open();
    EXPECT_EQ(q.AsInteger("n"), 0);
    Form_DB_Init->ZWords->Disconnect();
}
