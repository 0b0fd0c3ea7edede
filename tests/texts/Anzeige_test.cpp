// The record display and locating a text.
#include "Textfenster_Fixture.h"
#include "support/Testeinstellungen.h"

#include "datastore/Angezeigter_Text.h"
#include "platform/DatenGrid.h"
#include "platform/Farben.h"
#include "platform/Komponente.h"
#include "program/Form_Datensicherung.h"
#include "program/Form_Pfade.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

// Changes the database directly, past the window and the open query. After a change to tText the
// query has to be reloaded, by neu_laden or Alle_Texte_laden, before a display can show it.
void setzen(const QString& sql) { Form_DB_Init->ZConn1->ExecuteDirect(sql); }

void neu_laden() { Form_DB_Init->QText->Refresh(); }

} // namespace

// Aufrufzaehler tells full displays from partial ones: it is 1 on entry, still 1 after Teilweise
// on the same row, 2 after Voll and 3 once text 3 is shown.
TEST_F(TextfensterTest, FullDisplayFillsTheWindowOnlyForAnotherText)
{
    EXPECT_EQ(F_Text->Aufrufzaehler(), 1);
    EXPECT_EQ(Aktuelle_Text_ID, "2");
    EXPECT_EQ(Komponente<QLineEdit>(F_Text, "NEditTitel")->text(), "Alpha");
    EXPECT_EQ(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->toPlainText(), "Erster Text");
    EXPECT_EQ(Komponente<QPlainTextEdit>(F_Text, "NMemoHinweis")->toPlainText(), "h1");
    EXPECT_EQ(Komponente<Tafel>(F_Text, "Pn_Dat_erstellt")->text(), "2020  01  01  10:00:00");
    EXPECT_EQ(Komponente<Tafel>(F_Text, "Pn_Dat_geaendert")->text(), "2020  01  02  10:00:00");
    EXPECT_EQ(Komponente<QLabel>(F_Text, "LB_X2_Haeufigkeit")->text(), "3");
    EXPECT_EQ(Komponente<QLabel>(F_Text, "Lb_akt_Aufrufe")->text(), "1");
    EXPECT_EQ(Komponente<QLineEdit>(F_Text, "Ed_Bild_Link")->text(), "http://a.example");
    EXPECT_EQ(Komponente<QLineEdit>(F_Text, "Ed_Rubrik")->text(), "#keine Rubrik zugeordnet");
    EXPECT_EQ(farbe(Komponente<QLineEdit>(F_Text, "Ed_Rubrik")), Farbe(0x0000FF));
    EXPECT_EQ(F_Text->Wortsuche_Position(), 1);
    EXPECT_EQ(Komponente<QLabel>(liste, "Lb_Anzahl_DS_gezeigt")->text(), "4");

    // The same row again: no full display; the database is not read into the fields.
    setzen("UPDATE tText SET rTitel = 'anders' WHERE rID = 2");
    // QText holds "anders" from here on, as the Voll display below finds it without another
    // reload. "Alpha" after the partial display therefore means that the fields were left alone,
    // not that the query was stale.
    neu_laden();
    Datensatz_anzeigen(Anzeige::Teilweise);
    EXPECT_EQ(F_Text->Aufrufzaehler(), 1);
    EXPECT_EQ(Komponente<QLineEdit>(F_Text, "NEditTitel")->text(), "Alpha");
    Datensatz_anzeigen(Anzeige::Voll);
    EXPECT_EQ(F_Text->Aufrufzaehler(), 2);
    EXPECT_EQ(Komponente<QLineEdit>(F_Text, "NEditTitel")->text(), "anders");
    zeige("3");
    EXPECT_EQ(F_Text->Aufrufzaehler(), 3);
    EXPECT_EQ(Komponente<QLabel>(F_Text, "Lb_akt_Aufrufe")->text(), "3");
}

// New values in the fields do not count as an edit: undo becomes possible, yet Text_geaendert
// stays false and both markers keep the colour 0x008000. Undo_Inhalt already holds the values of
// the text now shown.
TEST_F(TextfensterTest, AFillWithNewValuesEnablesUndoButLeavesTheTextStored)
{
    zeige("3");
    EXPECT_TRUE(Komponente<QPushButton>(F_Text, "Bt__ursprung_Undo")->isEnabled());
    EXPECT_FALSE(F_Text->Text_geaendert());
    EXPECT_EQ(farbe(Komponente<Tafel>(F_Text, "Pn_Gespeichert2")), Farbe(0x008000));
    EXPECT_EQ(gespeichert_liste(), Farbe(0x008000));
    EXPECT_EQ(F_Text->Undo_Inhalt().rTitel, "Beta");
    EXPECT_EQ(F_Text->Undo_Inhalt().rText, "Zweiter Text");

    // The same values again: no change at all.
    Datensatz_anzeigen(Anzeige::Voll);
    // The first fill had enabled this button, so a second fill with equal values has to switch it
    // off again, not merely leave it as it was.
    EXPECT_FALSE(Komponente<QPushButton>(F_Text, "Bt__ursprung_Undo")->isEnabled());
    EXPECT_FALSE(F_Text->Text_geaendert());
    EXPECT_TRUE(textupdates().isEmpty());
}

// The limit lies between five and six characters: "12345" counts as not marked, "123456" as
// marked. The content does not have to be a valid time, as "123456" shows.
TEST_F(TextfensterTest, MarkStateFollowsTheLengthOfT3)
{
    const struct {
        const char* t3;
        const char* text;
        quint32 farbe;
    } faelle[] = {
        {"0", "nicht markiert", 0xBFFFFF},
        {"", "nicht markiert", 0xBFFFFF},
        {"12345", "nicht markiert", 0xBFFFFF},
        {"123456", "\"wichtig\" markiert", 0x0000FF},
        {"2026030405:06:07", "\"wichtig\" markiert", 0x0000FF},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.t3);
        // The value lands between the quotes, so the "" case stores an empty string, not NULL.
        setzen(QString("UPDATE tText SET T3 = '%1' WHERE rID = 2").arg(f.t3));
        neu_laden();
        Datensatz_anzeigen(Anzeige::Voll);
        EXPECT_EQ(Komponente<QLineEdit>(F_Text, "Ed_Marker")->text(), f.text);
        EXPECT_EQ(farbe(Komponente<QLineEdit>(F_Text, "Ed_Marker")), Farbe(f.farbe));
    }
}

// T2 is a date written as year, month, day, and is shown turned round: "20260305" appears as
// "05.03.2026". The fixed clock stands at 4 March 2026, so the 5th is still to come (state 1),
// while the 4th and the last day of 2025 are due (state 2). "0" and "" both mean no recall (state
// 0).
TEST_F(TextfensterTest, RecallStateFromT2)
{
    const struct {
        const char* t2;
        int zustand;
        const char* text;
        quint32 farbe;
    } faelle[] = {
        {"0", 0, "  kein Recall", Farbe_Tuerkis},
        {"", 0, "  kein Recall", Farbe_Tuerkis},
        {"20260305", 1, "05.03.2026", Farbe_Hellgruen},
        {"20260304", 2, "04.03.2026", Farbe_Rot}, // the day itself is due
        {"20251231", 2, "31.12.2025", Farbe_Rot},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.t2);
        setzen(QString("UPDATE tText SET T2 = '%1' WHERE rID = 2").arg(f.t2));
        neu_laden();
        Datensatz_anzeigen(Anzeige::Voll);
        EXPECT_EQ(F_Text->Recall_Zustand(), f.zustand);
        EXPECT_EQ(Komponente<QLineEdit>(F_Text, "Ed_Recall")->text(), f.text);
        EXPECT_EQ(Komponente<QLineEdit>(F_Text, "Ed_Recall")->palette().color(QPalette::Base), Farbe(f.farbe));
    }
}

// Text 2 has a link well over three characters long, but it is the first text displayed, so the
// panel stays hidden. The later displays then depend on the length alone.
TEST_F(TextfensterTest, LinkLabelNeedsThreeCharactersAndASecondDisplay)
{
    // The first display of the run never shows the link panel.
    EXPECT_TRUE(Komponente<Tafel>(F_Text, "Pn_Bild_Link")->isHidden());
    // Text 3 gets two characters and text 4 three, one on each side of the limit. Both are shown
    // after the first display, so that rule cannot be what hides the panel for text 3.
    setzen("UPDATE tText SET MC = 'ab' WHERE rID = 3");
    setzen("UPDATE tText SET MC = 'abc' WHERE rID = 4");
    neu_laden();
    zeige("3");
    EXPECT_TRUE(Komponente<Tafel>(F_Text, "Pn_Bild_Link")->isHidden());
    zeige("4");
    EXPECT_FALSE(Komponente<Tafel>(F_Text, "Pn_Bild_Link")->isHidden());
    EXPECT_EQ(Komponente<QLabel>(F_Text, "Lb_Link_zugewiesen")->text(), "Diesem Titel ist ein Link zugewiesen");
    EXPECT_TRUE(Komponente<QPushButton>(F_Text, "Bt_Link_oeffnen")->isEnabled());
    EXPECT_FALSE(F_Text->Link_geaendert()); // filling the field is no edit
}

TEST_F(TextfensterTest, ArmoredBodyAndWorksheetTextAreReadOnly)
{
    // The PGP header stands on the second line of the body, so recognising it must not depend on
    // the text beginning with it.
    setzen("UPDATE tText SET rText = 'x\n-----BEGIN PGP MESSAGE-----\nabc' WHERE rID = 3");
    neu_laden();
    zeige("3");
    EXPECT_TRUE(F_Text->Text_ist_PGP());
    // The casts give the loop one common type. QWidget has no isReadOnly(), so the state is read
    // through the Qt property "readOnly", which both QLineEdit and QPlainTextEdit have.
    for (QWidget* w : {static_cast<QWidget*>(Komponente<QLineEdit>(F_Text, "NEditTitel")),
                       static_cast<QWidget*>(Komponente<QPlainTextEdit>(F_Text, "NMemoText")),
                       static_cast<QWidget*>(Komponente<QPlainTextEdit>(F_Text, "NMemoHinweis"))})
        EXPECT_TRUE(w->property("readOnly").toBool());
    QTest::keyClicks(Komponente<QPlainTextEdit>(F_Text, "NMemoText"), "z");
    EXPECT_FALSE(F_Text->Text_geaendert());

    // An ordinary text after the armored one has to unlock the fields again, or the lock would
    // stick to the window.
    zeige("4");
    EXPECT_FALSE(F_Text->Text_ist_PGP());
    EXPECT_FALSE(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->isReadOnly());

    // Text 4 was editable a moment ago, so the lock comes from the open worksheet and not from the
    // text itself. Showing text 2 has to lift it.
    arbeitsblatt_oeffnen("4");
    Datensatz_anzeigen(Anzeige::Teilweise);
    EXPECT_TRUE(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->isReadOnly());
    EXPECT_TRUE(Komponente<QLineEdit>(F_Text, "NEditTitel")->isReadOnly());
    zeige("2");
    EXPECT_FALSE(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->isReadOnly());
}

TEST_F(TextfensterTest, EveryDisplayPutsAwayThePathsAndBackupWindows)
{
    for (const char* id : {"3", "3"}) { // another text, then the same one again
        SCOPED_TRACE(id);
        // Both windows are opened anew in each round. Otherwise the second round would find them
        // hidden by the first and prove nothing about showing the same text again.
        Form_Pfade->show();
        Form_Datensicherung->show();
        zeige(id);
        EXPECT_FALSE(Form_Pfade->isVisible());
        EXPECT_FALSE(Form_Datensicherung->isVisible());
    }
}

TEST_F(TextfensterTest, ATextWithoutKeywordGetsTheDefaultKeywordOnly)
{
    // group_concat joins the keyword ids of the text with commas, so "1" stands for exactly one
    // link, to keyword 1. A second link would make it something like "1,2".
    EXPECT_EQ(wert("SELECT group_concat(rFKSchlagw) FROM tC WHERE rFKText = 2"), "1");
    EXPECT_EQ(Form_DB_Init->QSchlagok->RecordCount(), 1);
    EXPECT_FALSE(Komponente<QPlainTextEdit>(liste, "Mm_SW_fehlt")->isHidden());

    // The notice says so in words, below the default keyword and above the
    // loosen button, at the list window's smallest size and at a large one.
    QPlainTextEdit* notiz = Komponente<QPlainTextEdit>(liste, "Mm_SW_fehlt");
    EXPECT_EQ(notiz->toPlainText(), "Diesem Text ist kein Schlagwort zugeordnet.");
    liste->show();
    for (const QSize& g : {liste->minimumSize(), QSize(1400, 900)}) {
        liste->resize(g);
        // The layout is worked out for the new size here, and processEvents then delivers what is
        // pending, so the positions measured below are settled.
        liste->FGrd_Resizen();
        QApplication::processEvents();
        SCOPED_TRACE(g.width());
        // A scroll maximum of 0 means that the whole notice fits its box without scrolling.
        EXPECT_EQ(notiz->verticalScrollBar()->maximum(), 0);
        // The rectangle of the first row, which holds the default keyword, in coordinates of the
        // grid's viewport.
        const QRect zeile = Komponente<DatenGrid>(liste, "DBGridSchlagok")
                                ->visualRect(Komponente<DatenGrid>(liste, "DBGridSchlagok")->model()->index(0, 0));
        for (QWidget* frei :
             {static_cast<QWidget*>(Komponente<DatenGrid>(liste, "DBGridSchlagok")->viewport()),
              static_cast<QWidget*>(Komponente<QPushButton>(liste, "BtSchlagwortVerknuepfungLoeschen"))}) {
            // The button is probed at its centre. The grid is probed near the left end of its
            // first row, since the notice is meant to lie over other parts of the grid.
            const QPoint mitte = frei == Komponente<QPushButton>(liste, "BtSchlagwortVerknuepfungLoeschen")
                                     ? frei->rect().center()
                                     : QPoint(10, zeile.center().y());
            // childAt gives the topmost visible child at a point of the list window, hence the
            // mapping to liste. Getting frei itself back shows that the notice does not cover that
            // spot.
            EXPECT_EQ(liste->childAt(frei->mapTo(liste, mitte)), frei) << frei->objectName().toStdString();
        }
        // The notice must overlap the grid, otherwise the test for the free first row would say
        // little. geometry() is relative to the parent widget, so this comparison needs both to
        // have the same parent.
        EXPECT_TRUE(notiz->geometry().intersects(Komponente<DatenGrid>(liste, "DBGridSchlagok")->geometry()));
    }
    liste->hide();

    // Text 3 gets a real keyword (2) and the default one (1) together. Displaying it has to remove
    // the default link and leave "2".
    setzen("INSERT INTO tC (rFKText, rFKSchlagw) VALUES (3, 2)");
    setzen("INSERT INTO tC (rFKText, rFKSchlagw) VALUES (3, 1)");
    zeige("3");
    EXPECT_EQ(wert("SELECT group_concat(rFKSchlagw) FROM tC WHERE rFKText = 3"), "2");
    EXPECT_EQ(Form_DB_Init->QSchlagok->AsString("rSchlagw"), "MeinSchlagwort");
    EXPECT_TRUE(Komponente<QPlainTextEdit>(liste, "Mm_SW_fehlt")->isHidden());
}

TEST_F(TextfensterTest, HandbookReminderAtTheFifthAndEveryTwentyFirstDisplay)
{
    // Takes effect until the end of the test, when the settings from before return.
    const Testeinstellungen ohne_handbuch([](Einstellungswerte& e) { e.Handbuch_aktuell = false; });
    QList<int> erinnert;
    // One display has already happened on entry, so 43 rounds bring the counter from 2 to 44. That
    // passes 5, 21 and 42 and stops short of 63.
    for (int i = 0; i < 43; ++i) {
        const int vorher = dialoge.meldungen().size();
        Datensatz_anzeigen(Anzeige::Voll);
        if (dialoge.meldungen().size() > vorher)
            erinnert << F_Text->Aufrufzaehler();
    }
    EXPECT_EQ(erinnert, (QList<int>{5, 21, 42}));
    EXPECT_EQ(dialoge.meldungen().first(), " Ihr beiliegendes \"Zettora-Handbuch\" ist nicht mehr aktuell.\n"
                                           "Bitte laden Sie sich gelegentlich die aktuelle Version herunter.");
}

TEST_F(TextfensterTest, FindingByIdCentresShowsAndReports)
{
    // The numbers are padded to two digits, "Text 00" to "Text 19", which keeps their order by
    // title the same as by number. "Text 00" has id 5, so id 15 is "Text 10".
    for (int i = 0; i < 20; ++i)
        text_anlegen(QString("Text %1").arg(i, 2, 10, QChar('0')), "t", "", "");
    Alle_Texte_laden();
    Abfrage* q = Form_DB_Init->QText;

    EXPECT_TRUE(Text_finden_ID("15", Fehlmeldung::Melden));
    EXPECT_EQ(q->AsString("rID"), "15");
    EXPECT_EQ(Aktuelle_Text_ID, "15");
    EXPECT_EQ(Komponente<QLineEdit>(F_Text, "NEditTitel")->text(), "Text 10");

    // A miss without message: first row, no display.
    EXPECT_FALSE(Text_finden_ID("999", Fehlmeldung::Still));
    // Rows count from 0. After a miss the query and the window part: QText stands on its first row
    // while the window still shows text 15.
    EXPECT_EQ(q->RecNo(), 0);
    EXPECT_EQ(Aktuelle_Text_ID, "15");
    EXPECT_TRUE(dialoge.meldungen().isEmpty());

    // Leaves the first row, where the last miss had put the cursor, so that the 0 expected next
    // proves a new jump.
    q->setRecNo(5);
    EXPECT_FALSE(Text_finden_ID("998", Fehlmeldung::Melden));
    EXPECT_EQ(q->RecNo(), 0);
    EXPECT_EQ(dialoge.meldungen(),
              QStringList{"Text-Eintrag nicht gefunden:\n\n\"998\"\n\n\nWahrscheinlich haben Sie diesen Text-Eintrag "
                          "zwischenzeitlich gelöscht oder den Titel geändert."});

    // An empty title list: nothing at all.
    q->Close();
    q->setSQL("SELECT * FROM tText WHERE rID < 0");
    q->Open();
    EXPECT_FALSE(Text_finden_ID("2", Fehlmeldung::Melden));
    // Still the one message about id 998: with no rows in the list, even Fehlmeldung::Melden
    // reports nothing.
    EXPECT_EQ(dialoge.meldungen().size(), 1);
}

// Space in a title list of one text lists all texts again and locates the current
// one: the title grid shows up to 7 rows on either side of it.
TEST_F(TextfensterTest, ALocatedTextShowsUpToSevenRowsAroundItInTheTitleGrid)
{
    for (int i = 0; i < 80; ++i)
        text_anlegen(QString("Text %1").arg(i, 2, 10, QChar('0')), "t", "", "");
    Alle_Texte_laden();
    Abfrage* q = Form_DB_Init->QText;
    DatenGrid* g = Komponente<DatenGrid>(liste, "DBGridTitel");
    liste->show();
    QApplication::processEvents();
    const int alle = q->RecordCount();
    // A row counts when its full height lies inside the viewport. With a viewport of 300, a row of
    // height 20 at 280 passes, but one at 290 ends at 310 and fails; a row scrolled off the top
    // has a negative position.
    const auto ganz_sichtbar = [g](int zeile) {
        const int y = g->rowViewportPosition(zeile);
        return y >= 0 && y + g->rowHeight(zeile) <= g->viewport()->height();
    };
    // 7 rows above, the row itself and 7 below make 15. These two checks guard the test itself: a
    // smaller grid could not show them all, and one holding the whole list would pass without
    // scrolling.
    ASSERT_GT(g->viewport()->height(), 15 * g->rowHeight(0)) << "the grid shows the row with 7 on either side";
    ASSERT_LT(g->viewport()->height(), alle * g->rowHeight(0)) << "the grid scrolls";

    // The reach is cut off near the ends of the list: "Text 79" has no row below it, "Alpha" none
    // above, and "Text 01" just five above.
    const struct {
        const char* titel;
        int oben, unten; // rows that must show above and below
    } faelle[] = {{"Text 50", 7, 7}, {"Text 79", 7, 0}, {"Alpha", 0, 7}, {"Text 01", 5, 7}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.titel);
        ASSERT_TRUE(q->Locate("rTitel", f.titel));
        auswahl({q->AsString("rID")});
        // Row 0 at the top edge means that the grid is not scrolled yet, so the position found
        // later is the result of the Space key.
        ASSERT_EQ(g->rowViewportPosition(0), 0);

        QTest::keyClick(g, Qt::Key_Space);
        ASSERT_EQ(q->RecordCount(), alle);
        ASSERT_EQ(q->AsString("rTitel"), f.titel);
        // RecNo counts from 0 like the rows of the grid, so it can be compared with them directly.
        const int zeile = q->RecNo();
        EXPECT_EQ(g->currentIndex().row(), zeile);
        for (int z = zeile - f.oben; z <= zeile + f.unten; ++z)
            EXPECT_TRUE(ganz_sichtbar(z)) << "row " << z << " around " << zeile;
    }
}

TEST_F(TextfensterTest, StatusLineAndClock)
{
    // An empty text gives the database path, and the two-letter "ab" a dashed line. The addition
    // "x" is dropped, while "  [F2]" is appended. zeile is a QString because the path is put in at
    // run time.
    const struct {
        const char* zusatz;
        const char* text;
        QString zeile;
    } faelle[] = {
        {"", "", "Pfad zur DB: " + Aktuelle_Datenbank},
        {"", "ab", "- * - * - * -     "},
        {"x", "Hinweis", "Hinweis"},
        {"  [F2]", "Hinweis", "Hinweis  [F2]"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        F_Text->Zeige_Pfad(f.zusatz, f.text);
        EXPECT_EQ(Komponente<QLineEdit>(F_Text, "Ed_Maus_Hinweis")->text(), f.zeile);
    }
    F_Text->Zeige_Pfad("", "");
    EXPECT_EQ(farbe(Komponente<QLineEdit>(F_Text, "Ed_Maus_Hinweis")), Farbe(0xC0C0C0));

    // The clock shows the fixed time from its next tick on.
    auto* zeit = Komponente<QLabel>(F_Text, "LbAktZeit");
    // Emptied first, so the wait ends with a tick and not with text that was there before. 2500 ms
    // leave room for two ticks of the 1000 ms timer.
    zeit->clear();
    EXPECT_TRUE(QTest::qWaitFor([zeit] { return !zeit->text().isEmpty(); }, 2500));
    EXPECT_EQ(zeit->text(), " 04.03.26   05:06 ");
    EXPECT_EQ(Komponente<QTimer>(F_Text, "Timer_Datum_Uhr")->interval(), 1000);
    EXPECT_TRUE(Komponente<QTimer>(F_Text, "Timer_Datum_Uhr")->isActive());
}

TEST_F(TextfensterTest, FindingByTitleTrimsAndAlwaysReportsAMiss)
{
    Text_finden_Titel("  Gamma\t");
    EXPECT_EQ(Aktuelle_Text_ID, "4");
    // An empty title is passed over without a message, unlike "gamma" below, which is searched for
    // and missed.
    Text_finden_Titel("");
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
    Text_finden_Titel("gamma"); // case-sensitive
    // The miss puts the query on its first row, but the window keeps text 4.
    EXPECT_EQ(Form_DB_Init->QText->RecNo(), 0);
    EXPECT_EQ(Aktuelle_Text_ID, "4");
    EXPECT_EQ(dialoge.meldungen(),
              QStringList{"Text-Eintrag nicht gefunden:\n\n\"gamma\"\n\n\nWahrscheinlich haben Sie diesen Text-Eintrag "
                          "zwischenzeitlich gelöscht oder den Titel geändert."});
}

// An empty list falls back to all texts; a database without any text leaves
// the window showing none, and typed keys go nowhere instead of into a
// text that is not there.
TEST_F(TextfensterTest, AnEmptyListShowsAllTextsAndNoTextTakesNoTyping)
{
    // Id 999 belongs to no text, so this selection comes out empty. The list must then hold all 4
    // texts again, with the window on the query's current row and a warning in the label.
    auswahl({"999"});
    EXPECT_EQ(Form_DB_Init->QText->RecordCount(), 4);
    EXPECT_EQ(Aktuelle_Text_ID, Form_DB_Init->QText->AsString("rID"));
    EXPECT_TRUE(Komponente<QLabel>(liste, "LbWarnung")->text().contains("Zu Ihrer Suche passte kein Datensatz!"));

    setzen("DELETE FROM tText");
    Alle_Texte_laden();
    Datensatz_anzeigen(Anzeige::Teilweise);
    EXPECT_TRUE(Aktuelle_Text_ID.isEmpty());
    QPlainTextEdit* koerper = Komponente<QPlainTextEdit>(F_Text, "NMemoText");
    EXPECT_TRUE(koerper->toPlainText().isEmpty());
    EXPECT_TRUE(Komponente<QLineEdit>(F_Text, "NEditTitel")->text().isEmpty());
    Textfenster_aktivieren();
    // With the focus in the body, its staying empty means that it refused the keys, not that they
    // went to another field.
    koerper->setFocus();
    QTest::keyClicks(koerper, "verloren");
    EXPECT_TRUE(koerper->toPlainText().isEmpty());
    EXPECT_FALSE(F_Text->Text_geaendert());
    // On failure the whole protokoll is printed, so the messages and questions around the error
    // can be seen too.
    EXPECT_TRUE(dialoge.fehler().isEmpty()) << qPrintable(dialoge.protokoll.join("\n"));

    // A text again: the window shows it and takes typing.
    text_anlegen("Neu", "Neuer Text", "", "");
    Alle_Texte_laden();
    // The shown id is empty at this point, so the new text counts as another one and a partial
    // display is enough to fill the window. The fields must also become writable again.
    Datensatz_anzeigen(Anzeige::Teilweise);
    EXPECT_EQ(koerper->toPlainText(), "Neuer Text");
    EXPECT_FALSE(koerper->isReadOnly());
    EXPECT_FALSE(Komponente<QLineEdit>(F_Text, "Ed_Bild_Link")->isReadOnly());
}
