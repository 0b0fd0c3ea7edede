/*
 * Runs real backups, through Datensicherung_n or the keys and buttons of its window, and judges
 * them by the files left behind, the recorded messages and the state of the connections. A full
 * backup consists of a copy of the main database, a copy of the word database and the association
 * list; the free kind copies the main database alone. Failures are brought about by a limit on
 * writing, a missing file or a second connection that keeps writing. The fixture's clock stands
 * still until a test moves it, which makes the time-stamped names predictable. The last test
 * checks the input lock by itself.
 */
#include "datastore/Sicherung_Dateinamen.h"
#include "lists/FGrd.h"
#include "lists/Texte_neu_abfragen.h"
#include "platform/Anweisung.h"
#include "platform/Komponente.h"
#include "program/Eingabesperre.h"
#include "program/Form_Datensicherung.h"
#include "support/Sicherung_Fixture.h"
#include "support/Zweites_Programm.h"
#include "texts/F_Text.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <memory>
#include <sys/stat.h>
#include <thread>

namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class Sicherung : public Sicherung_Fixture {};

// What failed and why stand in one message, parted by an empty line. The tests compare the whole
// text, so a missing reason fails too.
const QString Db_voll = "Die Sicherung der Datenbank war fehlerhaft!!!\n\nDer Datenträger ist voll.";

// Every row of every table of a database file, so two files that hold the
// same data compare equal.
QStringList Inhalt(const QString& datei)
{
    // A connection of its own, so a file can be read whether or not the program has it open.
    Verbindung v("Inhalt");
    v.setDatabase(datei);
    v.Connect();
    QStringList zeilen;
    // Sorted by name, because the tables may be listed in a different order in two files that hold
    // the same data.
    Anweisung tabellen(v, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    while (tabellen.schritt()) {
        const QString tabelle = QString::fromUtf8(tabellen.text(0));
        Anweisung a(v, "SELECT * FROM \"" + tabelle + "\"");
        while (a.schritt()) {
            QStringList werte;
            for (int i = 0; i < a.Spaltenzahl(); ++i)
                werte << a.wert(i).toString();
            // The table name leads and bars part the values, so a value from an inner column
            // stands between two bars. The search for "|Zum Schluss|" further down relies on this.
            zeilen << tabelle + ": " + werte.join('|');
        }
    }
    return zeilen;
}

} // namespace

TEST_F(Sicherung, AutomaticBackupWritesItsThreeFilesAndReopens)
{
    QDir(Pfad_Sicherung).removeRecursively(); // the first backup creates the folder
    Text_anlegen("Erster", "eins");
    // Started here so that the last check of this test means something: the backup must have
    // stopped it.
    Komponente<QTimer>(FGrd, "Timer_Aufruf_Zaehler_und_Historie")->start();

    // Emptied first, so the database name found there at the end can only have been written during
    // the backup.
    Komponente<QLineEdit>(F_Text, "Ed_Maus_Hinweis")->clear();
    // The copies are made under the busy cursor; its message comes right after them.
    QList<int> cursor;
    // Runs at each recorded dialog entry and notes the cursor shape of that moment, or -1 for
    // none. A single value is expected, because this backup shows a single message.
    dialoge.bei_eintrag = [&](const QString&) {
        const QCursor* c = QApplication::overrideCursor();
        cursor << (c ? int(c->shape()) : -1);
    };
    ASSERT_EQ(Form_Datensicherung->Datensicherung_n(Sicherungsart::Automatisch), Sicherungsergebnis::Gemacht);
    EXPECT_EQ(cursor, QList<int>{Qt::WaitCursor});
    // Null means that the busy cursor was taken back; an override left over would stay on the
    // whole application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The comparison is exact, so a temporary file left in the folder would fail it as well.
    EXPECT_EQ(Sicherungsdateien(),
              (QStringList{"Assoziationen__DaSi_automatisch.txt", "RezA__DaSi_automatisch_ZttDaten.reza",
                           "dbWords__DaSi_automatisch.reza"}));
    EXPECT_EQ(Titel_in(Pfad_Sicherung + "RezA__DaSi_automatisch_ZttDaten.reza"),
              (QStringList{"Default-Eintrag", "Erster"}));
    EXPECT_EQ(Dateiinhalt(Pfad_Sicherung + "Assoziationen__DaSi_automatisch.txt"), "Baum Wald Blatt\nMeer Welle\n");
    EXPECT_EQ(dialoge.meldungen(), QStringList{Sicherung_Erfolgsmeldung(
                                       Sicherungsart::Automatisch,
                                       Pfad_Sicherung + "RezA__DaSi_automatisch_ZttDaten.reza", Pfad_Sicherung)});
    EXPECT_TRUE(Form_DB_Init->ZConn1->Connected());
    EXPECT_TRUE(Form_DB_Init->ZWords->Connected());
    EXPECT_EQ(Form_DB_Init->ZConn1->Database(), Aktuelle_Datenbank);
    EXPECT_EQ(Komponente<QLineEdit>(F_Text, "Ed_Maus_Hinweis")->text(),
              Aktuelle_Datenbank); // the reopened database is named
    EXPECT_FALSE(Komponente<QTimer>(FGrd, "Timer_Aufruf_Zaehler_und_Historie")->isActive());
}

TEST_F(Sicherung, EndOfProgramBackupCopiesBothDatabasesAndLeavesTheDatabaseClosed)
{
    Text_anlegen("Zum Schluss", "x");
    const QStringList woerter = Inhalt(Datei_Wortdatenbank); // reopened after its copy
    ASSERT_EQ(Form_Datensicherung->Datensicherung_n(Sicherungsart::Programmende), Sicherungsergebnis::Gemacht);

    EXPECT_TRUE(dialoge.protokoll.isEmpty()); // kind 9 says nothing
    EXPECT_FALSE(Form_DB_Init->ZConn1->Connected());
    // Read after the backup, when the program has closed the database: the copy must match this
    // last state row for row.
    const QStringList daten = Inhalt(Aktuelle_Datenbank);
    EXPECT_EQ(daten.filter("|Zum Schluss|").size(), 1);
    EXPECT_EQ(Inhalt(Pfad_Sicherung + "RezA__DaSi_bei_Programmende_ZttDaten.reza"), daten);
    EXPECT_EQ(Inhalt(Pfad_Sicherung + "dbWords__DaSi_bei_Programmende.reza"), woerter);
}

TEST_F(Sicherung, FixedNamesAreOverwrittenTimeStampedOnesKept)
{
    ASSERT_EQ(Form_Datensicherung->Datensicherung_n(Sicherungsart::Automatisch), Sicherungsergebnis::Gemacht);
    Text_anlegen("Danach", "y");
    // The second automatic backup meets the same three names. There are still three files, and the
    // new title in the copy shows that they were replaced.
    ASSERT_EQ(Form_Datensicherung->Datensicherung_n(Sicherungsart::Automatisch), Sicherungsergebnis::Gemacht);
    EXPECT_EQ(Sicherungsdateien().size(), 3);
    EXPECT_EQ(Titel_in(Pfad_Sicherung + "RezA__DaSi_automatisch_ZttDaten.reza"),
              (QStringList{"Default-Eintrag", "Danach"}));

    // Two backups at the program's end add one set of fixed names: 3 + 3 = 6 files, the last copy
    // holding both titles.
    for (const char* titel : {"Ende 1", "Ende 2"}) {
        Text_anlegen(titel, "e");
        ASSERT_EQ(Form_Datensicherung->Datensicherung_n(Sicherungsart::Programmende), Sicherungsergebnis::Gemacht);
        Datenbank_oeffnen(Aktuelle_Datenbank); // kind 9 leaves it closed
    }
    EXPECT_EQ(Sicherungsdateien().size(), 6);
    EXPECT_EQ(Titel_in(Pfad_Sicherung + "RezA__DaSi_bei_Programmende_ZttDaten.reza"),
              (QStringList{"Default-Eintrag", "Danach", "Ende 1", "Ende 2"}));

    ASSERT_EQ(Form_Datensicherung->Datensicherung_n(Sicherungsart::Mit_Zeitangabe), Sicherungsergebnis::Gemacht);
    // The stamp in the names counts seconds, so one second turns 050607 into 050608. Both sets are
    // kept, 6 + 3 + 3 = 12 files; without the step the second backup would meet the names of the
    // first.
    uhr_fest.zeit = uhr_fest.zeit.addSecs(1);
    ASSERT_EQ(Form_Datensicherung->Datensicherung_n(Sicherungsart::Mit_Zeitangabe), Sicherungsergebnis::Gemacht);
    EXPECT_EQ(Sicherungsdateien().size(), 12);
    EXPECT_TRUE(QFile::exists(Pfad_Sicherung + "RezA__DaSi_mit_Zeitangabe_20260304_050607_ZttDaten.reza"));
    EXPECT_TRUE(QFile::exists(Pfad_Sicherung + "RezA__DaSi_mit_Zeitangabe_20260304_050608_ZttDaten.reza"));
    EXPECT_TRUE(QFile::exists(Pfad_Sicherung + "dbWords__DaSi_mit_Zeitangabe_20260304_050608.reza"));
}

TEST_F(Sicherung, FailingCopyKeepsTheOldBackupAndAnswersZero)
{
    ASSERT_EQ(Form_Datensicherung->Datensicherung_n(Sicherungsart::Automatisch), Sicherungsergebnis::Gemacht);
    const QString alt = Pfad_Sicherung + "RezA__DaSi_automatisch_ZttDaten.reza";
    // Kept byte for byte, to show later that the failed backup did not touch the old copy.
    const QByteArray alter_inhalt = Dateiinhalt(alt);
    // The copy breaks off, as on a full disk, within the pages of a long new
    // text; the pages before it stay writable for the save of the text window.
    // There is room again once the failure is reported (reopening rewrites
    // the whole database).
    const qint64 platz = QFileInfo(Aktuelle_Datenbank).size() + 64 * 1024;
    // 256 KiB of new text against 64 KiB of spare room: the database outgrows the limit, so a
    // complete copy cannot fit below it. The next line makes sure of this before the limit is set.
    Text_anlegen("Neu seit der Sicherung", QString(256 * 1024, 'z'));
    ASSERT_GT(QFileInfo(Aktuelle_Datenbank).size(), platz);
    dialoge.protokoll.clear();
    {
        // Held by a pointer so that the hook can lift the limit while Datensicherung_n is still
        // running, at the moment the failure is reported.
        auto grenze = std::make_unique<Schreibgrenze>(platz);
        ASSERT_TRUE(grenze->gesetzt);
        dialoge.bei_eintrag = [&](const QString&) { grenze.reset(); };
        EXPECT_EQ(Form_Datensicherung->Datensicherung_n(Sicherungsart::Automatisch),
                  Sicherungsergebnis::Fehlgeschlagen);
        // The hook refers to grenze, which ends with this block, so it is taken out before.
        dialoge.bei_eintrag = nullptr;
    }

    EXPECT_EQ(dialoge.meldungen(), QStringList{Db_voll});
    EXPECT_EQ(Dateiinhalt(alt), alter_inhalt);
    EXPECT_EQ(Sicherungsdateien().size(), 3);       // no temporary file left behind
    EXPECT_TRUE(Form_DB_Init->ZConn1->Connected()); // reopened after the failure
    EXPECT_EQ(Form_DB_Init->ZConn1->Database(), Aktuelle_Datenbank);
}

// The association list is written after the databases: a backup broken off
// in their copy leaves no list of its own without them.
TEST_F(Sicherung, BackupBrokenOffInTheDatabaseCopyLeavesNoAssociationList)
{
    const qint64 platz = QFileInfo(Aktuelle_Datenbank).size() + 64 * 1024;
    // The same arithmetic as in the test before, but with no earlier backup: afterwards the folder
    // must be empty, without a part of a copy and without a list.
    Text_anlegen("Neu seit der Sicherung", QString(256 * 1024, 'z'));
    {
        auto grenze = std::make_unique<Schreibgrenze>(platz);
        ASSERT_TRUE(grenze->gesetzt);
        dialoge.bei_eintrag = [&](const QString&) { grenze.reset(); };
        Form_Datensicherung->show();
        QTest::keyClick(Form_Datensicherung, Qt::Key_F6);
        dialoge.bei_eintrag = nullptr;
    }
    EXPECT_EQ(dialoge.meldungen(), QStringList{Db_voll});
    EXPECT_TRUE(Sicherungsdateien().isEmpty()) << Sicherungsdateien().join(' ').toStdString();
}

// The disk stays full through the whole backup, the reopening included: one
// box, naming the full disk, and the database is open again.
TEST_F(Sicherung, AFullDiskIsReportedInOneBoxWithItsReason)
{
    // F7 starts the free backup, which has a wording of its own and first shows a note on the file
    // name; the other two keys share one message.
    const struct {
        Qt::Key taste;
        QStringList kaesten; // after the free backup's note on the name
    } faelle[] = {
        {Qt::Key_F5, {"Meldung: " + Db_voll}},
        {Qt::Key_F6, {"Meldung: " + Db_voll}},
        {Qt::Key_F7, {"Meldung: Fehler bei der Datensicherung!\n\nDer Datenträger ist voll."}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.taste);
        dialoge.protokoll.clear();
        dialoge.dateien = {Pfad_Dt + "Frei.reza"};
        Form_Datensicherung->show();
        {
            // A database file begins with a header of 100 bytes, so with 8 not even the start of a
            // copy fits. The limit holds until the block ends and is not lifted by the message, so
            // the reopening runs under it too.
            Schreibgrenze grenze(8);
            ASSERT_TRUE(grenze.gesetzt);
            QTest::keyClick(Form_Datensicherung, fall.taste);
        }
        if (fall.taste == Qt::Key_F7) {
            // Taking from an empty list is not allowed, hence the ASSERT. With the note removed,
            // the rest can be compared with the same kind of list for all three keys.
            ASSERT_FALSE(dialoge.protokoll.isEmpty());
            EXPECT_TRUE(dialoge.protokoll.takeFirst().startsWith("Meldung: Ihre Namenseingabe"));
        }
        EXPECT_EQ(dialoge.protokoll, fall.kaesten);
        EXPECT_TRUE(Sicherungsdateien().isEmpty()) << Sicherungsdateien().join(' ').toStdString();
        // The free backup writes outside the backup folder, so its target is looked for
        // separately.
        EXPECT_FALSE(QFile::exists(Pfad_Dt + "Frei.reza"));
        EXPECT_TRUE(Form_DB_Init->ZConn1->Connected());
        EXPECT_EQ(Form_DB_Init->ZConn1->Database(), Aktuelle_Datenbank);
    }
}

// Another program commits to the database all the while; every copy must
// still be one consistent database.
TEST_F(Sicherung, BackupTakenWhileAnotherProgramWritesIsConsistent)
{
    // A local copy of the path, so the second thread does not read the shared variable while the
    // backup is working.
    const QString pfad = Aktuelle_Datenbank;
    // Each round adds two rows and removes two picked at random, so the number of rows stays the
    // same while pages in many places change. A copy put together from different moments would
    // then not fit together.
    const char* const schreiben = "BEGIN; INSERT INTO tText (rTitel, rText) SELECT 'Fremd', hex(randomblob(20000)) "
                                  "FROM (SELECT 1 UNION ALL SELECT 2); DELETE FROM tText WHERE rID IN (SELECT rID "
                                  "FROM tText WHERE rTitel = 'Fremd' ORDER BY random() LIMIT 2); COMMIT";
    {
        Verbindung v("Vorrat");
        v.setDatabase(pfad);
        v.Connect();
        // 20000 random bytes written as hex are 40000 characters; 500 such rows make about 20 MB,
        // which gives the other program time to commit while a copy is being made.
        v.ExecuteDirect("INSERT INTO tText (rTitel, rText) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                        "FROM n WHERE i < 500) SELECT 'Fremd', hex(randomblob(20000)) FROM n");
    }
    std::atomic<bool> halt{false};
    std::thread schreiber([&] {
        // The connection is made and used inside the thread, so the two threads share the file but
        // no connection.
        Verbindung v("Schreiber");
        v.setDatabase(pfad);
        v.Connect();
        while (!halt) {
            // A batch that fails partway, for instance on a lock, can leave its transaction open,
            // and the next BEGIN would then fail.
            if (!v.ExecuteGuarded(schreiben))
                v.ExecuteGuarded("ROLLBACK");
            std::this_thread::sleep_for(std::chrono::milliseconds(5)); // lets the program's own statements in
        }
    });
    // Ends the thread on every way out of the test, as destroying a std::thread that was not
    // joined ends the whole process. It is declared after halt and schreiber, so it is destroyed
    // before them.
    struct Anhalten {
        std::atomic<bool>& halt;
        std::thread& t;
        ~Anhalten()
        {
            halt = true;
            t.join();
        }
    } anhalten{halt, schreiber};
    // Findings are collected as text and compared once at the end. A good round adds exactly one
    // "ok", so any other finding changes the list and is shown with its round.
    QStringList befunde;
    for (int i = 0; i < 4; ++i) {
        // A new second gives each round its own file names; the name of the copy is worked out
        // below from the same time.
        uhr_fest.zeit = uhr_fest.zeit.addSecs(1);
        try {
            if (Form_Datensicherung->Datensicherung_n(Sicherungsart::Mit_Zeitangabe) != Sicherungsergebnis::Gemacht)
                befunde << "not made";
        } catch (const DbFehler& e) {
            befunde << e.text();
        }
        const QString kopie =
            Pfad_Sicherung
            + Sicherung_Dateinamen(Sicherung_Suffix(Sicherungsart::Mit_Zeitangabe, uhr_fest.zeit), pfad).datenbank;
        // Checked before opening, because SQLite by default creates a missing file, and an empty
        // database passes the integrity check.
        if (!QFile::exists(kopie)) {
            befunde << "no copy";
            continue;
        }
        Verbindung pruefung("Pruefung");
        pruefung.setDatabase(kopie);
        pruefung.Connect();
        Anweisung a(pruefung, "PRAGMA integrity_check");
        befunde << (a.schritt() ? QString::fromUtf8(a.text(0)).section('\n', 0, 0) : QString("leer"));
    }
    EXPECT_EQ(befunde, QStringList(4, "ok"));
}

TEST_F(Sicherung, MissingWordDatabaseFailsWithItsMessage)
{
    ASSERT_EQ(Form_Datensicherung->Datensicherung_n(Sicherungsart::Mit_Zeitangabe), Sicherungsergebnis::Gemacht);
    // Closed before the file is removed, so the program does not go on working with a file that no
    // longer has a name.
    Form_DB_Init->ZWords->Disconnect();
    QFile::remove(Datei_Wortdatenbank);
    dialoge.protokoll.clear();
    // 60 seconds turn 050607 into 050707, so the file looked for below cannot be one from the
    // first, successful backup.
    uhr_fest.zeit = uhr_fest.zeit.addSecs(60);

    EXPECT_EQ(Form_Datensicherung->Datensicherung_n(Sicherungsart::Mit_Zeitangabe), Sicherungsergebnis::Fehlgeschlagen);
    EXPECT_EQ(dialoge.meldungen(), QStringList{"Die Sicherung von DB_Words war fehlerhaft!!!\n\nDie Datei\n   "
                                               + Datei_Wortdatenbank + "\ngibt es nicht."});
    EXPECT_FALSE(QFile::exists(Pfad_Sicherung + "dbWords__DaSi_mit_Zeitangabe_20260304_050707.reza"));
    EXPECT_TRUE(Form_DB_Init->ZWords->Connected()); // made and opened again afterwards
}

TEST_F(Sicherung, FreeBackupAppendsRezaAndAsksBeforeOverwriting)
{
    // The name has no ending and lies outside the backup folder: the backup must add ".reza" and
    // write exactly there.
    const QString ziel = ordner.datei("extern/kopie");
    QDir().mkpath(ordner.datei("extern"));

    dialoge.dateien = {ziel};
    ASSERT_EQ(Form_Datensicherung->Datensicherung_n(Sicherungsart::Frei), Sicherungsergebnis::Gemacht);
    EXPECT_EQ(Titel_in(ziel + ".reza"), QStringList{"Default-Eintrag"});
    EXPECT_EQ(dialoge.meldungen().last(),
              "Ihre aktuelle Datenbank:\n" + Aktuelle_Datenbank + "\nwurde gespeichert als:\n" + ziel + ".reza");
    EXPECT_TRUE(dialoge.meldungen().first().startsWith("Ihre Namenseingabe für die Sicherung"));
    EXPECT_FALSE(QFile::exists(Pfad_Sicherung + "RezA__DaSi_automatisch_ZttDaten.reza")); // the database alone
    EXPECT_TRUE(QDir(Pfad_Sicherung).exists());

    // Existing name, answer No: nothing written.
    Text_anlegen("Spaeter", "s");
    dialoge.protokoll.clear();
    dialoge.dateien = {ziel + ".reza"};
    dialoge.antworten = {false};
    EXPECT_EQ(Form_Datensicherung->Datensicherung_n(Sicherungsart::Frei), Sicherungsergebnis::Fehlgeschlagen);
    EXPECT_EQ(dialoge.fragen(), QStringList{"Wollen Sie die bereits existierende Datei überschreiben?"});
    EXPECT_EQ(dialoge.meldungen().last(), "Sicherungsvorgang abgebrochen! Den File-Namen gibt es bereits!");
    // "Spaeter" is already in the database but not in this file, which shows that the refused
    // backup left it alone.
    EXPECT_EQ(Titel_in(ziel + ".reza"), QStringList{"Default-Eintrag"});

    // Yes overwrites.
    dialoge.dateien = {ziel + ".reza"};
    dialoge.antworten = {true};
    EXPECT_EQ(Form_Datensicherung->Datensicherung_n(Sicherungsart::Frei), Sicherungsergebnis::Gemacht);
    EXPECT_EQ(Titel_in(ziel + ".reza"), (QStringList{"Default-Eintrag", "Spaeter"}));

    // Cancelled dialog.
    dialoge.protokoll.clear();
    // No file name is laid ready any more, which the scripted dialog treats as cancelled.
    EXPECT_EQ(Form_Datensicherung->Datensicherung_n(Sicherungsart::Frei), Sicherungsergebnis::Fehlgeschlagen);
    EXPECT_EQ(dialoge.meldungen().last(), "Der Sicherungsvorgang wurde von Ihnen abgebrochen!");
    EXPECT_TRUE(Form_DB_Init->ZConn1->Connected());
}

TEST_F(Sicherung, MarkedTextsAreAskedAboutBeforeEveryBackup)
{
    Text_anlegen("Geheim 1", "Konto #!!# 1234");
    Text_anlegen("Geheim 2", "#!!# PIN");
    Text_anlegen("Offen", "nichts");
    // Two of the three new texts carry the mark, one inside the text and one at its start; the
    // third must not be counted.
    ASSERT_EQ(Texte_neu_abfragen(Sort_Cry_geplant, 0, "0"), 2) << "the list mode lists the \"#!!#\" texts";

    // Yes: nothing copied, the marked texts stay listed.
    dialoge.antworten = {true};
    EXPECT_EQ(Form_Datensicherung->Datensicherung_n(Sicherungsart::Automatisch),
              Sicherungsergebnis::Erst_verschluesseln);
    EXPECT_EQ(dialoge.fragen(), QStringList{Sicherung_Frage_verschluesseln(2)});
    EXPECT_EQ(dialoge.meldungen(),
              QStringList{"Die Datensicherung wird jetzt NICHT durchgeführt.\nVerschlüsseln Sie jetzt bitte erst die "
                          "Texte, die Sie verschlüsselt haben wollen!\nDiese sind nun selektiert."});
    EXPECT_FALSE(QDir(Pfad_Sicherung).exists());
    // The database holds four texts by now, the default entry and three new ones; two in the list
    // means that the selection survived the refusal.
    EXPECT_EQ(Form_DB_Init->QText->RecordCount(), 2);
    EXPECT_TRUE(Form_DB_Init->ZConn1->Connected());

    // No: the backup runs.
    dialoge.antworten = {false};
    EXPECT_EQ(Form_Datensicherung->Datensicherung_n(Sicherungsart::Mit_Zeitangabe), Sicherungsergebnis::Gemacht);
    // The record was not cleared in between, so the two questions are one from each backup: the
    // answer given before does not spare the next one.
    EXPECT_EQ(dialoge.fragen().size(), 2);
    EXPECT_EQ(Sicherungsdateien().size(), 3);
}

// A backup first removes what backups killed midway left in the backup
// folder, but not a copy another program is still making there, nor files
// that are no temporary copies of the program's own.
TEST_F(Sicherung, BackupRemovesLeftoversOfKilledBackupsOnly)
{
    QDir().mkpath(Pfad_Sicherung);
    // A second database, from which the copies of the other program are made; their names differ
    // from those of the program's own backup.
    const QString andere = Pfad_Dt + "Andere.reza";
    Schema_anlegen(andere);
    {
        Wartende_Kopie abgebrochen(andere, Pfad_Sicherung + "RezA__DaSi_mit_Zeitangabe_20260101_101010_Andere.reza");
        ASSERT_EQ(abgebrochen.reste().size(), 1);
        // Breaks off without clearing up, so the temporary file stays behind as after a killed
        // backup.
        abgebrochen.abbrechen();
    }
    // Each name fits halfway: the first begins like a backup but has another ending, the second
    // ends like a temporary copy but does not begin like a backup. Both must stay.
    const QStringList fremde = {"RezA__DaSi_automatisch_Notizen.sqlite", "Notizen.reza.Ab12Cd"};
    for (const QString& name : fremde)
        ordner.schreiben("ZttDaSi/" + name, "nicht von der Sicherung");
    ordner.schreiben("ZttDaSi/dbWords__DaSi_automatisch.reza.Xy34Zw-journal", "Journal ohne Kopie");
    // One broken-off copy, two foreign files and one journal make four.
    ASSERT_EQ(Sicherungsdateien().size(), 4);

    Wartende_Kopie laufend(andere, Pfad_Sicherung + "RezA__DaSi_automatisch_Andere.reza");
    // The name of the running copy's file is noted before the backup starts, because this file
    // must still be there afterwards.
    const QStringList laufende_kopie = laufend.reste();
    ASSERT_EQ(laufende_kopie.size(), 1);
    Form_Datensicherung->show();
    QTest::keyClick(Form_Datensicherung, Qt::Key_F5);
    QStringList erwartet = fremde + laufende_kopie;
    erwartet << "Assoziationen__DaSi_automatisch.txt"
             << "RezA__DaSi_automatisch_ZttDaten.reza"
             << "dbWords__DaSi_automatisch.reza";
    // The expected names come from several sources, while the folder is listed in sorted order.
    // The broken-off copy and the lone journal are missing from them, as they must be gone.
    erwartet.sort();
    EXPECT_EQ(Sicherungsdateien(), erwartet);

    // Letting the waiting copy finish shows more than a file left in place: it was still usable
    // and became a complete database.
    EXPECT_EQ(laufend.freigeben(), "kopiert");
    EXPECT_EQ(Titel_in(Pfad_Sicherung + "RezA__DaSi_automatisch_Andere.reza"), QStringList{"Default-Eintrag"});
}

TEST_F(Sicherung, WindowKeysAndFolderButtons)
{
    Form_Datensicherung->show();
    EXPECT_EQ(Komponente<QLabel>(Form_Datensicherung, "Lb_Dt_Pfad1")->text(), Aktuelle_Datenbank);
    QTest::keyClick(Form_Datensicherung, Qt::Key_F8);
    QTest::keyClick(Form_Datensicherung, Qt::Key_F9);
    // The fixture records which folders were to be opened, in the order of the keys.
    EXPECT_EQ(geoeffnet, (QStringList{Pfad_Dt, Pfad_Sicherung}));

    // Key preview: F5 on a button reaches the window.
    QTest::keyClick(Komponente<QPushButton>(Form_Datensicherung, "Bt_DB_Ordner"), Qt::Key_F5);
    EXPECT_TRUE(QFile::exists(Pfad_Sicherung + "RezA__DaSi_automatisch_ZttDaten.reza"));
    EXPECT_FALSE(Form_Datensicherung->isVisible()); // a backup closes the window

    // Shown again, because the backup before has closed the window and Escape is to be tried on an
    // open one.
    Form_Datensicherung->show();
    QTest::keyClick(Form_Datensicherung, Qt::Key_Escape);
    EXPECT_FALSE(Form_Datensicherung->isVisible());
}

// The copies of the databases may be read by whoever may read the databases.
TEST_F(Sicherung, DatabaseCopiesKeepThePermissionsOfTheDatabases)
{
    // Two different modes, so a copy with a fixed mode, or with that of the other database, is
    // noticed.
    ASSERT_EQ(::chmod(QFile::encodeName(Aktuelle_Datenbank).constData(), 0644), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(Datei_Wortdatenbank).constData(), 0640), 0);
    Form_Datensicherung->show();
    QTest::mouseClick(Komponente<QPushButton>(Form_Datensicherung, "BTSicherungDB3"), Qt::LeftButton);

    // The names carry a time stamp, so the copies are found by pattern. Exactly one each is
    // required before the first entry is used.
    const QStringList haupt = QDir(Pfad_Sicherung).entryList({"RezA__*_ZttDaten.reza"}, QDir::Files);
    const QStringList woerter = QDir(Pfad_Sicherung).entryList({"dbWords__*.reza"}, QDir::Files);
    ASSERT_EQ(haupt.size(), 1) << dialoge.protokoll.join(" | ").toStdString();
    ASSERT_EQ(woerter.size(), 1);
    const auto rechte = [](const QString& pfad) {
        struct stat st {};
        // st_mode also holds the file type; the mask leaves the permission bits, so 0100644
        // becomes 0644. A failed stat gives -1, which equals no mode.
        return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    EXPECT_EQ(rechte(Pfad_Sicherung + haupt[0]), 0644);
    EXPECT_EQ(rechte(Pfad_Sicherung + woerter[0]), 0640);
}

// Typing reaches a window shown before the lock only after the lock has ended, while a window made
// under it, as a message box would be, takes input at once. The lock lasts as long as its object,
// hence the inner block. What is typed meanwhile is dropped and not held back: afterwards the old
// field shows "ef" and not "abef".
TEST(Eingabesperre, BlocksExistingWindowsOnly)
{
    QLineEdit alt;
    alt.show();
    {
        Eingabesperre sperre;
        QLineEdit neu;
        neu.show();
        QTest::keyClicks(&alt, "ab");
        QTest::keyClicks(&neu, "cd");
        EXPECT_EQ(alt.text(), "");
        EXPECT_EQ(neu.text(), "cd");
    }
    QTest::keyClicks(&alt, "ef");
    EXPECT_EQ(alt.text(), "ef");
}
