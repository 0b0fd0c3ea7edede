#include "datastore/Angezeigter_Text.h"
#include "datastore/Datenbank_Sperre.h"
#include "datastore/Datenbankwechsel_Texte.h"
#include "datastore/Sicherung_Dateinamen.h"
#include "lists/FGrd.h"
#include "platform/Komponente.h"
#include "platform/Tafel.h"
#include "program/Form_DB_wechseln.h"
#include "program/Form_Datensicherung.h"
#include "program/Form_Start_Deckblatt.h"
#include "program/Programm_beenden.h"
#include "support/Klick.h"
#include "support/Sicherung_Fixture.h"
#include "support/Zweites_Programm.h"
#include "texts/F_Text.h"

#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

// The new-database window's name field and create button.
QLineEdit* neuer_name() { return Komponente<QLineEdit>(Form_Start_Deckblatt, "Edit_neueDB"); }
QPushButton* anlegen_knopf() { return Komponente<QPushButton>(Form_Start_Deckblatt, "Bt_ganz_neue_DB"); }
// A button of the switch window.
QPushButton* wechsel_knopf(const char* name) { return Komponente<QPushButton>(Form_DB_wechseln, name); }

class Datenbankwechsel : public Sicherung_Fixture {
protected:
    void SetUp() override
    {
        Sicherung_Fixture::SetUp();
        Text_anlegen("Persoenlich", "p");
        persoenlich = Pfad_Dt + "ZttDaten.reza";
        andere = Pfad_Dt + "Andere.reza";
        Schema_anlegen(andere);
    }

    // The current database is open and shows its own texts.
    void Aktuell_offen(const QString& datei)
    {
        EXPECT_EQ(Aktuelle_Datenbank, datei);
        EXPECT_TRUE(Form_DB_Init->ZConn1->Connected());
        EXPECT_EQ(Form_DB_Init->ZConn1->Database(), datei);
    }

    void Bisherige_arbeitet_weiter();

    QString persoenlich, andere;
};

// Text 1 (every database has it) of a database file: title, body, hint,
// change date, link (as every open leaves it: "" when shorter than 3).
QStringList Text_1(const QString& datei)
{
    Verbindung v("Text_1");
    v.setDatabase(datei);
    v.Connect();
    Abfrage q(&v, "Text_1");
    q.setSQL("SELECT rTitel, rText, rHinweis, rDatumgeaendert, MC FROM tText WHERE rID = 1");
    q.Open();
    QStringList werte;
    for (const char* feld : {"rTitel", "rText", "rHinweis", "rDatumgeaendert"})
        werte << q.AsString(feld);
    const QString link = q.AsString("MC");
    return werte << (link.size() < 3 ? QString() : link);
}

// A database becoming current after text 1 of the personal database was
// edited: the new one shows its own text 1, names itself in the text window,
// and no save that follows writes anything of the old database into it.
class Neue_aktuelle_Datenbank : public Datenbankwechsel {
protected:
    void SetUp() override
    {
        Datenbankwechsel::SetUp();
        fgrd_ort = FGrd->geometry();
        fgrd_mindestens = FGrd->minimumSize();
        uhr_fest.zeit = uhr_fest.zeit.addDays(1); // any write of a text now shows in its date
    }
    void TearDown() override
    {
        FGrd->setMinimumSize(fgrd_mindestens); // the program end shrinks the list window
        FGrd->setGeometry(fgrd_ort);
        Datenbankwechsel::TearDown();
    }

    // wie: a file whose text 1 is what the new database's text 1 is.
    void Pruefen(const QString& datei, const QString& wie, const std::function<void()>& wechseln)
    {
        // Text 1 of the personal database, first in the list, is shown and edited.
        ASSERT_EQ(Aktuelle_Text_ID, "1");
        Komponente<QLineEdit>(F_Text, "NEditTitel")->setText("Aus A: Titel");
        Komponente<QPlainTextEdit>(F_Text, "NMemoText")->setPlainText("Text aus A");
        Komponente<QLineEdit>(F_Text, "Ed_Bild_Link")->setText("http://a.example");
        Klick(F_Text, "Pn_Gespeichert2");
        Komponente<QPlainTextEdit>(F_Text, "NMemoHinweis")->setPlainText("Hinweis aus A, noch nicht gespeichert");
        F_Text->Top_Info(Titelart::Textfeld);
        const QStringList vorher = Text_1(wie);
        ASSERT_EQ(vorher[0], "Default-Eintrag");

        wechseln();

        Aktuell_offen(datei);
        EXPECT_EQ(Text_1(persoenlich).mid(0, 3),
                  (QStringList{"Aus A: Titel", "Text aus A", "Hinweis aus A, noch nicht gespeichert"}));
        EXPECT_EQ(Aktuelle_Text_ID, "1");
        EXPECT_EQ(Komponente<QLineEdit>(F_Text, "NEditTitel")->text(), vorher[0]);
        EXPECT_EQ(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->toPlainText(), vorher[1]);
        EXPECT_EQ(Komponente<QPlainTextEdit>(F_Text, "NMemoHinweis")->toPlainText(), vorher[2]);
        EXPECT_EQ(Komponente<Tafel>(F_Text, "Pn_Dat_geaendert")->text(), vorher[3]);
        EXPECT_FALSE(F_Text->Text_geaendert());
        EXPECT_EQ(F_Text->windowTitle(), "Zettora:   Pfad zur DB: " + datei);
        EXPECT_EQ(Komponente<QLineEdit>(F_Text, "Ed_Maus_Hinweis")->text(), datei);

        const std::vector<std::pair<const char*, std::function<void()>>> speichern = {
            {"text window indicator", [] { Klick(F_Text, "Pn_Gespeichert2"); }},
            {"list window indicator",
             [] { QTest::mouseClick(Komponente<Tafel>(FGrd, "Pn_Gespeichert"), Qt::LeftButton); }},
            {"backup", [] { Form_Datensicherung->Datensicherung_n(Sicherungsart::Mit_Zeitangabe); }},
            {"switch", [] { wechsel_knopf("Bt_Open_PersDB")->click(); }},
            {"program end", [] { Programm_beenden(); }},
        };
        for (const auto& [name, ausloesen] : speichern) {
            ausloesen();
            EXPECT_EQ(Text_1(datei), vorher) << name;
        }
        EXPECT_EQ(Text_1(persoenlich)[0], "Aus A: Titel");
    }

    QRect fgrd_ort;
    QSize fgrd_mindestens;
};

} // namespace

TEST_F(Neue_aktuelle_Datenbank, AfterASwitch)
{
    Pruefen(andere, andere, [this] {
        dialoge.dateien = {andere};
        wechsel_knopf("Bt_Open_DB")->click();
    });
}

TEST_F(Neue_aktuelle_Datenbank, AfterAQuickSwitch)
{
    Pruefen(Datei_Demo_DB, Datei_Demo_DB, [] {
        Form_DB_wechseln->show();
        QTest::keyClick(Form_DB_wechseln, Qt::Key_F7);
    });
}

TEST_F(Neue_aktuelle_Datenbank, AfterCreatingOne)
{
    Pruefen(Pfad_Dt + "Projekt_2.reza", andere, [] {
        neuer_name()->setText("Projekt_2");
        anlegen_knopf()->click();
    });
}

TEST_F(Datenbankwechsel, ChosenFileBecomesCurrentAfterABackup)
{
    dialoge.dateien = {andere};
    wechsel_knopf("Bt_Open_DB")->click();

    Aktuell_offen(andere);
    EXPECT_EQ(Titel_in(Pfad_Sicherung + "RezA__DaSi_mit_Zeitangabe_20260304_050607_ZttDaten.reza"),
              (QStringList{"Default-Eintrag", "Persoenlich"}));
    const QStringList m = dialoge.meldungen();
    ASSERT_EQ(m.size(), 3);
    EXPECT_EQ(m[0], "Von der bisher aufgerufenen Datenbank : \n -> ZttDaten.reza\n"
                    "wird vorsichtshalber eine Datensicherung gemacht.");
    EXPECT_TRUE(m[1].startsWith("Eine Datensicherung mit Zeitangabe ist erfolgt:"));
    EXPECT_EQ(m[2], "Die aktuell bearbeitete Datenbank\n- - > ZttDaten.reza\nwurde gesichert\n\nDie schon existente "
                    "Datenbank\n- - > Andere.reza\nwird nun neu aufgerufen.\n\nPfad:\n"
                        + andere);
    EXPECT_EQ(F_Text->Aufrufzaehler(), 1); // the first display in the new database is a full one
}

// The backup before a switch looks for texts to encrypt; finding none is no
// failed search, so no warning about one follows the switch.
TEST_F(Datenbankwechsel, ASwitchWithoutTextsToEncryptWarnsOfNoFailedSearch)
{
    const struct {
        const char* weg;
        std::function<void()> wechseln;
    } faelle[] = {
        {"button", [] { QTest::mouseClick(wechsel_knopf("Bt_Open_PersDB"), Qt::LeftButton); }},
        {"F6", [] { QTest::keyClick(Form_DB_wechseln, Qt::Key_F6); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.weg);
        Komponente<QWidget>(FGrd, "Pn_Warnung")->hide();
        Komponente<QLabel>(FGrd, "LbWarnung")->clear();
        Form_DB_wechseln->show();
        f.wechseln();
        Aktuell_offen(persoenlich);
        EXPECT_TRUE(Komponente<QWidget>(FGrd, "Pn_Warnung")->isHidden());
        EXPECT_EQ(Komponente<QLabel>(FGrd, "LbWarnung")->text(), "");
    }
}

TEST_F(Datenbankwechsel, InvalidOrMissingFileKeepsThePreviousDatabase)
{
    const QString kaputt = ordner.schreiben("kaputt.reza", "das ist keine Datenbank, nur Text ohne jeden Kopf\n");
    const QString leer = ordner.schreiben("leer.reza", "");
    const QString fremd = ordner.datei("fremd.db");
    {
        Verbindung v("Fremd");
        v.setDatabase(fremd);
        v.Connect(true);
        v.ExecuteDirect("CREATE TABLE tText (id INTEGER PRIMARY KEY, inhalt TEXT); INSERT INTO tText (inhalt) VALUES "
                        "('fremde Daten'); DELETE FROM tText");
    }
    const QString fehlt = Pfad_Dt + "gibtsnicht.reza";
    const QString ungueltig = "Dieses File enthält keine gültige Datenbank!!!\n\n";
    const std::pair<QString, QString> faelle[] = {
        {kaputt, ungueltig + "Die Datei ist keine SQLite-Datenbank."},
        {leer, ungueltig + "Die Datei ist leer und enthält keine Datenbank."},
        {fremd, ungueltig
                    + "Die Datei ist eine SQLite-Datenbank, aber keine von \"Zettora\": ein anderes Programm hat "
                      "sie angelegt."},
        {fehlt, "Diese Datenbank gibt es in diesem Ordner nicht."},
    };
    for (const auto& [datei, meldung] : faelle) {
        const QByteArray vorher = Dateiinhalt(datei);
        dialoge.protokoll.clear();
        dialoge.dateien = {datei};
        Form_DB_wechseln->show();
        QTest::keyClick(Form_DB_wechseln, Qt::Key_F5);
        EXPECT_EQ(dialoge.meldungen().value(2), meldung); // after the backup's two
        EXPECT_EQ(dialoge.meldungen().size(), 3) << dialoge.protokoll.join(" | ").toStdString();
        EXPECT_EQ(Dateiinhalt(datei), vorher) << datei.toStdString();
        Aktuell_offen(persoenlich);
        EXPECT_EQ(Titel_in(persoenlich), (QStringList{"Default-Eintrag", "Persoenlich"}));
    }
    EXPECT_FALSE(QFile::exists(fehlt));
}

namespace {

// Whether another program could take the database now.
bool Frei(const QString& datei)
{
    QLockFile probe(Sperrdatei(datei));
    probe.setStaleLockTime(0);
    return probe.tryLock(0);
}

} // namespace

// One program at a time per database: a database in use stays with the other
// program; the database left by a switch is free again.
TEST_F(Datenbankwechsel, DatabaseInUseKeepsTheCurrentOneAndASwitchFreesTheOld)
{
    EXPECT_FALSE(Frei(persoenlich));
    {
        QLockFile anderes_programm(Sperrdatei(andere));
        ASSERT_TRUE(anderes_programm.tryLock(0));
        const QByteArray vorher = Dateiinhalt(andere);
        dialoge.dateien = {andere};
        Form_DB_wechseln->show();
        QTest::keyClick(Form_DB_wechseln, Qt::Key_F5);
        ASSERT_EQ(dialoge.meldungen().size(), 3) << dialoge.protokoll.join(" | ").toStdString();
        EXPECT_TRUE(dialoge.meldungen()[2].startsWith("Die Datenbank\n\n   " + andere
                                                      + "\n\nkann nicht geöffnet werden:\nDie Datenbank wird "
                                                        "gerade von einem anderen \"Zettora\""))
            << dialoge.meldungen()[2].toStdString();
        EXPECT_TRUE(
            dialoge.meldungen()[2].endsWith("Sie arbeiten weiter mit Ihrer bisherigen Datenbank:\n   " + persoenlich));
        Aktuell_offen(persoenlich);
        EXPECT_EQ(Dateiinhalt(andere), vorher);
        EXPECT_FALSE(Frei(persoenlich));
    }

    dialoge.dateien = {andere};
    Form_DB_wechseln->show();
    QTest::keyClick(Form_DB_wechseln, Qt::Key_F5);
    Aktuell_offen(andere);
    EXPECT_FALSE(Frei(andere));
    EXPECT_TRUE(Frei(persoenlich));

    Programm_beenden();
    EXPECT_TRUE(Frei(andere));
}

// A second name of the same file (a hard link) leads to the same database: a
// second program gets it under neither name while one works on it, and is
// told which program holds it, as under the same name.
TEST_F(Datenbankwechsel, HardLinkToADatabaseInUseIsRefused)
{
    const QString verknuepfung = Pfad_Dt + "Verknuepfung.reza";
    ASSERT_EQ(link(QFile::encodeName(andere).constData(), QFile::encodeName(verknuepfung).constData()), 0);
    const QString belegt = "\n\nkann nicht geöffnet werden:\nDie Datenbank wird gerade von einem anderen \"Zettora\"";
    {
        Zweites_Programm anderes_programm({"sperren", andere});
        ASSERT_EQ(anderes_programm.zeile(), "gesperrt");
        const QByteArray vorher = Dateiinhalt(andere);
        dialoge.dateien = {verknuepfung};
        Form_DB_wechseln->show();
        QTest::keyClick(Form_DB_wechseln, Qt::Key_F5);
        ASSERT_EQ(dialoge.meldungen().size(), 3) << dialoge.protokoll.join(" | ").toStdString();
        EXPECT_TRUE(dialoge.meldungen()[2].startsWith(
            "Die Datenbank\n\n   " + verknuepfung + belegt
            + QString(" (auf dem Rechner \"%1\", Prozessnummer %2) unter einem anderen Namen derselben Datei "
                      "benutzt:\n   %3\n")
                  .arg(QSysInfo::machineHostName())
                  .arg(anderes_programm.prozessnummer())
                  .arg(andere)))
            << dialoge.meldungen()[2].toStdString();
        Aktuell_offen(persoenlich);
        EXPECT_EQ(Dateiinhalt(andere), vorher);
    }

    // The other program has ended: this one opens the file under its second
    // name, and then holds it under the first as well.
    dialoge.protokoll.clear();
    dialoge.dateien = {verknuepfung};
    Form_DB_wechseln->show();
    QTest::keyClick(Form_DB_wechseln, Qt::Key_F5);
    Aktuell_offen(verknuepfung);
    Zweites_Programm drittes_programm({"sperren", andere});
    EXPECT_TRUE(drittes_programm.zeile().startsWith("abgelehnt: Die Datenbank wird gerade von einem anderen"));
}

TEST_F(Datenbankwechsel, CancelledDialogStillBacksUpAndKeepsTheDatabase)
{
    wechsel_knopf("Bt_Open_DB")->click();
    Aktuell_offen(persoenlich);
    EXPECT_EQ(Sicherungsdateien().size(), 3);
    EXPECT_TRUE(dialoge.meldungen().last().contains("- - > ZttDaten.reza\nwird nun neu aufgerufen."));
}

TEST_F(Datenbankwechsel, FailedBackupIsNotReportedAsMade)
{
    Sicherungsordner_versperren();
    dialoge.dateien = {andere};
    wechsel_knopf("Bt_Open_DB")->click();
    Aktuell_offen(andere);
    EXPECT_TRUE(dialoge.meldungen().contains("Die Sicherung der Datenbank war fehlerhaft!!!\n\nDer Ordner\n   "
                                             + QDir::cleanPath(Pfad_Sicherung) + "\nkann nicht angelegt werden."))
        << dialoge.protokoll.join(" | ").toStdString();
    EXPECT_TRUE(dialoge.meldungen().last().startsWith(
        "Die aktuell bearbeitete Datenbank\n- - > ZttDaten.reza\nwurde NICHT gesichert\n"));
}

TEST_F(Datenbankwechsel, QuickSwitchKeysUseTheAutomaticBackup)
{
    Form_DB_wechseln->show();
    QTest::keyClick(Form_DB_wechseln, Qt::Key_F7); // demonstration database
    Aktuell_offen(Datei_Demo_DB);
    EXPECT_FALSE(Form_DB_wechseln->isVisible());
    EXPECT_TRUE(QFile::exists(Pfad_Sicherung + "RezA__DaSi_automatisch_ZttDaten.reza"));
    EXPECT_EQ(dialoge.meldungen().first(), "Von der bisher aufgerufenen Datenbank :\n -> ZttDaten.reza\n"
                                           "wird vorsichtshalber eine Datensicherung gemacht.");
    EXPECT_EQ(dialoge.meldungen().last(), Schnellwechsel_Meldung(0, "ZttDaten.reza", Datei_Demo_DB, true));
    EXPECT_TRUE(dialoge.meldungen().last().contains("Die schon existente \"Default\"-Datenbank\n- - > \"bt.b\"\n"
                                                    "wurde neu aufgerufen:\n"
                                                    + Datei_Demo_DB + "\n\nDen Pfad"));

    Form_DB_wechseln->show();
    QTest::keyClick(Form_DB_wechseln, Qt::Key_F6); // personal database
    Aktuell_offen(persoenlich);
    EXPECT_TRUE(dialoge.meldungen().last().contains("Die \"individuelle\" Datenbank\n- - > \"ZttDaten.reza\"\n"
                                                    "wurde neu aufgerufen:\n\n"
                                                    + persoenlich));
    EXPECT_TRUE(QFile::exists(Pfad_Sicherung + "RezA__DaSi_automatisch_bt.b"));
}

TEST_F(Datenbankwechsel, MissingDefaultDatabaseIsNeitherCreatedNorMadeCurrent)
{
    Form_DB_Init->ZConn1->Disconnect();
    QFile::remove(Datei_Demo_DB);
    Datenbank_oeffnen(Aktuelle_Datenbank);

    Form_DB_wechseln->show();
    QTest::keyClick(Form_DB_wechseln, Qt::Key_F7);
    EXPECT_EQ(dialoge.meldungen().last(), "Diese Datenbank gibt es in diesem Ordner nicht.");
    EXPECT_FALSE(QFile::exists(Datei_Demo_DB));
    Aktuell_offen(persoenlich);

    // The button of the switch takes the same check.
    wechsel_knopf("Bt_DBUrsprung")->click();
    EXPECT_EQ(dialoge.meldungen().last(), "Diese Datenbank gibt es in diesem Ordner nicht.");
    EXPECT_FALSE(QFile::exists(Datei_Demo_DB));
    Aktuell_offen(persoenlich);
}

TEST_F(Datenbankwechsel, F8OpensTheProgramFolderAndShowingStopsTheTimer)
{
    Komponente<QTimer>(FGrd, "Timer_Aufruf_Zaehler_und_Historie")->start();
    Form_DB_wechseln->show();
    EXPECT_FALSE(Komponente<QTimer>(FGrd, "Timer_Aufruf_Zaehler_und_Historie")->isActive());
    QTest::keyClick(wechsel_knopf("Bt_Open_DB"), Qt::Key_F8);
    EXPECT_EQ(geoeffnet, QStringList{Programmordner});
    QTest::keyClick(Form_DB_wechseln, Qt::Key_Escape);
    EXPECT_FALSE(Form_DB_wechseln->isVisible());
    EXPECT_TRUE(dialoge.protokoll.isEmpty());
}

TEST_F(Datenbankwechsel, NameFieldTakesOnlySafeCharactersTypedOrPasted)
{
    neuer_name()->clear();
    EXPECT_FALSE(anlegen_knopf()->isEnabled());

    QTest::keyClicks(neuer_name(), "a b./-_9");
    EXPECT_EQ(neuer_name()->text(), "ab-_9");
    EXPECT_TRUE(anlegen_knopf()->isEnabled());

    neuer_name()->setCursorPosition(2);
    neuer_name()->insert("/../x y"); // as a paste does
    EXPECT_EQ(neuer_name()->text(), "abxy-_9");
    EXPECT_EQ(neuer_name()->cursorPosition(), 4);

    neuer_name()->setText("../");
    EXPECT_EQ(neuer_name()->text(), "");
    EXPECT_FALSE(anlegen_knopf()->isEnabled());

    QTest::keyClick(neuer_name(), Qt::Key_Return); // empty: nothing happens
    EXPECT_TRUE(dialoge.protokoll.isEmpty());
    EXPECT_FALSE(QDir(Pfad_Sicherung).exists());
}

TEST_F(Datenbankwechsel, NewDatabaseIsCreatedAfterABackup)
{
    TForm_Start_Deckblatt* f = Form_Start_Deckblatt;
    f->show();
    neuer_name()->setText("Projekt_1");
    QTest::keyClick(neuer_name(), Qt::Key_Return);

    const QString neu = Pfad_Dt + "Projekt_1.reza";
    Aktuell_offen(neu);
    EXPECT_EQ(Titel_in(neu), QStringList{"Default-Eintrag"});
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(QFile::exists(Pfad_Sicherung + "RezA__DaSi_mit_Zeitangabe_20260304_050607_ZttDaten.reza"));
    EXPECT_EQ(dialoge.meldungen().last(), "Eine neue Datenbank wurde erstellt: \n\n" + neu);

    // The same name again is refused; the database stays current.
    f->show();
    neuer_name()->setText("Projekt_1");
    anlegen_knopf()->click();
    EXPECT_EQ(dialoge.meldungen().last(), "Diesen Datenbank-Namen gibt es schon!!");
    Aktuell_offen(neu);
}

namespace {

// Offers the new-database window, types the name key by key and presses Return.
void Neue_Datenbank_tippen(const QString& name)
{
    Form_Start_Deckblatt->Neue_Datenbank_anbieten({40, 40});
    QTest::keyClicks(neuer_name(), name);
    QTest::keyClick(neuer_name(), Qt::Key_Return);
}

QStringList Dateien_in(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

} // namespace

// After a creation that failed: the database before is current and open with
// its texts, and a change typed into the text window is stored in it.
void Datenbankwechsel::Bisherige_arbeitet_weiter()
{
    Aktuell_offen(persoenlich);
    ASSERT_EQ(Aktuelle_Text_ID, "1");
    QTest::keyClicks(Komponente<QPlainTextEdit>(F_Text, "NMemoText"), "Noch da ");
    QTest::mouseClick(Komponente<Tafel>(F_Text, "Pn_Gespeichert2"), Qt::LeftButton);
    EXPECT_FALSE(F_Text->Text_geaendert());
    EXPECT_TRUE(Text_1(persoenlich).value(1).contains("Noch da ")) << Text_1(persoenlich).value(1).toStdString();
}

TEST_F(Datenbankwechsel, ANameTooLongForTheFileSystemIsRefusedBeforeAnythingIsMade)
{
    const QStringList vorher = Dateien_in(Pfad_Dt);
    const QString name(300, 'x');
    Neue_Datenbank_tippen(name);

    ASSERT_EQ(dialoge.meldungen().size(), 1) << dialoge.protokoll.join(" | ").toStdString();
    EXPECT_TRUE(dialoge.meldungen()[0].startsWith(
        "Der Name der neuen Datenbank ist zu lang: er hat 300 Zeichen, erlaubt sind höchstens "))
        << dialoge.meldungen()[0].toStdString();
    // The window keeps the name for shortening; no backup was made.
    EXPECT_TRUE(Form_Start_Deckblatt->isVisible());
    EXPECT_EQ(neuer_name()->text(), name);
    EXPECT_FALSE(QDir(Pfad_Sicherung).exists());
    EXPECT_EQ(Dateien_in(Pfad_Dt), vorher);
    Bisherige_arbeitet_weiter();
}

// The name passes, and then a file of the new database cannot be made, or
// its open fails after the connection left the database before: what was made goes
// again, and the database before is current and open.
TEST_F(Datenbankwechsel, AFailedCreationKeepsTheDatabaseBeforeAndLeavesNoFile)
{
    const QString neu = Pfad_Dt + "Projekt_3.reza";
    const QString journal = neu + "-journal";
    // Each sets the scene and holds it while it is kept.
    const struct {
        const char* fall;
        std::function<std::shared_ptr<void>()> vorbereiten;
        QString grund;
    } faelle[] = {
        {"journal cannot be made",
         [&] {
             EXPECT_TRUE(QDir().mkdir(journal)); // a folder in its place
             return std::shared_ptr<void>();
         },
         "Die Datei oder ihre Hilfsdatei \"Projekt_3.reza-journal\" kann im Datenordner nicht angelegt werden."},
        {"open fails on the new file",
         [&] {
             // The file loses its texts table as the main connection reaches it.
             const auto c = QObject::connect(Form_DB_Init->ZConn1, &Verbindung::Verbunden, [&] {
                 if (Form_DB_Init->ZConn1->Database() != neu)
                     return;
                 Verbindung v("Stoerung");
                 v.setDatabase(neu);
                 v.Connect();
                 v.ExecuteDirect("DROP TABLE tText");
             });
             return std::shared_ptr<void>(nullptr, [c](void*) { QObject::disconnect(c); });
         },
         "Die Datenbank konnte nicht vollständig angelegt werden."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        QDir().rmdir(journal);
        dialoge.protokoll.clear();
        QStringList vorher;
        {
            const auto szene = f.vorbereiten();
            vorher = Dateien_in(Pfad_Dt);
            Neue_Datenbank_tippen("Projekt_3");
        }
        EXPECT_EQ(dialoge.meldungen().value(dialoge.meldungen().size() - 1),
                  "Die neue Datenbank\n\n   " + neu + "\n\nkann nicht angelegt werden:\n" + f.grund
                      + "\n\nSie arbeiten weiter mit Ihrer bisherigen Datenbank:\n   " + persoenlich)
            << dialoge.protokoll.join(" | ").toStdString();
        EXPECT_EQ(Dateien_in(Pfad_Dt), vorher);
        Bisherige_arbeitet_weiter();
    }
}
