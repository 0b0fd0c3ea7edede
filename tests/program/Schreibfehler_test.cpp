// Every writer of the program meets a database it cannot write (a full
// disk, a lock held by another program, write protection): each answers at
// most once, in German, keeps the typed words, and the bookkeeping writes
// (call counts and stamps) never stop the end, a backup or a switch.
#include "datastore/Angezeigter_Text.h"
#include "datastore/Programmende_Regeln.h"
#include "lists/FGrd.h"
#include "platform/Anweisung.h"
#include "platform/DatenGrid.h"
#include "platform/Komponente.h"
#include "program/Einstellungen.h"
#include "program/Form_DB_wechseln.h"
#include "program/Form_Datensicherung.h"
#include "support/Datenbankfehler.h"
#include "support/Sicherung_Fixture.h"
#include "texts/F_Text.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <sqlite3.h>
#include <tuple>

namespace {

enum class Schreiber { Speichern, Koerperklick, Aufruftimer, Listenklick, Ende, Datensicherung, Wechsel };

const char* Name(Schreiber s)
{
    switch (s) {
    case Schreiber::Speichern:
        return "Speichern";
    case Schreiber::Koerperklick:
        return "Koerperklick";
    case Schreiber::Aufruftimer:
        return "Aufruftimer";
    case Schreiber::Listenklick:
        return "Listenklick";
    case Schreiber::Ende:
        return "Ende";
    case Schreiber::Datensicherung:
        return "Datensicherung";
    case Schreiber::Wechsel:
        return "Wechsel";
    }
    return "";
}

// The writers that run on typed words; the others meet a text without an edit.
bool Mit_Eingabe(Schreiber s)
{
    return s == Schreiber::Speichern || s == Schreiber::Koerperklick || s == Schreiber::Aufruftimer
           || s == Schreiber::Listenklick;
}

const QString Getippt = "Getippte Worte ";

class Schreibfehler : public Sicherung_Fixture, public ::testing::WithParamInterface<std::tuple<Fehlerart, Schreiber>> {
protected:
    void SetUp() override
    {
        Sicherung_Fixture::SetUp();
        // The windows at their start places: a program end in an earlier test
        // leaves the list window shrunk to nothing.
        Fensterpositionen_initialisieren();
        Text_anlegen("Zweiter", "Zweiter Text"); // rID 2, for the list click
        Alle_Texte_laden();
        Text_finden_ID("1", Fehlmeldung::Melden);
        gespeichert = Koerper("1");
    }
    void TearDown() override
    {
        Fehler_aus();
        // The list click shows the list window; hidden again, none of its
        // events saves the typed words during another test's failure.
        FGrd->hide();
        QApplication::processEvents();
        timer()->stop();
        timer()->setInterval(30000);
        Sicherung_Fixture::TearDown();
    }

    static QTimer* timer() { return Komponente<QTimer>(FGrd, "Timer_Aufruf_Zaehler_und_Historie"); }

    static QString Koerper(const QString& id)
    {
        Verbindung v("Lesen");
        v.setDatabase(Aktuelle_Datenbank);
        v.Connect();
        Anweisung a(v, "SELECT rText FROM tText WHERE rID = " + id);
        return a.schritt() ? QString::fromUtf8(a.text(0)) : QString("<fehlt>");
    }

    static QString Pruefung(const QString& datei)
    {
        Verbindung v("Pruefung");
        v.setDatabase(datei);
        v.Connect();
        Anweisung a(v, "PRAGMA integrity_check");
        return a.schritt() ? QString::fromUtf8(a.text(0)) : QString("leer");
    }

    void Fehler_an(Fehlerart art) { stoerung.an(art); }
    void Fehler_aus() { stoerung.aus(); }

    void Schreiben(Schreiber s)
    {
        switch (s) {
        case Schreiber::Speichern:
            QTest::mouseClick(Komponente<Tafel>(F_Text, "Pn_Gespeichert2"), Qt::LeftButton);
            break;
        case Schreiber::Koerperklick:
            for (int i = 0; i < 4; ++i)
                QTest::mouseClick(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->viewport(), Qt::LeftButton);
            break;
        case Schreiber::Aufruftimer:
            ASSERT_TRUE(timer()->isActive()); // the display started it
            timer()->start(1);
            EXPECT_TRUE(QTest::qWaitFor([] { return !timer()->isActive(); }, 2000));
            break;
        case Schreiber::Listenklick: {
            DatenGrid* g = Komponente<DatenGrid>(FGrd, "DBGridTitel");
            QEvent hinein(QEvent::Enter);
            QApplication::sendEvent(g, &hinein);
            const QRect zeile = g->visualRect(g->model()->index(1, 0)); // "Zweiter"
            ASSERT_TRUE(g->viewport()->rect().contains(zeile.center()));
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, zeile.center());
            break;
        }
        case Schreiber::Ende: {
            QCloseEvent schliessen;
            QApplication::sendEvent(F_Text, &schliessen);
            break;
        }
        case Schreiber::Datensicherung:
            Komponente<QPushButton>(Form_Datensicherung, "BTSicherungDB3")->click();
            break;
        case Schreiber::Wechsel:
            Komponente<QPushButton>(Form_DB_wechseln, "Bt_DBUrsprung")->click();
            break;
        }
    }

    Datenbankfehler stoerung;
    QString gespeichert;
};

} // namespace

TEST_P(Schreibfehler, AnswersAtMostOnceInGermanAndKeepsTheWords)
{
    const auto [art, schreiber] = GetParam();
    if (schreiber == Schreiber::Listenklick) {
        // The list window shown and laid out, as the user has it when he
        // clicks a row; what the show sets going runs before anything else.
        FGrd->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FGrd));
        FGrd->FGrd_Resizen();
        QApplication::processEvents();
    }
    if (Mit_Eingabe(schreiber)) {
        // Typed where the keyboard is: a later click into the body is no
        // entering of the field (which would save), whichever window is active.
        Komponente<QPlainTextEdit>(F_Text, "NMemoText")->setFocus();
        QTest::keyClicks(Komponente<QPlainTextEdit>(F_Text, "NMemoText"), Getippt);
    }
    const QString eingabe = Komponente<QPlainTextEdit>(F_Text, "NMemoText")->toPlainText();
    dialoge.protokoll.clear();

    ASSERT_NO_FATAL_FAILURE(Fehler_an(art));
    QElapsedTimer uhr;
    uhr.start();
    ASSERT_NO_FATAL_FAILURE(Schreiben(schreiber));
    const qint64 dauer = uhr.elapsed();
    Fehler_aus();

    const QString gezeigt = dialoge.protokoll.join("\n---\n");
    EXPECT_LE(dialoge.fehler().size(), 1) << qPrintable(gezeigt);
    for (const char* englisch : {"SQLite", "database", "disk", "locked", "readonly"})
        EXPECT_FALSE(gezeigt.contains(QLatin1String(englisch), Qt::CaseInsensitive)) << qPrintable(gezeigt);
    // Bookkeeping does not wait for another program's lock: four clicks take
    // less time than one wait of a save.
    if (schreiber == Schreiber::Koerperklick || schreiber == Schreiber::Aufruftimer) {
        EXPECT_LT(dauer, 4000);
    }
    // The timer saves nothing: what it cannot count is no message.
    if (schreiber == Schreiber::Aufruftimer) {
        EXPECT_TRUE(dialoge.fehler().isEmpty()) << qPrintable(gezeigt);
    }
    if (schreiber == Schreiber::Speichern) {
        ASSERT_EQ(dialoge.fehler().size(), 1);
        EXPECT_TRUE(dialoge.fehler()[0].contains("Der Text konnte nicht gespeichert werden.")) << qPrintable(gezeigt);
    }

    EXPECT_EQ(Pruefung(Aktuelle_Datenbank), "ok");

    if (Mit_Eingabe(schreiber)) {
        // The words stand in the text window, and a save asked for stores them once the database can be written.
        EXPECT_EQ(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->toPlainText(), eingabe);
        EXPECT_EQ(Aktuelle_Text_ID, "1");
        EXPECT_EQ(Koerper("1"), gespeichert);
        QTest::mouseClick(Komponente<Tafel>(F_Text, "Pn_Gespeichert2"), Qt::LeftButton);
        EXPECT_EQ(Koerper("1"), eingabe);
        EXPECT_FALSE(F_Text->Text_geaendert());
        return;
    }

    // Nothing typed: no save failed, and what the end, the backup or the
    // switch could not write (the call stamp) holds none of them up; they
    // tell of their own failures in their messages.
    EXPECT_TRUE(dialoge.fehler().isEmpty()) << qPrintable(gezeigt);
    EXPECT_EQ(Koerper("1"), gespeichert);
    const QString meldungen = dialoge.meldungen().join('\n');
    if (schreiber == Schreiber::Ende) {
        EXPECT_FALSE(Form_DB_Init->ZConn1->Connected()) << qPrintable(gezeigt);
        ASSERT_FALSE(dialoge.meldungen().isEmpty());
        EXPECT_TRUE(dialoge.meldungen().last().endsWith(Abschied_Text(Sicherungsergebnis::Gemacht).section('\n', -2)))
            << qPrintable(gezeigt);
        return;
    }
    // A backup only reads the database; it fails where it cannot read it
    // (locked) or cannot write its copy (full disk).
    const bool gemacht = art == Fehlerart::Schreibgeschuetzt;
    EXPECT_TRUE(meldungen.contains(gemacht ? "Eine Datensicherung mit Zeitangabe ist erfolgt:"
                                           : "Die Sicherung der Datenbank war fehlerhaft!!!"))
        << qPrintable(gezeigt);
    if (schreiber == Schreiber::Wechsel) {
        // The switch follows even a failed backup; only a full disk, where
        // the lock file of the other database cannot be made, refuses it, naming the reason.
        const bool voll = art == Fehlerart::Datentraeger_voll;
        EXPECT_EQ(Aktuelle_Datenbank, voll ? Pfad_Dt + "ZttDaten.reza" : Datei_Demo_DB);
        EXPECT_EQ(meldungen.contains("kann nicht angelegt werden: Der Datenträger ist voll."), voll)
            << qPrintable(gezeigt);
    }
    // The database is open again to work on.
    EXPECT_TRUE(Form_DB_Init->ZConn1->Connected()) << qPrintable(gezeigt);
    EXPECT_GT(Form_DB_Init->QText->RecordCount(), 0);
    EXPECT_FALSE(Aktuelle_Text_ID.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Alle, Schreibfehler,
                         ::testing::Combine(::testing::Values(Fehlerart::Datentraeger_voll, Fehlerart::Gesperrt,
                                                              Fehlerart::Schreibgeschuetzt),
                                            ::testing::Values(Schreiber::Speichern, Schreiber::Koerperklick,
                                                              Schreiber::Aufruftimer, Schreiber::Listenklick,
                                                              Schreiber::Ende, Schreiber::Datensicherung,
                                                              Schreiber::Wechsel)),
                         [](const ::testing::TestParamInfo<std::tuple<Fehlerart, Schreiber>>& info) {
                             return std::string(Name(std::get<0>(info.param))) + "_" + Name(std::get<1>(info.param));
                         });
