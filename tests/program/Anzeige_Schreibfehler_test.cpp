// A display shows a text whole or not at all, whatever the database lets it
// write: the fields and the shown id change together, a display that needs
// to write nothing answers a fault with no box and no wait, and words typed
// before the fault are saved into their own text once it is lifted.
#include "datastore/Angezeigter_Text.h"
#include "datastore/Aufrufstatistik.h"
#include "datastore/Listen_laden.h"
#include "lists/FGrd.h"
#include "platform/Anweisung.h"
#include "platform/DatenGrid.h"
#include "platform/Komponente.h"
#include "program/Einstellungen.h"
#include "support/Datenbankfehler.h"
#include "support/Sicherung_Fixture.h"
#include "texts/F_Text.h"
#include "texts/Rubriken.h"

#include <QAction>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>
#include <sqlite3.h>
#include <cstdlib>
#include <tuple>
#include <unistd.h>

namespace {

// What the click shows: a text without any keyword link, one with the
// default link beside another keyword, or a list left empty by a category
// given to all its texts.
enum class Anzeigeart { Ohne_Verknuepfung, Default_und_Schlagwort, Leere_Liste };

const char* Name(Anzeigeart a)
{
    switch (a) {
    case Anzeigeart::Ohne_Verknuepfung:
        return "Ohne_Verknuepfung";
    case Anzeigeart::Default_und_Schlagwort:
        return "Default_und_Schlagwort";
    case Anzeigeart::Leere_Liste:
        return "Leere_Liste";
    }
    return "";
}

const QString Getippt = "Getippte Worte ";

using Fall = std::tuple<Fehlerart, Anzeigeart, bool>;

class Anzeige_Schreibfehler : public Sicherung_Fixture, public ::testing::WithParamInterface<Fall> {
protected:
    void SetUp() override
    {
        Sicherung_Fixture::SetUp();
        Fensterpositionen_initialisieren();
        // rID 2 is the text the click shows, rID 3 keeps the list a selection.
        Text_anlegen("Ziel", "Zieltext");
        Text_anlegen("Dritter", "Dritter Text");
        Ausfuehren("INSERT INTO tSchlagw (rSchlagw) VALUES ('Sicherheit')");
        schlagwort = Wert("SELECT rID FROM tSchlagw WHERE rSchlagw = 'Sicherheit'");
        Ausfuehren("INSERT INTO tRubrik (rRubrik) VALUES ('Sicherheit')");
        Ausfuehren("INSERT INTO tRubrik (rRubrik) VALUES ('Rezepte')");
        Ausfuehren("DELETE FROM tC WHERE rFKText IN (2, 3)");
        if (std::get<1>(GetParam()) == Anzeigeart::Default_und_Schlagwort)
            Ausfuehren("INSERT INTO tC (rFKText, rFKSchlagw) VALUES (2, 1), (2, " + schlagwort + ")");
        Alle_Texte_laden();
        Text_finden_ID("1", Fehlmeldung::Melden);
        if (std::get<1>(GetParam()) == Anzeigeart::Leere_Liste) {
            // The texts of the category "Sicherheit" are listed, "Rezepte" is chosen.
            Ausfuehren("UPDATE tText SET rFKRubrik = (SELECT rID FROM tRubrik WHERE rRubrik = 'Sicherheit') "
                       "WHERE rID IN (1, 2)");
            Rubriken_laden();
            ASSERT_TRUE(Form_DB_Init->QRubrik->Locate("rRubrik", "Sicherheit"));
            Texte_zur_Rubrik();
            ASSERT_EQ(Form_DB_Init->QText->RecordCount(), 2);
            ASSERT_TRUE(Form_DB_Init->QRubrik->Locate("rRubrik", "Rezepte"));
        }
        ASSERT_EQ(Aktuelle_Text_ID, "1");
        FGrd->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FGrd));
        FGrd->FGrd_Resizen();
        QApplication::processEvents();
    }

    void TearDown() override
    {
        Fehler_aus();
        FGrd->hide();
        QApplication::processEvents();
        Sicherung_Fixture::TearDown();
    }

    static void Ausfuehren(const QString& sql) { Form_DB_Init->ZConn1->ExecuteDirect(sql); }

    // A value read past the program's connection.
    static QString Wert(const QString& sql)
    {
        Verbindung v("Lesen");
        v.setDatabase(Aktuelle_Datenbank);
        v.Connect();
        Anweisung a(v, sql);
        return a.schritt() ? QString::fromUtf8(a.text(0)) : QString("<fehlt>");
    }

    static QString Links(const QString& id)
    {
        return Wert("SELECT IFNULL(group_concat(rFKSchlagw, ','), '') FROM (SELECT rFKSchlagw FROM tC WHERE rFKText = "
                    + id + " ORDER BY rFKSchlagw)");
    }

    void Fehler_an(Fehlerart art) { stoerung.an(art); }
    void Fehler_aus() { stoerung.aus(); }

    // The user's step: a click on the row of "Ziel", or the category
    // "Rezepte" given to all listed texts from the category list's menu.
    void Zeigen(Anzeigeart art, const QString& ziel = "2")
    {
        if (art == Anzeigeart::Leere_Liste) {
            dialoge.antworten = {true};
            Komponente<QAction>(FGrd, "MN_akt_Rubrik_an_alle_Selekt_Texte")->trigger();
            return;
        }
        DatenGrid* g = Komponente<DatenGrid>(FGrd, "DBGridTitel");
        QEvent hinein(QEvent::Enter);
        QApplication::sendEvent(g, &hinein);
        int zeile = -1;
        for (int i = 0; i < Form_DB_Init->QText->RecordCount(); ++i)
            if (Form_DB_Init->QText->Wert(i, "rID").toString() == ziel)
                zeile = i;
        ASSERT_GE(zeile, 0);
        const QRect r = g->visualRect(g->model()->index(zeile, 0));
        ASSERT_TRUE(g->viewport()->rect().contains(r.center()));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }

    static QString Titelfeld() { return Komponente<QLineEdit>(F_Text, "NEditTitel")->text(); }
    static QString Koerperfeld() { return Komponente<QPlainTextEdit>(F_Text, "NMemoText")->toPlainText(); }

    Datenbankfehler stoerung;
    QString schlagwort;
};

} // namespace

TEST_P(Anzeige_Schreibfehler, ShowsATextWholeWithItsIdAndLosesNoTypedWord)
{
    const auto [fehler, art, tippen] = GetParam();
    QPlainTextEdit* koerper = Komponente<QPlainTextEdit>(F_Text, "NMemoText");
    if (tippen) {
        koerper->setFocus();
        QTest::keyClicks(koerper, Getippt);
    }
    const QString eingabe = Koerperfeld();
    const QString links_vorher = Links("2");
    dialoge.protokoll.clear();

    ASSERT_NO_FATAL_FAILURE(Fehler_an(fehler));
    QElapsedTimer uhr;
    uhr.start();
    ASSERT_NO_FATAL_FAILURE(Zeigen(art));
    const qint64 dauer = uhr.elapsed();
    const QStringList boxen = dialoge.fehler();
    const QString gezeigt = dialoge.protokoll.join("\n---\n");
    Fehler_aus();

    // Whatever came of it, the window shows one text whole under its own id.
    const QString id = Aktuelle_Text_ID;
    ASSERT_TRUE(id == "1" || id == "2") << qPrintable(id);
    EXPECT_EQ(Titelfeld(), id == "1" ? "Default-Eintrag" : "Ziel");
    if (!(tippen && id == "1")) {
        EXPECT_EQ(Koerperfeld(), Wert("SELECT rText FROM tText WHERE rID = " + id));
    }
    EXPECT_EQ(Komponente<Tafel>(F_Text, "Pn_Dat_erstellt")->text(),
              Wert("SELECT rDatumerstellt FROM tText WHERE rID = " + id));
    EXPECT_EQ(Form_DB_Init->QText->AsString("rID"), id) << "the list marks the shown text";
    EXPECT_GT(Form_DB_Init->QText->RecordCount(), 0);
    EXPECT_EQ(Komponente<QLabel>(FGrd, "Lb_Anzahl_DS_gezeigt")->text(),
              QString::number(Form_DB_Init->QText->RecordCount()));
    EXPECT_LE(boxen.size(), 1) << qPrintable(gezeigt);
    for (const char* englisch : {"SQLite", "FOREIGN", "constraint", "database", "locked", "readonly"})
        EXPECT_FALSE(gezeigt.contains(QLatin1String(englisch), Qt::CaseInsensitive)) << qPrintable(gezeigt);

    const bool schreiben_geht = fehler == Fehlerart::Keiner;
    if (art == Anzeigeart::Leere_Liste) {
        // The category reaches the listed texts only where the database can be
        // written; else the failure is told once and the list stays.
        EXPECT_EQ(Wert("SELECT COUNT(*) FROM tText t JOIN tRubrik r ON r.rID = t.rFKRubrik WHERE r.rRubrik = "
                       "'Rezepte'"),
                  schreiben_geht ? "2" : "0");
        EXPECT_EQ(boxen.size(), schreiben_geht ? 0 : 1) << qPrintable(gezeigt);
        EXPECT_EQ(id, "1");
        if (schreiben_geht) {
            // The empty result: all texts listed, with the warning.
            EXPECT_EQ(Form_DB_Init->QText->RecordCount(), 3);
            EXPECT_TRUE(Komponente<QLabel>(FGrd, "LbWarnung")->text().contains("Zu Ihrer Suche passte kein Datensatz!"));
        } else {
            EXPECT_EQ(Form_DB_Init->QText->RecordCount(), 2);
        }
    } else if (tippen && !schreiben_geht) {
        // The save failed: its one box, and the typed words stay where they were typed.
        EXPECT_EQ(boxen.size(), 1) << qPrintable(gezeigt);
        EXPECT_EQ(id, "1");
        EXPECT_EQ(Koerperfeld(), eingabe);
    } else if (fehler == Fehlerart::Gesperrt) {
        // Nobody may even read: the text shown before stays, and the user is told once.
        EXPECT_EQ(id, "1");
        EXPECT_EQ(boxen.size(), 1) << qPrintable(gezeigt);
        EXPECT_TRUE(boxen.value(0).contains("gesperrt")) << qPrintable(gezeigt);
    } else {
        // The clicked text is shown; what could not be written is bookkeeping:
        // no box, no wait, its keyword list as the database holds it.
        EXPECT_EQ(id, "2");
        EXPECT_TRUE(boxen.isEmpty()) << qPrintable(gezeigt);
        if (!tippen) {
            EXPECT_LT(dauer, 2000);
        }
        const QString links = Links("2");
        EXPECT_EQ(links, schreiben_geht ? (art == Anzeigeart::Ohne_Verknuepfung ? "1" : schlagwort) : links_vorher);
        EXPECT_EQ(Form_DB_Init->QSchlagok->RecordCount(), links.isEmpty() ? 0 : links.count(',') + 1);
    }

    if (tippen) {
        // The typed words reach the text they were typed into, once the database can be written.
        if (Aktuelle_Text_ID == "1")
            QTest::mouseClick(Komponente<Tafel>(F_Text, "Pn_Gespeichert2"), Qt::LeftButton);
        EXPECT_EQ(Wert("SELECT rText FROM tText WHERE rID = 1"), eingabe);
        EXPECT_EQ(Wert("SELECT rText FROM tText WHERE rID = 2"), "Zieltext");
        EXPECT_FALSE(F_Text->Text_geaendert());
    }
}

INSTANTIATE_TEST_SUITE_P(Alle, Anzeige_Schreibfehler,
                         ::testing::Combine(::testing::Values(Fehlerart::Keiner, Fehlerart::Datentraeger_voll,
                                                              Fehlerart::Schreibgeschuetzt, Fehlerart::Gesperrt,
                                                              Fehlerart::Offene_Transaktion),
                                            ::testing::Values(Anzeigeart::Ohne_Verknuepfung,
                                                              Anzeigeart::Default_und_Schlagwort,
                                                              Anzeigeart::Leere_Liste),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<Fall>& info) {
                             return std::string(Name(std::get<0>(info.param))) + "_"
                                    + Name(std::get<1>(info.param)) + (std::get<2>(info.param) ? "_Getippt" : "");
                         });

using Hin_und_her = Anzeige_Schreibfehler;

// The steps that lost a text: with the database unwritable, show another
// text and come back, type, lift the fault and save: each text keeps its own.
TEST_P(Hin_und_her, TypingAfterDisplaysUnderAFaultSavesIntoTheTextShown)
{
    ASSERT_NO_FATAL_FAILURE(Fehler_an(std::get<0>(GetParam())));
    ASSERT_NO_FATAL_FAILURE(Zeigen(Anzeigeart::Ohne_Verknuepfung, "2"));
    EXPECT_EQ(Aktuelle_Text_ID, "2");
    EXPECT_EQ(Koerperfeld(), "Zieltext");
    ASSERT_NO_FATAL_FAILURE(Zeigen(Anzeigeart::Ohne_Verknuepfung, "1"));
    EXPECT_EQ(Aktuelle_Text_ID, "1");
    EXPECT_EQ(Titelfeld(), "Default-Eintrag");
    const QString eigener = Koerperfeld();
    EXPECT_EQ(eigener, Wert("SELECT rText FROM tText WHERE rID = 1"));
    EXPECT_TRUE(dialoge.fehler().isEmpty()) << qPrintable(dialoge.protokoll.join("\n"));

    QPlainTextEdit* koerper = Komponente<QPlainTextEdit>(F_Text, "NMemoText");
    koerper->setFocus();
    QTest::keyClicks(koerper, Getippt);
    Fehler_aus();
    QTest::mouseClick(Komponente<Tafel>(F_Text, "Pn_Gespeichert2"), Qt::LeftButton);

    EXPECT_EQ(Wert("SELECT rTitel FROM tText WHERE rID = 1"), "Default-Eintrag");
    EXPECT_EQ(Wert("SELECT rText FROM tText WHERE rID = 1"), Koerperfeld());
    EXPECT_TRUE(Koerperfeld().contains(Getippt.trimmed()));
    EXPECT_EQ(Wert("SELECT rTitel || '|' || rText FROM tText WHERE rID = 2"), "Ziel|Zieltext");
}

INSTANTIATE_TEST_SUITE_P(Unschreibbar, Hin_und_her,
                         ::testing::Values(Fall{Fehlerart::Datentraeger_voll, Anzeigeart::Ohne_Verknuepfung, false},
                                           Fall{Fehlerart::Schreibgeschuetzt, Anzeigeart::Ohne_Verknuepfung, false}),
                         [](const ::testing::TestParamInfo<Fall>& info) {
                             return std::string(Name(std::get<0>(info.param)));
                         });

// On a healthy disk a display writes the default link only when it is
// missing: showing a text again and again leaves the link table alone.
TEST_F(Sicherung_Fixture, RepeatedDisplaysWriteNoKeywordLinkThatIsAlreadyRight)
{
    Text_anlegen("Zweiter", "Zweiter Text");
    Form_DB_Init->ZConn1->ExecuteDirect("DELETE FROM tC WHERE rFKText = 2");
    Alle_Texte_laden();
    Text_finden_ID("2", Fehlmeldung::Melden);
    const auto hoechste = [] {
        Anweisung a(*Form_DB_Init->ZConn1, "SELECT IFNULL(MAX(rID), 0) || ':' || COUNT(*) FROM tC");
        return a.schritt() ? QString::fromUtf8(a.text(0)) : QString();
    };
    const QString danach = hoechste();
    for (int i = 0; i < 3; ++i) {
        Text_finden_ID("1", Fehlmeldung::Melden);
        Text_finden_ID("2", Fehlmeldung::Melden);
        Datensatz_anzeigen(Anzeige::Voll);
    }
    EXPECT_EQ(hoechste(), danach);
    EXPECT_TRUE(dialoge.fehler().isEmpty());
}

// A database file made immutable while the program runs: a write that fails
// there leaves a journal no read can roll back, so the bookkeeping writes
// are not even tried. The clicked text is shown whole, without a box.
TEST_F(Sicherung_Fixture, AnImmutableDatabaseFileGetsNoBookkeepingWriteAndShowsTheText)
{
    Text_anlegen("Zweiter", "Zweiter Text");
    Form_DB_Init->ZConn1->ExecuteDirect("DELETE FROM tC WHERE rFKText = 2");
    Alle_Texte_laden();
    if (geteuid() != 0 || std::system(("chattr +i '" + Aktuelle_Datenbank + "' 2>/dev/null").toUtf8().constData()) != 0)
        GTEST_SKIP() << "making a file immutable needs root and a file system with the attribute";
    struct Schutz_aufheben {
        ~Schutz_aufheben() { std::system(("chattr -i '" + Aktuelle_Datenbank + "'").toUtf8().constData()); }
    } aufheben;
    EXPECT_FALSE(Form_DB_Init->ZConn1->Datei_beschreibbar());
    for (const char* id : {"2", "1", "2"}) {
        Text_finden_ID(id, Fehlmeldung::Melden);
        EXPECT_EQ(Aktuelle_Text_ID, id);
    }
    EXPECT_EQ(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->toPlainText(), "Zweiter Text");
    EXPECT_FALSE(Aufruf_zaehlen("2"));
    EXPECT_TRUE(dialoge.fehler().isEmpty()) << qPrintable(dialoge.protokoll.join("\n"));
}
