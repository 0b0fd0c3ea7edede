/*
 * Pins down how the program ends. The first tests feed the date rule and the farewell wording with
 * plain values; the others run Programm_beenden, directly or by closing a main window, against a
 * test database with a fixed clock and scripted dialogue answers. Open worksheets and decrypted
 * texts are asked about, and marked texts can hold the end back; otherwise the backups, the
 * farewell and the closing of the databases follow. A stay is recognised by a database that is
 * still connected and a farewell that did not come. The main windows are shared between tests, so
 * the fixture saves and restores their state.
 */
#include "crypto/Form_decry.h"
#include "datastore/Angezeigter_Text.h"
#include "datastore/Programmende_Regeln.h"
#include "datastore/Sicherung_Dateinamen.h"
#include "lists/FGrd.h"
#include "lists/Texte_neu_abfragen.h"
#include "platform/Datum.h"
#include "platform/Komponente.h"
#include "program/Form_DB_Init_Einstellungen.h"
#include "program/Programm_beenden.h"
#include "support/Sicherung_Fixture.h"
#include "support/Testeinstellungen.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/F_Text.h"
#include "texts/Form_Arbbla.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>

// The limit is exclusive: 11 days are not due, 12 are. A last date that cannot be read counts as
// due, but an unknown today outranks that and is never due.
TEST(Programmende_Regeln, TwoWeeklyBackupIsDueAfterMoreThanElevenDays)
{
    struct Fall {
        // Today is a yymmdd number and the last date is text in the same form. The days must be
        // counted by calendar: 260401 less 260320 is 81 as numbers but only 12 days.
        int heute;
        const char* letzte;
        bool faellig;
    } faelle[] = {
        {260328, "260320", false},                           // same month, 8 days
        {260331, "260320", false},                           // exactly 11
        {260401, "260320", true},                            // 12 across a month change
        {260403, "260320", true},                            // 14
        {270102, "261228", false},                           // year change, 5 days
        {270109, "261228", true},                            // year change, 12 days
        {240301, "240218", true},                            // leap year: 29 February lies between, 12 days
        {250301, "250218", false},                           // no leap year: 11 days
        {260320, "260320", false},                           // backed up today
        {260320, "0", true},                                 // first settings file
        {260320, "", true},        {260320, "261341", true}, // no valid date
        {260320, "abc", true},     {0, "260320", false},     // today unknown
        {0, "0", false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Zweiwoechentliche_Sicherung_faellig(f.heute, f.letzte), f.faellig) << f.heute << " " << f.letzte;
}

TEST(Programmende_Regeln, StampAndFarewell)
{
    // The seconds are cut off, not rounded: 09:05:59 still gives 09:05.
    EXPECT_EQ(Programmstart_Stempel(QDateTime(QDate(2026, 12, 7), QTime(9, 5, 59))), "07.12.26   09:05 Uhr");
    EXPECT_EQ(Abschied_Text(Sicherungsergebnis::Gemacht),
              "Eine Datensicherung wurde korrekt durchgeführt\n\nKontrollieren Sie bitte trotzdem "
              "gelegentlich Ihre Datensicherungen!\n\nDanke, dass Sie mit \"Zettora\" arbeiten!\n"
              "Jorin Brannholt");
    EXPECT_EQ(Abschied_Text(Sicherungsergebnis::Fehlgeschlagen),
              "Eine Datensicherung wurde NICHT durchgeführt!!!\n\nKontrollieren Sie bitte "
              "gelegentlich Ihre Datensicherungen!\n\nDanke, dass Sie mit \"Zettora\" arbeiten!\n"
              "Jorin Brannholt");
    // This result has no wording of its own and shares the one for a backup that was made.
    EXPECT_EQ(Abschied_Text(Sicherungsergebnis::Erst_verschluesseln), Abschied_Text(Sicherungsergebnis::Gemacht));
}

namespace {

// Runs each end with a known date and puts the main windows back afterwards, because an end or a
// stay changes their size and visibility.
class Programmende : public Sicherung_Fixture {
protected:
    void SetUp() override
    {
        Sicherung_Fixture::SetUp();
        // Today comes from the test clock, so the fixed dates in the tests keep their distance to
        // it.
        heute.emplace([](Einstellungswerte& e) { e.Datum_heute = Datum_als_yymmdd(uhr().jetzt().date()); }); // 260304
        fgrd_ort = FGrd->geometry();
        fgrd_mindestens = FGrd->minimumSize();
        fgrd_sichtbar = FGrd->isVisible();
        text_sichtbar = F_Text->isVisible();
    }
    void TearDown() override
    {
        // An open worksheet or decrypted text left behind would raise its question at the next
        // test's end.
        Form_Arbbla->hide();
        Form_Arbbla->Arbeitsblatt_leeren();
        Form_decry->Unit_Decry_beenden();
        // The limit goes back before the geometry, because Qt fits a new geometry to the limits in
        // force at that moment.
        FGrd->setMinimumSize(fgrd_mindestens); // the end shrinks the list window
        FGrd->setGeometry(fgrd_ort);
        FGrd->setVisible(fgrd_sichtbar);
        F_Text->setVisible(text_sichtbar);
        Sicherung_Fixture::TearDown();
    }

    // Optional because its value is worked out in SetUp, after the base fixture is ready; a plain
    // member would already be built with the fixture.
    std::optional<Testeinstellungen> heute;
    QRect fgrd_ort;
    QSize fgrd_mindestens;
    bool fgrd_sichtbar = false, text_sichtbar = false;
};

} // namespace

TEST_F(Programmende, NotDueMakesTheFixedNameBackupAndSaysGoodbye)
{
    // From 21 February to 4 March 2026 are 7 + 4 = 11 days, the last distance that is not yet due.
    const Testeinstellungen sicherung(
        [](Einstellungswerte& e) { e.Datum_letzte_Sicherung = "260221"; }); // 11 days before today
    // Started by hand so that the end has a running timer to stop; otherwise the check for it
    // below would prove nothing.
    Komponente<QTimer>(FGrd, "Timer_Aufruf_Zaehler_und_Historie")->start();
    Datensatz_anzeigen(Anzeige::Voll);
    // The counter must be above zero here for the zero after the end to mean something.
    ASSERT_EQ(F_Text->Aufrufzaehler(), 2);

    Programm_beenden();

    // The whole list is compared, so a time-stamped backup beside these three would fail the test
    // as well.
    EXPECT_EQ(Sicherungsdateien(),
              (QStringList{"Assoziationen__DaSi_bei_Programmende.txt", "RezA__DaSi_bei_Programmende_ZttDaten.reza",
                           "dbWords__DaSi_bei_Programmende.reza"}));
    EXPECT_EQ(dialoge.meldungen(), QStringList{Abschied_Text(Sicherungsergebnis::Gemacht)});
    // Only the two-weekly backup moves this date; the one with the fixed names leaves it alone.
    EXPECT_EQ(Datum_letzte_Sicherung, "260221");
    EXPECT_EQ(Letzte_Text_ID, "1");
    EXPECT_EQ(F_Text->Aufrufzaehler(), 0);
    EXPECT_FALSE(Komponente<QTimer>(FGrd, "Timer_Aufruf_Zaehler_und_Historie")->isActive());
    EXPECT_FALSE(Form_DB_Init->ZConn1->Connected());
    EXPECT_FALSE(Form_DB_Init->ZWords->Connected());
    // The farewell stands in the text window but is no edit to store.
    EXPECT_EQ(Komponente<QLineEdit>(F_Text, "NEditTitel")->text(), "Auf Wiedersehen!");
    EXPECT_FALSE(F_Text->Text_geaendert());
    // Reads the titles from the database file itself, to show that the farewell did not overwrite
    // the text.
    EXPECT_EQ(Titel_in(Aktuelle_Datenbank), QStringList{"Default-Eintrag"});
}

TEST_F(Programmende, DueMakesTheTwoWeeklyBackupAndMovesTheDate)
{
    // 8 days to the end of February and 4 in March make 12, the first distance that is due.
    const Testeinstellungen sicherung(
        [](Einstellungswerte& e) { e.Datum_letzte_Sicherung = "260220"; }); // 12 days before today

    Programm_beenden();

    // The stamp in the name is the test clock's date and time, 4 March 2026, 05:06:07.
    EXPECT_TRUE(
        QFile::exists(Pfad_Sicherung
                      + QString::fromUtf8("RezA__2-wöchentliche_DaSi_bei_Programmende_20260304_050607_ZttDaten.reza")));
    EXPECT_EQ(Datum_letzte_Sicherung, "260304");
    // Asserted because the messages are then read by index: first the report of the backup, then
    // the farewell.
    ASSERT_EQ(dialoge.meldungen().size(), 2);
    EXPECT_TRUE(dialoge.meldungen()[0].startsWith("Die 2-wöchentliche Datensicherung mit Zeitangabe ist erfolgt:"));
    EXPECT_EQ(dialoge.meldungen()[1], Abschied_Text(Sicherungsergebnis::Gemacht));
}

TEST_F(Programmende, FailedTwoWeeklyBackupKeepsTheDateAndSaysSo)
{
    // "0" is no date and therefore due, so the end really attempts the two-weekly backup.
    const Testeinstellungen sicherung([](Einstellungswerte& e) { e.Datum_letzte_Sicherung = "0"; });
    Sicherungsordner_versperren();

    Programm_beenden();

    // The unchanged date leaves the backup due, so the next end tries it again.
    EXPECT_EQ(Datum_letzte_Sicherung, "0");
    EXPECT_EQ(dialoge.meldungen(), (QStringList{"Die Sicherung der Datenbank war fehlerhaft!!!\n\nDer Ordner\n   "
                                                    + QDir::cleanPath(Pfad_Sicherung) + "\nkann nicht angelegt werden.",
                                                Abschied_Text(Sicherungsergebnis::Fehlgeschlagen)}));
    // A failed backup does not hold the program open; the end still runs through and closes the
    // database.
    EXPECT_FALSE(Form_DB_Init->ZConn1->Connected());
}

TEST_F(Programmende, OpenWorksheetOrDecryptedTextLetsTheUserStay)
{
    // A second text is needed so that the text open in the other window can differ from the one
    // shown in the main window.
    Text_anlegen("Zwei", "zwei"); // rID 2
    const auto schliessen = [] {
        Form_Arbbla->hide();
        Form_Arbbla->Arbeitsblatt_leeren();
        Form_decry->Unit_Decry_beenden();
    };
    // Both windows go through the same steps; a row supplies how to open one for a given id, the
    // edit that displays this id and the start of its question.
    struct Fall {
        const char* name;
        std::function<void(const QString&)> oeffnen;
        QLineEdit* anzeige; // shows the id only
        const char* frage_anfang;
    } faelle[] = {
        {"worksheet",
         [](const QString& id) { Form_Arbbla->Arbeitsblatt_oeffnen_nn({.rTitel = "T", .rText = "x"}, id); },
         Komponente<QLineEdit>(Form_Arbbla, "Ed_Arbla_ID"),
         "Möglicherweise ist noch ein nicht gesichertes Arbeitsblatt offen."},
        {"decrypted text",
         [](const QString& id) { Form_decry->Entschluesselten_Text_zeigen("x", "T", "", id, Decry_Zustand()); },
         Komponente<QLineEdit>(Form_decry, "Ed_DeCry_Id"), "Möglicherweise ist ein Text noch unverschlüsselt offen."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Text_finden_ID("1", Fehlmeldung::Melden);
        f.oeffnen("1");
        // Cleared after the preparation, so that only dialogues raised by the end itself are
        // counted.
        dialoge.protokoll.clear();
        Komponente<QTimer>(FGrd, "Timer_Aufruf_Zaehler_und_Historie")->start();

        // No answer is scripted, and the question then counts as answered with No.
        Programm_beenden(); // answer No

        ASSERT_EQ(dialoge.fragen().size(), 1);
        EXPECT_TRUE(dialoge.fragen()[0].startsWith(QString::fromUtf8(f.frage_anfang)));
        EXPECT_TRUE(dialoge.meldungen().isEmpty());
        // The question comes before any backup, so a stay leaves not even the folder behind.
        EXPECT_FALSE(QDir(Pfad_Sicherung).exists());
        EXPECT_TRUE(Form_DB_Init->ZConn1->Connected());
        EXPECT_FALSE(Komponente<QTimer>(FGrd, "Timer_Aufruf_Zaehler_und_Historie")
                         ->isActive()); // steps before the question are done
        schliessen();

        // The open text is shown again by the window's own id, whatever its hidden edit shows.
        f.oeffnen("2");
        Alle_Texte_laden();
        Text_finden_ID("1", Fehlmeldung::Melden);
        // The list stands on text 1 and the edit now says 1 too, so the 2 expected below can only
        // come from the id given when the window was opened.
        f.anzeige->setText("1");
        Programm_beenden(); // answer No
        EXPECT_EQ(Aktuelle_Text_ID, "2");
        schliessen();
    }

    // Yes ends the program.
    Form_Arbbla->Arbeitsblatt_oeffnen_nn({.rTitel = "T", .rText = "x"}, "1");
    // The scripted true is the Yes that lets the end go on despite the open worksheet.
    dialoge.antworten = {true};
    Programm_beenden();
    // Only the last message is compared, as others, such as a backup report, may stand before the
    // farewell.
    EXPECT_EQ(dialoge.meldungen().last(), Abschied_Text(Sicherungsergebnis::Gemacht));
    EXPECT_FALSE(Form_DB_Init->ZConn1->Connected());
}

TEST_F(Programmende, MarkedTextsToEncryptKeepTheProgramOpen)
{
    Text_anlegen("Geheim", "#!!# Schluessel");
    // Makes sure the marked text is recognised as one to encrypt; without that the end would have
    // no reason to stay.
    ASSERT_EQ(Texte_neu_abfragen(Sort_Cry_geplant, 0, "0"), 1) << "the list mode lists the \"#!!#\" texts";
    // With the backup due, an unchanged date below shows that putting it off is not recorded as
    // having made it.
    const Testeinstellungen sicherung(
        [](Einstellungswerte& e) { e.Datum_letzte_Sicherung = "0"; }); // the two-weekly backup is due
    dialoge.antworten = {true};

    Programm_beenden();

    EXPECT_FALSE(QDir(Pfad_Sicherung).exists());
    EXPECT_EQ(Datum_letzte_Sicherung, "0"); // declined, so not counted as made
    EXPECT_TRUE(Form_DB_Init->ZConn1->Connected());
    // The database holds two texts, and the list is left showing only the marked one.
    EXPECT_EQ(Form_DB_Init->QText->RecordCount(), 1);
    EXPECT_FALSE(dialoge.meldungen().contains(Abschied_Text(Sicherungsergebnis::Gemacht)));
}

TEST_F(Programmende, ClosingEitherMainWindowEndsTheProgram)
{
    // Not due, so the farewell is the only message expected from each close.
    const Testeinstellungen sicherung([](Einstellungswerte& e) { e.Datum_letzte_Sicherung = "260221"; }); // not due
    for (QWidget* w : {static_cast<QWidget*>(F_Text), static_cast<QWidget*>(FGrd)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        // The first close has ended the program and disconnected the databases, so the second
        // window needs them opened again.
        if (!Form_DB_Init->ZConn1->Connected()) { // ended by the row before
            Datenbank_oeffnen(Pfad_Dt + "ZttDaten.reza");
            F_Autokeys->Autokeys_DB_initialisieren();
        }
        w->show();
        dialoge.protokoll.clear();

        // close() sends the window a close event, so the end is started by the window and not by a
        // direct call.
        w->close();

        EXPECT_EQ(dialoge.meldungen(), QStringList{Abschied_Text(Sicherungsergebnis::Gemacht)});
        EXPECT_FALSE(Form_DB_Init->ZConn1->Connected());
        EXPECT_EQ(Komponente<QLineEdit>(F_Text, "NEditTitel")->text(), "Auf Wiedersehen!");
    }
}

// The window manager's close of either main window starts the end; when the
// program stays instead, both main windows stay shown in their places, the
// list window with its size limit back (the backup shrinks it).
TEST_F(Programmende, EveryStayAfterClosingAMainWindowKeepsBothWindowsInTheirPlaces)
{
    // The mark stays in place for all cases. In the first two, the single question is about the
    // open window, so the end stops there before asking about this text.
    Text_anlegen("Geheim", "#!!# Schluessel"); // rID 2
    FGrd->Groessenfelder_setzen("13", "9");    // as the start leaves them: the stay reads the settings back
    const auto sql = [](const char* s) { Form_DB_Init->ZConn1->ExecuteDirect(s); };
    // A case prepares a reason to stay, checks that this reason was the one met, and clears it
    // away so that the next case meets only its own.
    struct Fall {
        const char* name;
        std::function<void()> vorbereiten;
        std::function<void()> pruefen; // the stay path really ran
        std::function<void()> aufraeumen;
    };
    const std::vector<Fall> faelle = {
        {"worksheet, No", [] { Form_Arbbla->Arbeitsblatt_oeffnen_nn({.rTitel = "T", .rText = "x"}, "1"); },
         [this] {
             // A failed ASSERT leaves only this lambda; the window checks and the clean-up after
             // it still run.
             ASSERT_EQ(dialoge.fragen().size(), 1);
             EXPECT_TRUE(dialoge.fragen()[0].startsWith(
                 QString::fromUtf8("Möglicherweise ist noch ein nicht gesichertes Arbeitsblatt offen.")));
         },
         [] {
             Form_Arbbla->hide();
             Form_Arbbla->Arbeitsblatt_leeren();
         }},
        {"decrypted text, No", [] { Form_decry->Entschluesselten_Text_zeigen("x", "T", "", "1", Decry_Zustand()); },
         [this] {
             ASSERT_EQ(dialoge.fragen().size(), 1);
             EXPECT_TRUE(dialoge.fragen()[0].startsWith(
                 QString::fromUtf8("Möglicherweise ist ein Text noch unverschlüsselt offen.")));
         },
         [] { Form_decry->Unit_Decry_beenden(); }},
        {"texts to encrypt first, Yes", [this] { dialoge.antworten = {true}; },
         [this] {
             ASSERT_EQ(dialoge.meldungen().size(), 1) << qPrintable(dialoge.protokoll.join("\n"));
             EXPECT_TRUE(dialoge.meldungen()[0].endsWith("Diese sind nun selektiert."));
             EXPECT_EQ(Form_DB_Init->QText->RecordCount(), 1);
             EXPECT_FALSE(QDir(Pfad_Sicherung).exists());
         },
         [] {}},
        {"failed save",
         [&] {
             // The trigger aborts every update of rText, so saving fails in the database itself.
             sql("CREATE TRIGGER sperre BEFORE UPDATE OF rText ON tText BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
             // The typed letters make the shown text a changed one, which the end has to store
             // first. They land at the start, which the check relies on.
             QTest::keyClicks(Komponente<QPlainTextEdit>(F_Text, "NMemoText"), "neu ");
         },
         [this] {
             ASSERT_EQ(dialoge.fehler().size(), 1);
             EXPECT_TRUE(dialoge.fehler()[0].contains("Ihr eingegebener Text bleibt im Textfenster erhalten."));
             EXPECT_TRUE(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->toPlainText().startsWith("neu "));
         },
         [&] {
             // The trigger has to go first: the save after it would otherwise fail too, and the
             // changed text would carry over into the next case.
             sql("DROP TRIGGER sperre");
             F_Text->Datensatz__updaten_und_Oberflaeche_bearbeiten();
         }},
    };
    const std::pair<const char*, QWidget*> fenster[] = {{"text window", F_Text}, {"list window", FGrd}};
    // Each case runs once for either window, since both closes must lead to the same stay.
    for (const auto& [fenstername, geschlossen] : fenster) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(f.name) + ", closing the " + fenstername);
            // The case with texts to encrypt leaves a narrowed list, so each round starts again
            // from all texts with text 1 shown.
            Alle_Texte_laden();
            Text_finden_ID("1", Fehlmeldung::Melden);
            FGrd->setMinimumSize(Liste_Mindestgroesse, Liste_Mindestgroesse); // as the start sets it
            FGrd->setGeometry(fgrd_ort);
            F_Text->show();
            FGrd->show();
            // Taken after showing, so that any move made by the showing is not mistaken for one
            // made by the stay.
            const QRect text_ort = F_Text->geometry(), liste_ort = FGrd->geometry();
            const QSize liste_mindestens = FGrd->minimumSize();
            f.vorbereiten();
            dialoge.protokoll.clear();

            geschlossen->close();

            // Run before the window checks, so that a stay for the wrong reason is reported as
            // such.
            f.pruefen();
            EXPECT_TRUE(F_Text->isVisible());
            EXPECT_TRUE(FGrd->isVisible());
            EXPECT_EQ(F_Text->geometry(), text_ort);
            EXPECT_EQ(FGrd->geometry(), liste_ort);
            // Compared apart from the geometry: a limit left shrunken would not show in the
            // window's present size.
            EXPECT_EQ(FGrd->minimumSize(), liste_mindestens);
            EXPECT_TRUE(Form_DB_Init->ZConn1->Connected());
            EXPECT_NE(Komponente<QLineEdit>(F_Text, "NEditTitel")->text(), "Auf Wiedersehen!");
            EXPECT_FALSE(dialoge.meldungen().contains(Abschied_Text(Sicherungsergebnis::Gemacht)));
            EXPECT_FALSE(dialoge.meldungen().contains(Abschied_Text(Sicherungsergebnis::Fehlgeschlagen)));
            f.aufraeumen();
        }
    }
}
