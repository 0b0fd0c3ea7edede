// The start sequence, the consent page and the stored-path check.
#include "datastore/Arbeitsblatt.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Ini_Zeilen.h"
#include "datastore/Pfade.h"
#include "datastore/Programmstart.h"
#include "platform/Desktop.h"
#include "platform/Kodierung.h"
#include "platform/Uhr.h"
#include "support/Feste_Uhr.h"
#include "support/Skript_Dialoge.h"
#include "support/Testordner.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The test matches this with startsWith, so it fixes only the beginning of the message and leaves
// the rest of the text free.
const QString Meldung_umgezogen = QStringLiteral("Das \"ini\"-File ist nicht korrekt!");

// Gives each test its own folder that plays the program folder, a fixed clock and scripted dialogs
// whose log shows what the user would have seen. Paths, date and window are globals, so a test
// lays out its files first and then calls FormShow to run the start against them.
class StartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Fenster_erzeugen();
        QDir().mkpath(ordner.datei("Dt"));
        // The database holds nothing but the word "demo". The starts tested here therefore depend
        // on the file being present, not on readable tables.
        ordner.schreiben("Dt/bt.b", "demo");
        // The program file itself is not created; its path is enough, because the program folder
        // and the other paths are derived from it.
        Programmdatei_vorgeben(ordner.datei("zettora"));
        // A global that an earlier test may have set. Cleared here, a later 240309 can only come
        // from this test's own start.
        Datum_heute = 0;
    }
    void TearDown() override
    {
        // The override is global too, so it is taken back before the next test.
        Programmdatei_vorgeben(QString());
    }

    QString ini() const { return ordner.datei("Dt/RezA.ini"); }
    QStringList ini_zeilen() const { return Ini_Text_zerlegen(Datei_als_UTF8_lesen(ini())); }
    // isVisibleTo tells whether the panel would show if the window did, so the tests do not need
    // the window on screen.
    bool zustimmung_sichtbar() const { return Arbeitsblatt->Pn_ErsterStart_Zustimmung->isVisibleTo(Arbeitsblatt); }
    QString eingangstext() const { return Arbeitsblatt->Mm_Eingangstext->toPlainText(); }

    // A sound settings file naming this folder, with lines changed as given.
    void ini_schreiben(const QMap<int, QString>& aenderungen = {})
    {
        Ini_Werte w;
        w.programmordner = ordner.pfad();
        w.datenbank = ordner.datei("Dt/bt.b");
        w.button_groesse = "13";
        w.texte_groesse = "9";
        QStringList z = Ini_Zeilen_bauen(w);
        // The keys are line indexes counted from 0. They must exist in the built list, since
        // operator[] does not extend it.
        for (auto it = aenderungen.begin(); it != aenderungen.end(); ++it)
            z[it.key()] = it.value();
        ordner.schreiben("Dt/RezA.ini", z.join('\n').toUtf8() + '\n');
    }

    Skript_Dialoge dialoge;
    Testordner ordner;
    // Fixes today as 9 March 2024, which the start stores as yyMMdd: 24, 03 and 09 give 240309.
    Feste_Uhr uhr_fest{QDateTime(QDate(2024, 3, 9), QTime(8, 30))};
};

} // namespace

TEST_F(StartTest, PathsFollowTheRunningProgram)
{
    Arbeitsblatt->FormShow();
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

TEST_F(StartTest, FirstStartShowsConsentAndAgreeingWritesTheFirstFile)
{
    // SetUp leaves no RezA.ini in the folder, and its absence is what makes this a first start.
    Arbeitsblatt->FormShow();
    EXPECT_EQ(Erster_Start, 1);
    EXPECT_TRUE(zustimmung_sichtbar());
    EXPECT_TRUE(Arbeitsblatt->Pn_aufgehts->isVisibleTo(Arbeitsblatt));
    // Nothing may be written before the user has agreed.
    EXPECT_FALSE(QFile::exists(ini()));

    Arbeitsblatt->Bt_aufgehts->click();
    EXPECT_FALSE(Arbeitsblatt->Pn_aufgehts->isVisibleTo(Arbeitsblatt));

    Arbeitsblatt->Bt____ja_einverstanden->click();
    EXPECT_FALSE(zustimmung_sichtbar());
    const QStringList z = ini_zeilen();
    ASSERT_EQ(z.size(), 56);
    EXPECT_EQ(z[7], ordner.pfad());
    EXPECT_EQ(z[8], ordner.datei("Dt/bt.b"));
    EXPECT_EQ(z[18], "13"); // the first file's "0" is out of range and repaired
    EXPECT_EQ(z[19], "9");
    EXPECT_TRUE(eingangstext().contains("\" bt.b \"")) << eingangstext().toStdString();
    EXPECT_TRUE(dialoge.protokoll.isEmpty()) << dialoge.protokoll.join(" | ").toStdString();
    EXPECT_EQ(Datum_heute, 240309);
}

TEST_F(StartTest, RefusedConsentWritesNothing)
{
    Arbeitsblatt->FormShow();
    Arbeitsblatt->Bt____nein->click();
    EXPECT_EQ(dialoge.meldungen(), QStringList({"Schade!  :-(  "}));
    EXPECT_FALSE(QFile::exists(ini()));
    // Listing the folder also catches a file written under another name than RezA.ini.
    EXPECT_EQ(QDir(ordner.datei("Dt")).entryList(QDir::Files), QStringList({"bt.b"}));
}

TEST_F(StartTest, SoundFileStartsWithoutConsentOrMessage)
{
    ini_schreiben({{20, "01.03.24   17:05 Uhr"}});
    Arbeitsblatt->FormShow();
    EXPECT_EQ(Erster_Start, 0);
    EXPECT_FALSE(zustimmung_sichtbar());
    EXPECT_TRUE(dialoge.protokoll.isEmpty()) << dialoge.protokoll.join(" | ").toStdString();
    EXPECT_EQ(Arbeitsblatt->Lb_letzter_Programmstart->text(), "01.03.24   17:05 Uhr");
    // The memo keeps "\r\n" as one line break.
    EXPECT_EQ(eingangstext(), QString("\r\n    \"Zettora\" startet mit dieser Datenbank:  \r\n\r\n           \" bt.b \" "
                              "\r\n\r\n    Der Link zu dieser Datenbank: \r\n        " +
                                  ordner.datei("Dt/bt.b") + "\r\n\r\n     Der Pfad zum Programm \"Zettora\":\r\n        " +
                                  ordner.pfad())
                                  .replace("\r\n", "\n"));
}

TEST_F(StartTest, UnusableStoredPathsFallBackToTheDemonstrationDatabase)
{
    // This folder and its database really exist. The first case is thus rejected because the
    // stored folder is not the one the program runs from, not because something is missing.
    Testordner alter_ordner;
    QDir().mkpath(alter_ordner.datei("Dt"));
    const QString alte_db = alter_ordner.schreiben("Dt/ZttDaten.reza", "x");
    // Index 7 is the stored program folder and index 8 the stored database; lines not named keep
    // their sound values.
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
        // The previous round repaired the file, so each case has to write its own damage again.
        ini_schreiben(f.zeilen);
        Arbeitsblatt->FormShow();
        ASSERT_EQ(dialoge.meldungen().size(), 1) << f.was;
        EXPECT_TRUE(dialoge.meldungen()[0].startsWith(Meldung_umgezogen)) << f.was;
        EXPECT_EQ(Programmordner, ordner.pfad()) << f.was;
        EXPECT_EQ(Aktuelle_Datenbank, ordner.datei("Dt/bt.b")) << f.was;
        // The corrected paths must reach the file as well as the globals, or the next start would
        // complain again.
        const QStringList z = ini_zeilen();
        EXPECT_EQ(z[7], ordner.pfad()) << f.was;
        EXPECT_EQ(z[8], ordner.datei("Dt/bt.b")) << f.was;
        EXPECT_TRUE(eingangstext().contains("\" bt.b \"")) << f.was;
    }
}

TEST_F(StartTest, UnparsableFileIsReportedAndRewrittenAndTheStartGoesOn)
{
    ini_schreiben({{5, "oben"}});
    Arbeitsblatt->FormShow();
    ASSERT_EQ(dialoge.meldungen().size(), 1) << dialoge.protokoll.join(" | ").toStdString();
    EXPECT_TRUE(dialoge.meldungen()[0].contains("\"RezA.ini\" konnte nicht gelesen werden"));
    EXPECT_TRUE(dialoge.meldungen()[0].contains("Zeile 5"));
    // The date and the welcome text are set although the file failed, which shows that the start
    // did not stop at the message.
    EXPECT_EQ(Datum_heute, 240309);
    EXPECT_TRUE(eingangstext().contains("\" bt.b \""));
    const QStringList z = ini_zeilen();
    ASSERT_EQ(z.size(), 56);
    EXPECT_TRUE(Ini_Zeilen_lesen(z).ok());

    // A file cut short is handled the same way, and the next start is quiet.
    ordner.schreiben("Dt/RezA.ini", "190101\n51\n");
    dialoge.protokoll.clear();
    Arbeitsblatt->FormShow();
    EXPECT_EQ(dialoge.meldungen().size(), 1);
    dialoge.protokoll.clear();
    // Reads the file that the previous start rewrote, hence no message this time.
    Arbeitsblatt->FormShow();
    EXPECT_TRUE(dialoge.protokoll.isEmpty()) << dialoge.protokoll.join(" | ").toStdString();
}

TEST_F(StartTest, StartWindowIgnoresCloseRequests)
{
    // A QCloseEvent starts out accepted, so the expectation holds only if the window actively
    // ignores it.
    QCloseEvent e;
    QCoreApplication::sendEvent(Arbeitsblatt, &e);
    EXPECT_FALSE(e.isAccepted());
}

TEST_F(StartTest, ConsentPageHintFollowsTheMouseAndWebButtonsOpenTheirPages)
{
    Arbeitsblatt->FormShow();
    auto* hinweis = Arbeitsblatt->findChild<QLabel*>("Lb_Hinweis_Windows10");
    ASSERT_TRUE(hinweis);
    EXPECT_EQ(hinweis->text(), "   Hinweis:   (!)\n \"invalid filename\"");
    // The events are sent straight to the label, so the test does not depend on a real mouse
    // pointer.
    QEvent hinein(QEvent::Enter), hinaus(QEvent::Leave);
    QCoreApplication::sendEvent(hinweis, &hinein);
    EXPECT_EQ(Arbeitsblatt->Pn_Windows10->pos(), QPoint(88, 128));
    QCoreApplication::sendEvent(hinweis, &hinaus);
    // The hint is put away by moving it far to the right of the window instead of hiding it, so
    // the position is checked and not the visibility.
    EXPECT_EQ(Arbeitsblatt->Pn_Windows10->x(), 4322);

    QStringList geoeffnet;
    // Replaces the system's opener, so no browser starts. Returning true reports the page as
    // opened, which keeps the dialog log empty.
    Desktop_Oeffner_setzen([&](const QString& ziel) {
        geoeffnet << ziel;
        return true;
    });
    for (const char* name : {"Bt_Web_SQLite", "Bt_Web_SQLite_Doku", "Bt_Web_GnuPG", "Bt_Web_GnuPG_Handbuch"}) {
        auto* knopf = Arbeitsblatt->findChild<QPushButton*>(name);
        ASSERT_TRUE(knopf) << name;
        knopf->click();
    }
    // The opener refers to the local list, so it must not stay installed once the test is over.
    Desktop_Oeffner_setzen({});
    EXPECT_EQ(geoeffnet, QStringList({"https://www.sqlite.org/index.html", "https://www.sqlite.org/docs.html",
                                      "https://gnupg.org/", "https://www.gnupg.org/documentation/manuals/gnupg/"}));
    EXPECT_TRUE(dialoge.protokoll.isEmpty());
}
