// The start sequence, the consent page and the stored-path check.
#include "datastore/Datenbank.h"
#include "datastore/Datenbank_Sperre.h"
#include "datastore/Einstellungswerte.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Ini_Zeilen.h"
#include "datastore/Pfade.h"
#include "lists/FGrd.h"
#include "lists/Form_Assoz.h"
#include "platform/Desktop.h"
#include "platform/Kodierung.h"
#include "platform/Komponente.h"
#include "platform/Uhr.h"
#include "platform/Verbindung.h"
#include "program/Arbeitsblatt.h"
#include "program/Fenstergrenzen_Bildschirm.h"
#include "program/Form_Datensicherung.h"
#include "program/Programmstart.h"
#include "program/Programmzustand.h"
#include "support/Feste_Uhr.h"
#include "support/Offene_Umask.h"
#include "support/Schreibgrenze.h"
#include "support/Skript_Dialoge.h"
#include "support/Testordner.h"
#include "support/Testpfade.h"
#include "support/Zweites_Programm.h"
#include "texts/F_Text.h"
#include "texts/logik/Textfenster_Texte.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLockFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Just the beginning of the message. The test that uses it compares with startsWith, so the rest
// of the text is free to differ.
const QString Meldung_umgezogen = QStringLiteral("Das \"ini\"-File ist nicht korrekt!");

// The start window's real controls.
QPushButton* knopf(const char* name) { return Komponente<QPushButton>(Arbeitsblatt, name); }
QLabel* beschriftung(const char* name) { return Komponente<QLabel>(Arbeitsblatt, name); }
QWidget* teil(const char* name) { return Komponente<QWidget>(Arbeitsblatt, name); }

// Shows the start window afresh: showing it runs the start sequence.
void start_zeigen()
{
    // A window that is already visible gets no new show event, so without hiding it first a second
    // start within one test would not run.
    Arbeitsblatt->hide();
    Arbeitsblatt->show();
}

// The windows and the paths are globals, while the folder, the scripted dialogs and the clock
// belong to one test. A test first prepares its files, then calls start_zeigen() and, if it needs
// an open database, starten(). After starten() it has to call aufraeumen(), because TearDown hides
// only the start window and closes no connection.
class StartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Fenster_erzeugen();
        QDir().mkpath(ordner.datei("Dt"));
        // Four bytes are enough where a test only needs the file to exist. A test that opens the
        // demonstration database replaces it first with datenbank("bt.b").
        ordner.schreiben("Dt/bt.b", "demo");
        // The program runs from the test folder; the reset empties the paths
        // again, so the start has to find them itself.
        pfade.emplace(ordner.pfad());
        // A program that starts has shown no text and read no last text yet.
        Programmzustand_zuruecksetzen();
        // Stored window places stay as they are, whatever screen the tests run on.
        Bildschirmbereich_vorgeben(QRect(0, 0, 4000, 3000));
    }
    void TearDown() override
    {
        // The next test needs a hidden start window, since its first show() has to run the start
        // sequence again.
        Arbeitsblatt->hide();
        Bildschirmbereich_vorgeben(QRect());
    }

    QString ini() const { return ordner.datei("Dt/RezA.ini"); }
    // The index into this list is zero-based: [7] is the program folder and [8] the database, the
    // ninth line in an editor.
    QStringList ini_zeilen() const { return Ini_Text_zerlegen(Datei_als_UTF8_lesen(ini())); }
    // isVisibleTo leaves the state of the window itself out of account, so the answer also holds
    // while the start window is hidden.
    bool zustimmung_sichtbar() const { return teil("Pn_ErsterStart_Zustimmung")->isVisibleTo(Arbeitsblatt); }
    QString eingangstext() const { return Komponente<QPlainTextEdit>(Arbeitsblatt, "Mm_Eingangstext")->toPlainText(); }
    static QByteArray Datei_lesen(const QString& pfad)
    {
        // A file that cannot be opened gives an empty array, just as an empty file does.
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A sound settings file naming this folder, with lines changed as given.
    void ini_schreiben(const QMap<int, QString>& aenderungen = {})
    {
        // The keys of aenderungen are zero-based line indexes and must lie within the list that
        // Ini_Zeilen_bauen returns. {{8, meine}} for example replaces the path to Dt/bt.b set
        // here. The changes go in after the lines are built, so they can also hold values that
        // Ini_Werte would not produce.
        Ini_Werte w;
        w.programmordner = ordner.pfad();
        w.datenbank = ordner.datei("Dt/bt.b");
        w.button_groesse = "13";
        w.texte_groesse = "9";
        QStringList z = Ini_Zeilen_bauen(w);
        for (auto it = aenderungen.begin(); it != aenderungen.end(); ++it)
            z[it.key()] = it.value();
        ordner.schreiben("Dt/RezA.ini", z.join('\n').toUtf8() + '\n');
    }

    // A real database under Dt/.
    QString datenbank(const QString& name)
    {
        const QString pfad = ordner.datei("Dt/" + name);
        // The schema has to go into a new file. For bt.b there is already the "demo" file from
        // SetUp, which is no database.
        QFile::remove(pfad);
        Schema_anlegen(pfad);
        return pfad;
    }

    // The start page's button; afterwards the windows are put away again.
    void starten()
    {
        // click() runs the connected slots before it returns. The timer they may have started is
        // then stopped at once, so that it cannot fire in an event loop that runs later in the
        // test.
        knopf("Bt_okok")->click();
        Komponente<QTimer>(FGrd, "Timer_Aufruf_Zaehler_und_Historie")->stop();
    }
    void aufraeumen()
    {
        // Besides hiding the windows this closes both connections, for the texts and for the
        // words. They are shared by all tests here, and an open one would still point into this
        // test's folder when the next start chooses its database.
        for (QWidget* w :
             {static_cast<QWidget*>(FGrd), static_cast<QWidget*>(F_Text), static_cast<QWidget*>(Arbeitsblatt)})
            w->hide();
        Komponente<QTimer>(FGrd, "Timer_Aufruf_Zaehler_und_Historie")->stop();
        Form_DB_Init->ZConn1->Disconnect();
        Form_DB_Init->ZWords->Disconnect();
    }

    // Runs the event loop while the action runs; true when the action ended
    // it as the program's end does (a stuck loop is ended after 5 s).
    static bool beendet_das_Programm(const std::function<void()>& aktion)
    {
        // The action is only queued here and runs once exec() has begun, because ending an event
        // loop that is not yet running has no effect. A regular end gives exit code 0 and so true;
        // the guard ends the loop with 99 and so gives false.
        QTimer::singleShot(0, aktion);
        QTimer wache;
        wache.setSingleShot(true);
        QObject::connect(&wache, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        wache.start(5000);
        return QCoreApplication::exec() == 0;
    }

    // Keeps every box in protokoll, from which meldungen() and fragen() pick the messages and the
    // questions. Tests that expect a Yes put it into antworten beforehand; those that leave it
    // empty count on No.
    Skript_Dialoge dialoge;
    Testordner ordner;
    // Optional, so that SetUp can create it after the windows and the folder's files. Members are
    // destroyed in reverse order, so it goes before the folder it points to.
    std::optional<Testpfade> pfade;
    // Fixes today as 9 March 2024, which Datum_heute holds as year, month and day in two digits
    // each: 24, 03, 09 gives 240309.
    Feste_Uhr uhr_fest{QDateTime(QDate(2024, 3, 9), QTime(8, 30))};
};

} // namespace

TEST_F(StartTest, PathsFollowTheRunningProgram)
{
    // The expected paths are put together without a separator, so this also checks that the
    // program folder ends with a slash.
    start_zeigen();
    const QString p = ordner.pfad();
    EXPECT_EQ(Programmdatei, p + "zettora");
    EXPECT_EQ(Programmordner, p);
    EXPECT_EQ(Pfad_Dt, p + "Dt/");
    EXPECT_EQ(Pfad_Sicherung, p + "ZttDaSi/");
    EXPECT_EQ(Pfad_Keywords, p + "Dt/Keyword_Pfad/");
    EXPECT_EQ(Pfad_Druck, p + "Print_Files/");
    EXPECT_EQ(Pfad_Daten_Links, p + "Zettora_Daten/");
    EXPECT_EQ(Pfad_ImportExport, p + "ImportExport/");
    EXPECT_EQ(Datei_Init_Linux, p + "Dt/init_Linux.txt");
    EXPECT_EQ(Datei_Ini, p + "Dt/RezA.ini");
    EXPECT_EQ(Datei_Demo_DB, p + "Dt/bt.b");
    EXPECT_EQ(Datei_Assoz, p + "Dt/Assoz.txt");
    EXPECT_EQ(Datei_Wortdatenbank, p + "Dt/dbWords.reza");
    EXPECT_EQ(SQL_Insert_tC_Teil2, "(\"rFKText\",\"rFKSchlagw\")");
    EXPECT_EQ(Datum_heute, 240309);
}

TEST_F(StartTest, TheStartPageTakesTheVersionLineFromItsSourceNotFromTheTextWindowsLabel)
{
    EXPECT_EQ(Komponente<QLabel>(F_Text, "Lb_Shaped")->text(), Versionszeile());
    // If the start page copied the label of the text window, it would now show "fremd". The label
    // gets its text back before the check, because the window outlives this test.
    Komponente<QLabel>(F_Text, "Lb_Shaped")->setText("fremd");
    start_zeigen();
    Komponente<QLabel>(F_Text, "Lb_Shaped")->setText(Versionszeile());
    EXPECT_EQ(beschriftung("Lb_Shaped_ArbBlatt")->text(), Versionszeile());
}

TEST_F(StartTest, TheStartPageAndTheTextWindowNameTheProgramAndItsVersion)
{
    start_zeigen();
    // Anchored at both ends with exactly two number groups: "Version 2.10" would match, "Version
    // 2.1.3" would not.
    const QRegularExpression versionszeile(QStringLiteral("^Zettora  -  Version [0-9]+\\.[0-9]+$"));
    EXPECT_TRUE(versionszeile.match(beschriftung("Lb_Shaped_ArbBlatt")->text()).hasMatch())
        << beschriftung("Lb_Shaped_ArbBlatt")->text().toStdString();
    EXPECT_EQ(Komponente<QLabel>(F_Text, "Lb_Shaped")->text(), beschriftung("Lb_Shaped_ArbBlatt")->text());
}

TEST_F(StartTest, FirstStartShowsConsentAndAgreeingWritesTheFirstFile)
{
    // SetUp writes no settings file, and that absence is what makes this a first start.
    start_zeigen();
    EXPECT_TRUE(Erster_Start);
    EXPECT_TRUE(zustimmung_sichtbar());
    EXPECT_TRUE(teil("Pn_aufgehts")->isVisibleTo(Arbeitsblatt));
    // Up to the consent nothing may be written, so showing the page must not create the file yet.
    EXPECT_FALSE(QFile::exists(ini()));

    // This button only puts its own panel away. The consent is given by the next click, and that
    // one writes the file.
    knopf("Bt_aufgehts")->click();
    EXPECT_FALSE(teil("Pn_aufgehts")->isVisibleTo(Arbeitsblatt));

    knopf("Bt____ja_einverstanden")->click();
    EXPECT_FALSE(zustimmung_sichtbar());
    const QStringList z = ini_zeilen();
    ASSERT_EQ(z.size(), 56);
    EXPECT_EQ(z[7], ordner.pfad());
    EXPECT_EQ(z[8], ordner.datei("Dt/bt.b"));
    EXPECT_EQ(z[18], "13"); // the first file's "0" is out of range and repaired
    EXPECT_EQ(z[19], "9");
    EXPECT_TRUE(eingangstext().contains("\" bt.b \"")) << eingangstext().toStdString();
    // Repairing the out-of-range size happens silently: a first start must not greet the user with
    // a message.
    EXPECT_TRUE(dialoge.protokoll.isEmpty()) << dialoge.protokoll.join(" | ").toStdString();
    EXPECT_EQ(Datum_heute, 240309);
}

TEST_F(StartTest, NoLastStartIsShownUntilAProgramEndStampedOne)
{
    start_zeigen();
    knopf("Bt____ja_einverstanden")->click();
    EXPECT_EQ(beschriftung("Lb_letzter_Programmstart")->text(), "");
    EXPECT_EQ(ini_zeilen().value(20), "Lb_letzter_Programmstart");

    start_zeigen(); // the next start reads that file
    EXPECT_EQ(beschriftung("Lb_letzter_Programmstart")->text(), "");
    EXPECT_EQ(ini_zeilen().value(20), "Lb_letzter_Programmstart");
}

TEST_F(StartTest, RefusedConsentEndsTheProgramAndWritesNothing)
{
    // A plain show() is enough because the window is still hidden at this point.
    Arbeitsblatt->show(); // runs the start sequence: the consent page
    ASSERT_TRUE(zustimmung_sichtbar());
    // The button ends the program, so it has to be clicked inside a running event loop.
    EXPECT_TRUE(beendet_das_Programm([] { knopf("Bt____nein")->click(); }));
    aufraeumen();
    EXPECT_EQ(dialoge.meldungen(), QStringList({"Schade!  :-(  "}));
    EXPECT_FALSE(QFile::exists(ini()));
    // Beyond the missing settings file this shows that no list, lock or database was made either.
    EXPECT_EQ(QDir(ordner.datei("Dt")).entryList(QDir::Files), QStringList({"bt.b"}));
}

TEST_F(StartTest, FirstStartShowsTheDemonstrationNoticeInView)
{
    // Pressing the start button opens this file, so the placeholder from SetUp will not do here.
    datenbank("bt.b");
    start_zeigen();
    knopf("Bt____ja_einverstanden")->click();
    starten();
    // The personal database is created in the same run, although the demonstration database stays
    // the one in use.
    EXPECT_TRUE(QFile::exists(ordner.datei("Dt/ZttDaten.reza")));
    EXPECT_EQ(Aktuelle_Datenbank, ordner.datei("Dt/bt.b"));
    EXPECT_TRUE(Komponente<QWidget>(FGrd, "Pn_Demo_DB")->isVisibleTo(FGrd));
    // isVisibleTo says nothing about the place. A panel that is shown but lies outside the window
    // would pass the line above, so the position is checked too.
    EXPECT_EQ(Komponente<QWidget>(FGrd, "Pn_Demo_DB")->pos(), QPoint(240, 8));
    aufraeumen();
}

TEST_F(StartTest, CreatingThePersonalDatabaseKeepsTheDatabaseInUse)
{
    datenbank("bt.b");
    // A third database, neither the demonstration one nor ZttDaten.reza. As ZttDaten.reza is
    // missing, the start creates it, and doing so must change neither the stored choice nor the
    // open connection.
    const QString meine = datenbank("Meine.reza");
    ini_schreiben({{8, meine}});
    start_zeigen();
    starten();
    EXPECT_TRUE(QFile::exists(ordner.datei("Dt/ZttDaten.reza")));
    EXPECT_EQ(Aktuelle_Datenbank, meine);
    EXPECT_EQ(Form_DB_Init->ZConn1->Database(), meine);
    EXPECT_FALSE(Komponente<QWidget>(FGrd, "Pn_Demo_DB")->isVisibleTo(FGrd));
    EXPECT_TRUE(dialoge.protokoll.isEmpty()) << dialoge.protokoll.join(" | ").toStdString();
    aufraeumen();
}

// The very first run writes the association list and loads it into the
// memo only at the next start; a backup in that run still copies it whole.
TEST_F(StartTest, ABackupOfTheFirstRunCopiesTheNewAssociationListWhole)
{
    Komponente<QPlainTextEdit>(Form_Assoz, "Memo_Assoz_Worteingabe")->clear(); // as a new program has it
    datenbank("bt.b");
    start_zeigen();
    knopf("Bt____ja_einverstanden")->click();
    starten();
    // Read before the backup, so that the copy is compared with what the start wrote.
    const QByteArray liste = Datei_lesen(ordner.datei("Dt/Assoz.txt"));
    ASSERT_TRUE(liste.startsWith("Reise , Fahrt, Abstecher,Ausflug ,Exkursion,Navi,\n"));

    Form_Datensicherung->show();
    QTest::mouseClick(Komponente<QPushButton>(Form_Datensicherung, "BTSicherungDB3"), Qt::LeftButton);
    // The name of the copy ends in a time, so it is looked up by pattern. Exactly one match is
    // required before kopien[0] is used.
    const QStringList kopien =
        QDir(ordner.datei("ZttDaSi")).entryList({"Assoziationen__DaSi_mit_Zeitangabe_*"}, QDir::Files);
    ASSERT_EQ(kopien.size(), 1) << dialoge.protokoll.join(" | ").toStdString();
    EXPECT_EQ(Datei_lesen(ordner.datei("ZttDaSi/" + kopien[0])), liste);
    aufraeumen();
}

TEST_F(StartTest, DatabaseThatCannotBeOpenedIsNamedAndTheUserChoosesTheWayOn)
{
    datenbank("bt.b");
    // With this file in place the start has no personal database to create, and the question asked
    // stays the only event.
    datenbank("ZttDaten.reza");
    const QString kaputt = datenbank("Kaputt.reza");
    QFile f(kaputt);
    // The front half keeps the SQLite header, so the file still looks like a database and the
    // refusal can name the missing part. A file of 40960 bytes would shrink to 20580.
    ASSERT_TRUE(f.resize(f.size() / 2 + 100));
    ini_schreiben({{8, kaputt}});

    // Yes: on with the demonstration database.
    dialoge.antworten = {true};
    start_zeigen();
    starten();
    ASSERT_EQ(dialoge.fragen().size(), 1) << dialoge.protokoll.join(" | ").toStdString();
    const QString frage = dialoge.fragen()[0];
    EXPECT_TRUE(frage.startsWith("Die Datenbank\n\n   " + kaputt
                                 + "\n\nkonnte nicht geöffnet werden:\n"
                                   "Die Datei ist unvollständig (abgeschnitten)."))
        << frage.toStdString();
    EXPECT_TRUE(frage.contains("\"bt.b\"")) << frage.toStdString();
    // The global name and the open connection are set separately, so both have to point to the
    // replacement.
    EXPECT_EQ(Aktuelle_Datenbank, ordner.datei("Dt/bt.b"));
    EXPECT_EQ(Form_DB_Init->ZConn1->Database(), ordner.datei("Dt/bt.b"));
    EXPECT_TRUE(FGrd->isVisible());
    EXPECT_FALSE(Arbeitsblatt->isVisible());
    aufraeumen();

    // No: the program ends.
    dialoge.protokoll.clear();
    dialoge.antworten = {false};
    start_zeigen();
    // Answering No ends the program from within the click, which therefore needs a running event
    // loop.
    EXPECT_TRUE(beendet_das_Programm([this] { starten(); }));
    EXPECT_EQ(dialoge.fragen().size(), 1);
    EXPECT_FALSE(FGrd->isVisible());
    EXPECT_EQ(ini_zeilen().value(8), kaputt); // the user's choice stays stored
    aufraeumen();
}

namespace {

// The files of a database file and those beside it (its journal, WAL files,
// lock file) with their contents.
QMap<QString, QByteArray> Datei_mit_Nachbarn(const QString& datei)
{
    const QFileInfo info(datei);
    QMap<QString, QByteArray> inhalte;
    // The pattern takes in everything whose name begins with the file's name: for Heiss.db also
    // Heiss.db-journal, and a Heiss.db.lock if there were one.
    for (const QFileInfo& f : QDir(info.absolutePath()).entryInfoList({info.fileName() + "*"}, QDir::Files)) {
        QFile d(f.absoluteFilePath());
        // The "?" keeps an unreadable file apart from an empty one, so a file that turns
        // unreadable shows up as a difference.
        inhalte[f.fileName()] = d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray("?");
    }
    return inhalte;
}

// A database file with a hot journal beside it, as a writer killed midway
// leaves it: copies of the file vorlage and its journal, taken while a
// transaction running aenderung has written pages into it.
void Mit_heissem_Journal_anlegen(const QString& datei, const QString& vorlage, const QString& aenderung)
{
    // ASSERT_TRUE leaves only this function and not the calling test, so callers check for the
    // journal themselves afterwards.
    Verbindung v("Schreiber");
    v.setDatabase(vorlage);
    v.Connect();
    // With room for only two pages in the cache, SQLite has to write changed pages into the file
    // before the transaction ends, and it saves their old content in the journal first. The
    // statement in aenderung must therefore change far more than two pages.
    v.ExecuteDirect("PRAGMA cache_size = 2; BEGIN; " + aenderung);
    // Both copies have to be taken while the transaction is open, since the ROLLBACK below
    // restores the original and takes its journal away.
    ASSERT_TRUE(QFile::copy(vorlage, datei));
    ASSERT_TRUE(QFile::copy(vorlage + "-journal", datei + "-journal"));
    v.ExecuteDirect("ROLLBACK");
}

// Inserts 300 rows of these values into the table, each with 1000 random characters in place of "%1".
QString Viele_Zeilen(const QString& tabelle, const QString& werte)
{
    // The recursion adds rows while i is below 300, so the last one is 300. Each random blob of
    // 500 bytes becomes 1000 hex digits, about 300,000 characters in all and far more than the
    // small cache above can hold.
    return "INSERT INTO " + tabelle + " WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
           + "SELECT " + werte.arg("hex(randomblob(500))") + " FROM n";
}

} // namespace

// Files that hold no database of this program are refused with their reason
// before anything is written to them or beside them.
TEST_F(StartTest, ForeignFilesAreNamedAndLeftUnchanged)
{
    datenbank("bt.b");
    datenbank("ZttDaten.reza");
    const QString fremd = ordner.datei("Dt/Fremd.db");
    {
        Verbindung v("Fremd");
        v.setDatabase(fremd);
        v.Connect(true);
        // The table has the name of one of this program's tables and is empty in the end, so
        // neither that name nor a missing content may make the file pass for one of its databases.
        v.ExecuteDirect("CREATE TABLE tText (id INTEGER PRIMARY KEY, inhalt TEXT); INSERT INTO tText (inhalt) VALUES "
                        "('fremde Daten'); DELETE FROM tText");
    }
    const QString heiss = ordner.datei("Dt/Heiss.db");
    {
        Verbindung v("Vorlage");
        v.setDatabase(ordner.datei("Vorlage.db"));
        v.Connect(true);
        v.ExecuteDirect("CREATE TABLE notiz (x TEXT); INSERT INTO notiz VALUES ('vorher')");
    }
    // Opening this file in the ordinary way would roll it back and delete the journal. The
    // comparison in the loop notices either change.
    Mit_heissem_Journal_anlegen(heiss, ordner.datei("Vorlage.db"), Viele_Zeilen("notiz", "%1"));
    const QString wal = ordner.datei("Dt/Wal.db");
    {
        Verbindung v("Wal");
        v.setDatabase(wal);
        v.Connect(true);
        // WAL mode is stored in the file header and stays after the connection has ended. Just
        // opening such a file can create further files beside it, which the refusal has to avoid.
        v.ExecuteDirect("PRAGMA journal_mode = WAL; CREATE TABLE notiz (x TEXT); INSERT INTO notiz VALUES ('w')");
    }
    const QString ohne_spalte = datenbank("Ohne_Spalte.reza");
    {
        Verbindung v("Ohne_Spalte");
        v.setDatabase(ohne_spalte);
        v.Connect();
        // Apart from this one column the schema is complete, so the file has to be recognised as
        // one of this program's own and the missing column named.
        v.ExecuteDirect("ALTER TABLE tText DROP COLUMN rHinweis");
    }
    const QString anderes_programm =
        "Die Datei ist eine SQLite-Datenbank, aber keine von \"Zettora\": ein anderes Programm hat sie angelegt.";
    const std::pair<QString, QString> faelle[] = {
        {ordner.schreiben("Dt/Leer.reza", ""), "Die Datei ist leer und enthält keine Datenbank."},
        {ordner.schreiben("Dt/Brief.reza", QByteArray(300, 'x')), "Die Datei ist keine SQLite-Datenbank."},
        {fremd, anderes_programm},
        {heiss, anderes_programm},
        {wal, "Die Datei ist eine SQLite-Datenbank im WAL-Modus, den \"Zettora\" nicht verwendet: ein anderes "
              "Programm hat sie angelegt oder umgestellt."},
        {ohne_spalte, "Die Datei ist eine Datenbank von \"Zettora\", aber beschädigt oder von einer unbekannten "
                      "Version: ihr fehlt die Spalte \"tText.rHinweis\"."},
    };
    // Without the journal the case of the hot file would prove nothing, as there would be nothing
    // to roll back.
    ASSERT_TRUE(Datei_mit_Nachbarn(heiss).contains("Heiss.db-journal"));
    for (const auto& [datei, grund] : faelle) {
        // Taken for each file just before its start, so that it covers what the refused attempt
        // itself does.
        const QMap<QString, QByteArray> vorher = Datei_mit_Nachbarn(datei);
        ini_schreiben({{8, datei}});
        dialoge.protokoll.clear();
        dialoge.antworten = {true};
        start_zeigen();
        QTest::mouseClick(knopf("Bt_okok"), Qt::LeftButton);
        Komponente<QTimer>(FGrd, "Timer_Aufruf_Zaehler_und_Historie")->stop();

        // One box in all: the question about this file. Going on with the demonstration database
        // must add no message of its own.
        ASSERT_EQ(dialoge.protokoll.size(), 1) << dialoge.protokoll.join(" | ").toStdString();
        EXPECT_TRUE(dialoge.fragen().value(0).startsWith("Die Datenbank\n\n   " + datei
                                                         + "\n\nkonnte nicht geöffnet werden:\n" + grund + "\n\n"))
            << dialoge.protokoll.join(" | ").toStdString();
        // The maps compare names as well as contents, so a lock or journal left beside the file
        // fails here just like a changed byte in it.
        EXPECT_EQ(Datei_mit_Nachbarn(datei), vorher) << datei.toStdString();
        EXPECT_EQ(Form_DB_Init->ZConn1->Database(), ordner.datei("Dt/bt.b"));
        // Each pass goes through a whole start, so the connections of this one must be closed
        // before the next file is tried.
        aufraeumen();
    }
}

// A database of this program that a killed writer left with a hot journal
// opens as it was before that write.
TEST_F(StartTest, DatabaseWithAHotJournalOpensRolledBack)
{
    datenbank("bt.b");
    const QString meine = ordner.datei("Dt/Meine.reza");
    Mit_heissem_Journal_anlegen(meine, datenbank("Vorlage.reza"),
                                Viele_Zeilen("tText (rTitel, rText)", "'Abgebrochen', %1"));
    ASSERT_TRUE(QFile::exists(meine + "-journal"));
    ini_schreiben({{8, meine}});
    start_zeigen();
    starten();
    EXPECT_TRUE(dialoge.protokoll.isEmpty()) << dialoge.protokoll.join(" | ").toStdString();
    EXPECT_EQ(Form_DB_Init->ZConn1->Database(), meine);
    // The 300 rows of the broken-off transaction must be gone. Had they been kept, the count would
    // be 301.
    EXPECT_EQ(Form_DB_Init->Anzahl_Texte_gesamt(), 1); // the default text alone
    // SQLite deletes the journal once it has been rolled back, so its absence shows that the
    // recovery was completed.
    EXPECT_FALSE(QFile::exists(meine + "-journal"));
    aufraeumen();
}

// A backup killed midway leaves its temporary copy (and its journal) in the
// backup folder; the next start removes them.
TEST_F(StartTest, ABackupKilledMidwayLeavesNothingAfterTheNextStart)
{
    datenbank("bt.b");
    const QString meine = datenbank("ZttDaten.reza");
    ini_schreiben({{8, meine}});
    const QString sicherung = ordner.datei("ZttDaSi/");
    QDir().mkpath(sicherung);
    const QString kopie = sicherung + "RezA__DaSi_automatisch_ZttDaten.reza";
    {
        Wartende_Kopie abgebrochen(meine, kopie);
        // At this point only the temporary copy lies in the folder. The journal is added by hand
        // under the same name plus "-journal", which brings the count to two.
        ASSERT_EQ(abgebrochen.reste().size(), 1);
        abgebrochen.abbrechen();
        ordner.schreiben("ZttDaSi/" + abgebrochen.reste()[0] + "-journal", "Journal der abgebrochenen Kopie");
        ASSERT_EQ(abgebrochen.reste().size(), 2);
    }
    start_zeigen();
    starten();
    // Hidden files are asked for explicitly, since entryList leaves them out otherwise and a
    // leftover with a leading dot would go unnoticed.
    EXPECT_TRUE(QDir(sicherung).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << QDir(sicherung).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
    EXPECT_EQ(Form_DB_Init->ZConn1->Database(), meine);
    aufraeumen();
}

// A second program on the same database: the start says so and offers the
// demonstration database; a lock left by a program that ended is taken over.
TEST_F(StartTest, DatabaseInUseByAnotherProgramIsNamedAndLeftAlone)
{
    datenbank("bt.b");
    const QString meine = datenbank("ZttDaten.reza");
    ini_schreiben({{8, meine}});
    const QByteArray vorher = Datei_lesen(meine);
    {
        // Held until the end of this block, across the whole start, and given up before the second
        // half of the test. tryLock(0) does not wait, so a lock that is already taken would fail
        // at once.
        QLockFile anderes_programm(Sperrdatei(meine));
        ASSERT_TRUE(anderes_programm.tryLock(0));
        dialoge.antworten = {true};
        start_zeigen();
        QTest::mouseClick(knopf("Bt_okok"), Qt::LeftButton);
        Komponente<QTimer>(FGrd, "Timer_Aufruf_Zaehler_und_Historie")->stop();

        ASSERT_EQ(dialoge.fragen().size(), 1) << dialoge.protokoll.join(" | ").toStdString();
        EXPECT_TRUE(dialoge.fragen()[0].startsWith("Die Datenbank\n\n   " + meine
                                                   + "\n\nkonnte nicht geöffnet werden:\nDie Datenbank wird gerade "
                                                     "von einem anderen \"Zettora\""))
            << dialoge.fragen()[0].toStdString();
        EXPECT_EQ(Form_DB_Init->ZConn1->Database(), ordner.datei("Dt/bt.b"));
        // Being refused must not write to the database that the other program is using.
        EXPECT_EQ(Datei_lesen(meine), vorher);
        aufraeumen();
    }

    // The lock file of a program that no longer runs: a lock of this one with
    // the number of an ended process.
    QByteArray inhalt;
    {
        QLockFile vorlage(Sperrdatei(meine));
        ASSERT_TRUE(vorlage.tryLock(0));
        // Must be read while the lock is held, because QLockFile removes its file when it unlocks.
        inhalt = Datei_lesen(Sperrdatei(meine));
    }
    QProcess beendet;
    beendet.start("true");
    ASSERT_TRUE(beendet.waitForStarted());
    // The number has to be fetched before waitForFinished(), after which QProcess no longer
    // reports it. Waiting for the end then makes sure that the process is really gone.
    const qint64 pid = beendet.processId();
    ASSERT_TRUE(beendet.waitForFinished());
    // The first line of the lock file is the process number; the lines after it stay as Qt wrote
    // them. "4711\n..." becomes "4720\n..." if the ended process had the number 4720.
    inhalt.replace(0, inhalt.indexOf('\n'), QByteArray::number(pid));
    ordner.schreiben("Dt/ZttDaten.reza.lock", inhalt);
    // The name above is written out by hand, so this confirms that it is the lock file the program
    // looks for.
    ASSERT_EQ(Sperrdatei(meine), ordner.datei("Dt/ZttDaten.reza.lock"));
    dialoge.protokoll.clear();
    start_zeigen();
    QTest::mouseClick(knopf("Bt_okok"), Qt::LeftButton);
    Komponente<QTimer>(FGrd, "Timer_Aufruf_Zaehler_und_Historie")->stop();
    EXPECT_TRUE(dialoge.protokoll.isEmpty()) << dialoge.protokoll.join(" | ").toStdString();
    EXPECT_EQ(Form_DB_Init->ZConn1->Database(), meine);
    aufraeumen();
}

// A full disk at start: the lock file cannot be made, and the question
// names the full disk (the folder itself may be written).
TEST_F(StartTest, AFullDiskAtStartIsNamedAsTheReason)
{
    datenbank("bt.b");
    const QString meine = datenbank("ZttDaten.reza");
    ini_schreiben({{8, meine}});
    // Runs before the limit is set, because the start writes the settings file and its failure
    // would add a box of its own.
    start_zeigen();
    {
        // The limit holds until the end of the block, so the checks and the cleaning up afterwards
        // run without it.
        Schreibgrenze grenze(8);
        ASSERT_TRUE(grenze.gesetzt);
        EXPECT_TRUE(beendet_das_Programm([this] { starten(); })); // answer No
    }
    ASSERT_EQ(dialoge.fragen().size(), 1) << dialoge.protokoll.join(" | ").toStdString();
    EXPECT_TRUE(dialoge.fragen()[0].startsWith(
        "Die Datenbank\n\n   " + meine + "\n\nkonnte nicht geöffnet werden:\nDie Sperrdatei\n   " + Sperrdatei(meine)
        + "\nkann nicht angelegt werden: Der Datenträger ist voll.\n\n"))
        << dialoge.fragen()[0].toStdString();
    // Nothing is left of the lock file nor of the look at the folder.
    EXPECT_EQ(QDir(ordner.datei("Dt")).entryList({"*.lock", ".zettora*"}, QDir::Files | QDir::Hidden), QStringList());
    aufraeumen();
}

// The start writes the settings file twice (after reading it and at its
// end), the consent once more before: on a full disk that is one box. A
// write that succeeds in between lets the next failure be told again.
TEST_F(StartTest, ASettingsFileThatCannotBeWrittenIsReportedOnce)
{
    const QString gescheitert = "Meldung: Die Sicherung von \"RezA.ini\" ist fehlgeschlagen.";
    // Runs one step under the limit and lifts it again on return. If the limit could not be set,
    // the step is not run at all.
    const auto voll = [](const std::function<void()>& schritt) {
        Schreibgrenze grenze(8);
        ASSERT_TRUE(grenze.gesetzt);
        schritt();
    };

    ini_schreiben();
    const QByteArray vorher = Datei_lesen(ini());
    voll([] { start_zeigen(); });
    ASSERT_EQ(dialoge.protokoll.size(), 1) << dialoge.protokoll.join(" | ").toStdString();
    EXPECT_TRUE(dialoge.protokoll[0].startsWith(gescheitert)) << dialoge.protokoll[0].toStdString();
    // A failed write has to leave the previous settings whole, neither emptied nor cut off.
    EXPECT_EQ(Datei_lesen(ini()), vorher);

    start_zeigen();
    // The log is not cleared, so the count staying at one means that this start, which could
    // write, reported nothing.
    ASSERT_EQ(dialoge.protokoll.size(), 1) << dialoge.protokoll.join(" | ").toStdString();

    QFile::remove(ini());
    start_zeigen(); // the consent page
    voll([] { knopf("Bt____ja_einverstanden")->click(); });
    // One more box and no second one, although the consent and the start after it both try to
    // write.
    ASSERT_EQ(dialoge.protokoll.size(), 2) << dialoge.protokoll.join(" | ").toStdString();
    EXPECT_TRUE(dialoge.protokoll[1].startsWith(gescheitert)) << dialoge.protokoll[1].toStdString();
    EXPECT_FALSE(QFile::exists(ini()));
}

// A umask that lets everyone write: what the first run makes (work folders,
// settings, lists, locks, databases, backups) only its owner may write.
TEST_F(StartTest, WhatTheProgramMakesOnlyItsOwnerMayWrite)
{
    datenbank("bt.b");
    // The folder as it ships, whatever umask the tests run under.
    ASSERT_EQ(::chmod(QFile::encodeName(ordner.datei("Dt")).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(ordner.datei("Dt/bt.b")).constData(), 0644), 0);
    // Set only after the two chmod calls and in force until the test ends, so that whatever the
    // program creates from here on depends on the rights it asks for itself.
    const Offene_Umask offen;
    start_zeigen();
    knopf("Bt____ja_einverstanden")->click();
    starten();
    Form_Datensicherung->show();
    QTest::mouseClick(Komponente<QPushButton>(Form_Datensicherung, "BTSicherungDB3"), Qt::LeftButton);

    // A file that was never made cannot have wrong rights, so the check of the folder below means
    // something only if all of these exist.
    for (const char* gemacht : {"Dt/RezA.ini", "Dt/Assoz.txt", "Dt/ZttDaten.reza", "Dt/dbWords.reza", "Dt/bt.b.lock",
                                "Print_Files/Readme.txt", "ZttDaSi"})
        EXPECT_TRUE(QFile::exists(ordner.datei(gemacht))) << gemacht;
    EXPECT_EQ(QDir(ordner.datei("ZttDaSi")).entryList(QDir::Files).size(), 3)
        << dialoge.protokoll.join(" | ").toStdString();
    EXPECT_EQ(Fremd_beschreibbar(ordner.pfad()), QStringList());
    aufraeumen();
}

TEST_F(StartTest, UnopenableDemonstrationDatabaseEndsTheProgram)
{
    datenbank("ZttDaten.reza");
    ini_schreiben(); // line 8: Dt/bt.b, which holds no database here
    start_zeigen();
    // No answer is scripted: without the demonstration database there is nothing to fall back on,
    // so the start gives a message, not a question, and ends.
    EXPECT_TRUE(beendet_das_Programm([this] { starten(); }));
    ASSERT_EQ(dialoge.meldungen().size(), 1) << dialoge.protokoll.join(" | ").toStdString();
    EXPECT_EQ(dialoge.meldungen()[0], "Die Demonstrations-Datenbank\n\n   " + ordner.datei("Dt/bt.b")
                                          + "\n\nkonnte nicht geöffnet werden:\nDie Datei ist keine SQLite-Datenbank."
                                            "\n\n\"Zettora\" wird beendet.");
    EXPECT_TRUE(dialoge.fragen().isEmpty());
    EXPECT_FALSE(FGrd->isVisible());
    aufraeumen();
}

TEST_F(StartTest, SoundFileStartsWithoutConsentOrMessage)
{
    ini_schreiben({{20, "01.03.24   17:05 Uhr"}});
    start_zeigen();
    EXPECT_FALSE(Erster_Start);
    EXPECT_FALSE(zustimmung_sichtbar());
    EXPECT_TRUE(dialoge.protokoll.isEmpty()) << dialoge.protokoll.join(" | ").toStdString();
    // The stored text appears on the page unchanged, with its three spaces and the "Uhr".
    EXPECT_EQ(beschriftung("Lb_letzter_Programmstart")->text(), "01.03.24   17:05 Uhr");
    // The memo keeps "\r\n" as one line break.
    EXPECT_EQ(eingangstext(),
              QString("\r\n    \"Zettora\" startet mit dieser Datenbank:  \r\n\r\n           \" bt.b \" "
                      "\r\n\r\n    Der Link zu dieser Datenbank: \r\n        "
                      + ordner.datei("Dt/bt.b") + "\r\n\r\n     Der Pfad zum Programm \"Zettora\":\r\n        "
                      + ordner.pfad())
                  .replace("\r\n", "\n"));
}

TEST_F(StartTest, UnusableStoredPathsFallBackToTheDemonstrationDatabase)
{
    // This folder and its database really exist during the test. In the first case the stored
    // paths are therefore usable as such, and only the comparison with the running program's
    // folder can reject them.
    Testordner alter_ordner;
    QDir().mkpath(alter_ordner.datei("Dt"));
    const QString alte_db = alter_ordner.schreiben("Dt/ZttDaten.reza", "x");
    const struct {
        const char* was;
        QMap<int, QString> zeilen;
    } faelle[] = {
        {"program folder copied elsewhere", {{7, alter_ordner.pfad()}, {8, alte_db}}},
        {"database gone", {{8, ordner.datei("Dt/weg.reza")}}},
        {"stored folder no longer exists", {{7, ordner.datei("weg/")}}},
    };
    for (const auto& f : faelle) {
        dialoge.protokoll.clear();
        ini_schreiben(f.zeilen);
        start_zeigen();
        ASSERT_EQ(dialoge.meldungen().size(), 1) << f.was;
        EXPECT_TRUE(dialoge.meldungen()[0].startsWith(Meldung_umgezogen)) << f.was;
        EXPECT_EQ(Programmordner, ordner.pfad()) << f.was;
        EXPECT_EQ(Arbeitsblatt->Startdatenbank(), ordner.datei("Dt/bt.b")) << f.was;
        const QStringList z = ini_zeilen();
        // The corrected paths also go back into the file, so it no longer names the unusable ones.
        EXPECT_EQ(z[7], ordner.pfad()) << f.was;
        EXPECT_EQ(z[8], ordner.datei("Dt/bt.b")) << f.was;
        EXPECT_TRUE(eingangstext().contains("\" bt.b \"")) << f.was;
    }
}

TEST_F(StartTest, FaultySettingsKeepTheUsersDatabaseAndEveryReadableValue)
{
    // One byte is enough, since this test never presses the start button and so never opens the
    // database.
    const QString meine = ordner.schreiben("Dt/Meine.reza", "x");
    const struct {
        const char* was;
        std::function<QStringList(QStringList)> verderben;
        QString im_text;
    } faelle[] = {
        // Lines are counted as an editor counts them.
        {"fourth line no number",
         [](QStringList z) {
             // Index 3 is the fourth line, and the message has to call it "Zeile 4".
             z[3] = "abc";
             return z;
         },
         "\n\nZeile 4 enthält keine Zahl: \"abc\"\n"},
        {"file cut to 10 lines", [](QStringList z) { return z.mid(0, 10); },
         "nur 10 Zeilen (mindestens 30 nötig); ab Zeile 11 fehlen"},
    };
    for (const auto& f : faelle) {
        ini_schreiben({{1, "60"}, {8, meine}});
        ordner.schreiben("Dt/RezA.ini", f.verderben(ini_zeilen()).join('\n').toUtf8() + '\n');
        dialoge.protokoll.clear();
        start_zeigen();
        ASSERT_EQ(dialoge.meldungen().size(), 1) << f.was << ": " << dialoge.protokoll.join(" | ").toStdString();
        const QString meldung = dialoge.meldungen()[0];
        EXPECT_TRUE(meldung.contains("\"RezA.ini\" konnte nicht vollständig gelesen werden")) << f.was;
        EXPECT_TRUE(meldung.contains(f.im_text)) << f.was << ": " << meldung.toStdString();
        EXPECT_TRUE(meldung.endsWith("Datenbank:\n" + meine)) << f.was << ": " << meldung.toStdString();
        EXPECT_EQ(Arbeitsblatt->Startdatenbank(), meine) << f.was;
        EXPECT_TRUE(eingangstext().contains("\" Meine.reza \"")) << f.was;
        EXPECT_EQ(Datum_heute, 240309) << f.was;
        const QStringList z = ini_zeilen();
        // The file cut to 10 lines must be filled up to its full length again, not written back
        // short.
        ASSERT_EQ(z.size(), 56) << f.was;
        EXPECT_TRUE(Ini_Zeilen_lesen(z).ok()) << f.was;
        EXPECT_EQ(z[1], "60") << f.was;
        EXPECT_EQ(z[7], ordner.pfad()) << f.was;
        EXPECT_EQ(z[8], meine) << f.was;

        // The file written back is sound: the next start is quiet.
        dialoge.protokoll.clear();
        start_zeigen();
        EXPECT_TRUE(dialoge.protokoll.isEmpty()) << f.was << ": " << dialoge.protokoll.join(" | ").toStdString();
        EXPECT_EQ(Arbeitsblatt->Startdatenbank(), meine) << f.was;
    }
}

TEST_F(StartTest, StartWindowIgnoresCloseRequests)
{
    // A close event starts out accepted, so false at the end proves that the window itself refused
    // it.
    QCloseEvent e;
    QCoreApplication::sendEvent(Arbeitsblatt, &e);
    EXPECT_FALSE(e.isAccepted());
}

TEST_F(StartTest, ConsentPageHintFollowsTheMouseAndWebButtonsOpenTheirPages)
{
    start_zeigen();
    auto* hinweis = Arbeitsblatt->findChild<QLabel*>("Lb_Hinweis_Windows10");
    ASSERT_TRUE(hinweis);
    EXPECT_EQ(hinweis->text(), "   Hinweis:   (!)\n \"invalid filename\"");
    QEvent hinein(QEvent::Enter), hinaus(QEvent::Leave);
    // sendEvent delivers the event before it returns, so the new position can be checked without
    // moving a real pointer or running an event loop.
    QCoreApplication::sendEvent(hinweis, &hinein);
    EXPECT_EQ(teil("Pn_Windows10")->pos(), QPoint(88, 128));
    QCoreApplication::sendEvent(hinweis, &hinaus);
    // The hint is put away by moving it far to the right, not by hiding it, so the position is
    // what counts here.
    EXPECT_EQ(teil("Pn_Windows10")->x(), 4322);

    QStringList geoeffnet;
    // Takes the place of the real opener, so no browser starts. The function holds a reference to
    // the local list and therefore has to be removed again before the test ends.
    Desktop_Oeffner_setzen([&](const QString& ziel) {
        geoeffnet << ziel;
        return true;
    });
    for (const char* name : {"Bt_Web_SQLite", "Bt_Web_SQLite_Doku", "Bt_Web_GnuPG", "Bt_Web_GnuPG_Handbuch"}) {
        auto* web = Arbeitsblatt->findChild<QPushButton*>(name);
        ASSERT_TRUE(web) << name;
        web->click();
    }
    Desktop_Oeffner_setzen({});
    // Compares the order as well: one address per click, in the order of the button names above.
    EXPECT_EQ(geoeffnet, QStringList({"https://www.sqlite.org/index.html", "https://www.sqlite.org/docs.html",
                                      "https://gnupg.org/", "https://www.gnupg.org/documentation/manuals/gnupg/"}));
    EXPECT_TRUE(dialoge.protokoll.isEmpty());
}
