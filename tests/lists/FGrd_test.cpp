/*
 * Tests the list window from the outside: input is sent to its lists, buttons and menus, and the
 * results are read from widgets, database and a call log. In most tests a recording object stands
 * in for the program's operations, so a key press is judged by the calls it leaves in the log.
 * Tests that need a real popup or a real change of window install their own recorder, which passes
 * the call on, and put the shared one back at the end. The log also holds calls from the
 * preparation, so tests empty it before the step they measure.
 */
#include "Listen_Fixture.h"
#include "support/Testeinstellungen.h"

#include "datastore/Angezeigter_Text.h"
#include "lists/Sortmarker.h"
#include "platform/DatenGrid.h"
#include "platform/Komponente.h"
#include "program/Schriften.h"
#include "support/Test_Text_ID.h"
#include "texts/F_Text.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

namespace {

// A click with exactly these modifiers.
void Klick(QWidget* w, Qt::MouseButton knopf, Qt::KeyboardModifiers mod)
{
    // Press and release differ in the last button argument: at the release no button is held any
    // more. sendEvent delivers both at once, so the effect can be checked right after the call.
    const QPointF p(5, 5);
    QMouseEvent runter(QEvent::MouseButtonPress, p, w->mapToGlobal(p), knopf, knopf, mod);
    QApplication::sendEvent(w, &runter);
    QMouseEvent hoch(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), knopf, Qt::NoButton, mod);
    QApplication::sendEvent(w, &hoch);
}

// Reads the colour set in the palette, not the painted pixels, so it also works for a widget that
// is covered or not shown.
QColor Hintergrund(QWidget* w) { return w->palette().color(QPalette::Window); }
// The lowest byte is red and the third is blue. 0x0000FF is therefore pure red, and 0x14B0FC gives
// red 0xFC, green 0xB0 and blue 0x14.
QColor Farbe_von(quint32 bbggrr) { return QColor(bbggrr & 0xFF, (bbggrr >> 8) & 0xFF, (bbggrr >> 16) & 0xFF); }

// Gives each test a shown, active list window over three texts, with the warning panel hidden and
// the log empty.
class FGrdTest : public ListenTest {
protected:
    void SetUp() override
    {
        ListenTest::SetUp();
        Datenbank({
            {"Alpha", "2024  01  01  10:00:00", "2020  01  04  10:00:00", "0", "0", "0", "0", 1, "", "a"},
            {"Bravo", "2024  01  02  10:00:00", "2020  01  03  10:00:00", "0", "0", "0", "0", 0, "", "b"},
            {"charlie", "2024  01  03  10:00:00", "2020  01  02  10:00:00", "0", "0", "0", "0", 2, "", "c"},
        });
        FGrd->show();
        QApplication::setActiveWindow(FGrd);
        Komponente<QWidget>(FGrd, "Pn_Warnung")->hide();
        // Loading and showing the window may already have logged calls; the tests should see their
        // own alone.
        protokoll.log.clear();
    }
    void TearDown() override
    {
        FGrd->hide();
        ListenTest::TearDown();
    }
    // True when the log holds the expected entries, in order, each as a prefix.
    bool Enthaelt(const QStringList& erwartet) const
    {
        // The index i moves on when a log entry begins with the expected entry it points to; other
        // log entries are skipped. Expecting {"A", "C"} in a log of "A(1)", "B", "C(2)" takes i to
        // 2 and gives true. One log entry can satisfy just one expected entry, and an empty
        // expectation is always met.
        int i = 0;
        for (const QString& eintrag : protokoll.log)
            if (i < erwartet.size() && eintrag.startsWith(erwartet[i]))
                ++i;
        return i == erwartet.size();
    }
};

} // namespace

// The panel's width follows from the text: 6 for each UTF-8 byte and for the two blanks around it,
// plus 15. The empty text gives 6 * 2 + 15 = 27, "abc" gives 6 * 5 + 15 = 45, and "äbc" gives 51,
// because its first letter takes two bytes.
TEST_F(FGrdTest, WarningLineIsGreenForANoticeRedForAWarningAndCountsBytes)
{
    const struct {
        const char* text;
        Warnart art;
        int breite;
        quint32 farbe;
    } faelle[] = {
        {"", Warnart::Hinweis, 27, 0x008000},
        {"", Warnart::Warnung, 27, 0x0000FF},
        {"abc", Warnart::Warnung, 6 * 5 + 15, 0x0000FF},
        {"abc", Warnart::Hinweis, 45, 0x008000},
        {"äbc", Warnart::Hinweis, 6 * 6 + 15, 0x008000},
    };
    for (const auto& f : faelle) {
        FGrd->Lb_Warnung_betreten(QString::fromUtf8(f.text), f.art);
        EXPECT_TRUE(Komponente<QWidget>(FGrd, "Pn_Warnung")->isVisible());
        EXPECT_EQ(Komponente<QLabel>(FGrd, "LbWarnung")->text(), " " + QString::fromUtf8(f.text) + " ");
        EXPECT_EQ(Komponente<QWidget>(FGrd, "Pn_Warnung")->width(), f.breite) << f.text;
        // The label stays 10 narrower than the panel that holds it.
        EXPECT_EQ(Komponente<QLabel>(FGrd, "LbWarnung")->width(), f.breite - 10);
        EXPECT_EQ(Hintergrund(Komponente<QWidget>(FGrd, "Pn_Warnung")), Farbe_von(f.farbe)) << f.text;
        EXPECT_EQ(Komponente<QWidget>(FGrd, "Pn_Warnung")->pos(), QPoint(50, 100));
    }
    // A mouse button in the title list hides it.
    QTest::mousePress(Komponente<DatenGrid>(FGrd, "DBGridTitel")->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(Komponente<DatenGrid>(FGrd, "DBGridTitel")->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(Komponente<QWidget>(FGrd, "Pn_Warnung")->isHidden());
}

TEST_F(FGrdTest, ClickedButtonsLeaveTheFocusInTheList)
{
    Komponente<DatenGrid>(FGrd, "DBGridTitel")->setFocus();
    ASSERT_TRUE(Komponente<DatenGrid>(FGrd, "DBGridTitel")->hasFocus());
    // The names are looked up one by one, so a button that is gone is reported by name. The
    // operations in the log below prove that the clicks did reach both buttons although the focus
    // did not move.
    for (const char* name : {"Bt_SortChange_Titel_F2", "BtSchlagwortVerknuepfungLoeschen"}) {
        auto* knopf = FGrd->findChild<QPushButton*>(name);
        ASSERT_NE(knopf, nullptr) << name;
        QTest::mouseClick(knopf, Qt::LeftButton);
        EXPECT_TRUE(Komponente<DatenGrid>(FGrd, "DBGridTitel")->hasFocus()) << name;
    }
    EXPECT_TRUE(Enthaelt({"Texte_neu_abfragen(1,0,0)", "Schlagwort_vom_Text_loesen"}));
}

TEST_F(FGrdTest, SortButtonsExplainOnHoverAndRestoreTheirColoursOnLeave)
{
    // A window of its own still has the colours of its construction, which hovering in another
    // test could have changed in the shared one.
    TFGrd frisch;
    TFGrd* f = &frisch;
    auto* recall_panel = f->findChild<QWidget*>("Pn_Sort_Marker__F2");
    auto* wichtig_knopf = f->findChild<QWidget*>("Bt_Sort_Wiedervorstellung__F2");
    auto* alter2 = f->findChild<QWidget*>("Bt_Selektion_Sort_nach_Alter2");
    auto* alphabet3 = f->findChild<QWidget*>("Bt_SortBuchstaben_Titel_F3");
    auto* haeufig_knopf = f->findChild<QWidget*>("Bt_Sort_Aufrufhaeufigkeit");
    EXPECT_EQ(Hintergrund(recall_panel), Farbe_von(0xFFFF80));
    EXPECT_EQ(Hintergrund(haeufig_knopf), Farbe_von(0xFFD5D5));

    // The code stands for one sort button. It turns one widget red and another green, and it
    // selects the explanation.
    f->SortMarker_betreten(20);
    EXPECT_EQ(Hintergrund(alter2), Farbe_von(0x0000FF));
    EXPECT_EQ(Hintergrund(alphabet3), Farbe_von(0x00FF00));
    EXPECT_EQ(Komponente<QLabel>(f, "LbSort_2")->text(), " Sortierung dieser aktuellen Selektion nach dem Alphabet");
    // The explanation has 55 characters and is shown with a blank in front that is not counted, so
    // the width is 345.
    EXPECT_EQ(Komponente<QWidget>(f, "PnSort_2")->width(), 6 * 55 + 15);

    // Leaving sets fixed resting colours and does not return to those of the construction: the
    // marker panel was 0xFFFF80 at first and is 0xFFD5D5 now.
    f->SortMarker_verlassen();
    EXPECT_EQ(Hintergrund(alter2), Farbe_von(0x14B0FC));
    EXPECT_EQ(Hintergrund(recall_panel), Farbe_von(0xFFD5D5));
    EXPECT_EQ(Hintergrund(wichtig_knopf), Farbe_von(0xFFFF80));
    EXPECT_EQ(Hintergrund(haeufig_knopf), Farbe_von(0xA704A7));
    // The explanation panel is not hidden but moved far below the visible area.
    EXPECT_EQ(Komponente<QWidget>(f, "PnSort_2")->y(), 2032);
}

// With the real pointer: each of the thirteen buttons turns red and shows its
// explanation beside the pointer, not under it, so moving over the button
// keeps both; leaving restores the colours and parks the explanation.
TEST_F(FGrdTest, EverySortButtonExplainsItselfBesideThePointerWhilePointedAt)
{
    // The pointer goes to the first window that holds it: the list window alone is open.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != FGrd)
            w->hide();
    // Inside the 800 x 600 test screen, where the pointer can go.
    FGrd->resize(780, 590);
    // Two passes, as after the resize timer: the right-hand parts follow one pass late.
    FGrd->FGrd_Resizen();
    FGrd->FGrd_Resizen();
    FGrd->Auswahlleiste_zeigen(true);
    // Pending layout and show events must be done before positions are read, or the pointer would
    // be sent to old places.
    QApplication::processEvents();
    // The explanation's geometry is relative to its parent, so the pointer is converted to the
    // same coordinates before the two are compared.
    const QWidget* flaeche = Komponente<QWidget>(FGrd, "PnSort_2")->parentWidget();
    // The pointer starts outside the buttons, so that the first one gets a real enter event.
    QTest::mouseMove(Komponente<DatenGrid>(FGrd, "DBGridTitel")->viewport());
    for (const Sortmarker& s : Sortmarker_Liste()) {
        SCOPED_TRACE(s.code);
        QWidget* knopf = Komponente<QWidget>(FGrd, s.knopf);
        // Another widget lying over the button's centre would receive the pointer in its place,
        // and the checks below would then fail for the wrong reason.
        ASSERT_EQ(QApplication::widgetAt(knopf->mapToGlobal(knopf->rect().center())), knopf);
        // The button that turns red is found through rot_code and need not be the one pointed at.
        // The code must belong to an entry of the list, because the result is used without a test
        // for null.
        const Sortmarker* rotes_paar = Sortmarker_zu(s.rot_code);
        QWidget* rot = Komponente<QWidget>(FGrd, rotes_paar->knopf);
        const QPoint mitte = knopf->rect().center();
        QTest::mouseMove(knopf, mitte);
        // A second move by one pixel stays on the button; colour and explanation must survive it.
        QTest::mouseMove(knopf, mitte + QPoint(1, 1));
        EXPECT_EQ(Hintergrund(rot), Farbe_von(0x0000FF));
        EXPECT_EQ(Komponente<QLabel>(FGrd, "LbSort_2")->text(), " " + QString::fromUtf8(s.erklaerung));
        const QPoint zeiger = flaeche->mapFromGlobal(QCursor::pos());
        const QRect erklaerung = Komponente<QWidget>(FGrd, "PnSort_2")->geometry();
        // An explanation under the pointer would take the pointer away from the button and so end
        // the hover that shows it.
        EXPECT_FALSE(erklaerung.contains(zeiger));
        // Grown by 60 on each side the panel must reach the pointer, so it stands close by; the
        // next check keeps it wholly inside its parent.
        EXPECT_TRUE(erklaerung.adjusted(-60, -60, 60, 60).contains(zeiger));
        EXPECT_TRUE(flaeche->rect().contains(erklaerung));

        QTest::mouseMove(Komponente<DatenGrid>(FGrd, "DBGridTitel")->viewport());
        EXPECT_EQ(Hintergrund(rot), Farbe_von(rotes_paar->ruhefarbe));
        EXPECT_EQ(Komponente<QWidget>(FGrd, "PnSort_2")->y(), 2032);
    }
}

// The table's three row heights hold in every list at the default font and
// after a font change; only a font whose text would be clipped makes its rows
// just tall enough. (Ctrl+K, M and G: Tastenbefehle_Fenster_test.)
TEST_F(FGrdTest, RowHeightsKeepTheTableAndNeverClipTheText)
{
    // Each menu entry sets two heights: listen for the five ordinary lists and gelb for
    // DBGridGruppe_B, which has lower rows.
    const struct {
        const char* eintrag;
        int listen, gelb;
    } hoehen[] = {{"MN_zh_k", 17, 15}, {"MN_zh_m", 21, 19}, {"MN_zh_g", 24, 20}};
    const auto zeile = [](const DatenGrid* g) { return g->verticalHeader()->defaultSectionSize(); };
    // The least height that does not clip: the font's height and one more.
    const auto noetig = [](const DatenGrid* g) { return g->fontMetrics().height() + 1; };
    for (int punkte : {9, 10, 11, 12, 13, 14, 16, 20, 26}) {
        Listenschrift_setzen(QFont(QStringLiteral("Sans"), punkte));
        // Setting the font alone does not reach the lists; this call hands it to them, so it has
        // to come before the heights are read.
        Schriften_uebertragen();
        for (const auto& h : hoehen) {
            SCOPED_TRACE(QStringLiteral("%1 pt, %2").arg(punkte).arg(h.eintrag).toStdString());
            Komponente<QAction>(FGrd, h.eintrag)->trigger();
            for (const DatenGrid* g :
                 {Komponente<DatenGrid>(FGrd, "DBGridTitel"), Komponente<DatenGrid>(FGrd, "DBGridSchlagwort"),
                  Komponente<DatenGrid>(FGrd, "DBGridRubrik"), Komponente<DatenGrid>(FGrd, "DBGridSchlagok"),
                  Komponente<DatenGrid>(FGrd, "DBGridTitelok"), Komponente<DatenGrid>(FGrd, "DBGridGruppe_B")}) {
                const int tabelle = g == Komponente<DatenGrid>(FGrd, "DBGridGruppe_B") ? h.gelb : h.listen;
                // The larger value wins. With 17 in the table, a font 14 high needs 15 and keeps
                // 17, while a font 22 high needs 23 and gets it.
                EXPECT_EQ(zeile(g), qMax(tabelle, noetig(g))) << g->objectName().toStdString();
            }
            // The default size could be right while an existing row keeps its old height, so one
            // real row is measured as well.
            EXPECT_EQ(Komponente<DatenGrid>(FGrd, "DBGridTitel")->rowHeight(0),
                      zeile(Komponente<DatenGrid>(FGrd, "DBGridTitel")));
        }
    }
    // The default font fits the table: its rows are exactly the table's.
    Schriften_Standard_setzen();
    Schriften_uebertragen();
    // The loop ended with the tallest entry, 24 and 20. Reading 17 and 15 here shows that setting
    // the standard fonts also brings back the lowest heights.
    EXPECT_EQ(Komponente<DatenGrid>(FGrd, "DBGridTitel")->rowHeight(0), 17);
    EXPECT_EQ(zeile(Komponente<DatenGrid>(FGrd, "DBGridGruppe_B")), 15);
}

TEST_F(FGrdTest, CallCountIsRaisedWithBoundValuesEvenWhenItWasNull)
{
    // In SQL, NULL + 1 is NULL again, so a plain increment would never start counting this row.
    Form_DB_Init->ZConn1->ExecuteDirect("UPDATE tText SET Z1 = NULL WHERE rTitel = 'Bravo'");
    Abfrage q(Form_DB_Init->ZConn1, "pruef");
    q.setSQL("SELECT rID FROM tText WHERE rTitel = 'Bravo'");
    q.Open();
    // Historie_aktualisieren takes no id, so the shown text has to be set for it; gezeigt does
    // this with Bravo's id.
    const Test_Text_ID gezeigt(q.AsString("rID"));
    // The timer is started so that the check below can show that the counting stops it.
    Komponente<QTimer>(FGrd, "Timer_Aufruf_Zaehler_und_Historie")->start();
    FGrd->Historie_aktualisieren();
    FGrd->Historie_aktualisieren();
    EXPECT_FALSE(Komponente<QTimer>(FGrd, "Timer_Aufruf_Zaehler_und_Historie")->isActive());
    q.Close();
    // Joining with || gives NULL as soon as one part is NULL, so the single string proves that
    // both columns are filled: NULL became 1 and then 2, and X1 holds the time of the call.
    q.setSQL("SELECT Z1 || '|' || X1 AS w FROM tText WHERE rTitel = 'Bravo'");
    q.Open();
    EXPECT_EQ(q.AsString("w"), "2|20260305  14:07:09");
}

// A table drives every list through its keys and mouse actions and compares the calls left in the
// log. Since the recorder stands in for the operations, the delete keys remove nothing, and the
// cases can share the same data.
TEST_F(FGrdTest, InputModelCallsTheOperationsOfEachList)
{
    Abfrage* text = Form_DB_Init->QText;
    const QString id_alpha = text->AsString("rID");
    const QString sw_id = Form_DB_Init->QSchlag->AsString("rID");
    const QString sw = Form_DB_Init->QSchlag->AsString("rSchlagw");
    DatenGrid* titel = Komponente<DatenGrid>(FGrd, "DBGridTitel");
    DatenGrid* schlag = Komponente<DatenGrid>(FGrd, "DBGridSchlagwort");
    DatenGrid* rubrik = Komponente<DatenGrid>(FGrd, "DBGridRubrik");
    DatenGrid* swok = Komponente<DatenGrid>(FGrd, "DBGridSchlagok");
    DatenGrid* gelb = Komponente<DatenGrid>(FGrd, "DBGridGruppe_B");
    // Says how the input is sent: as a key code, as a character, as a middle click, or as a left
    // click with Ctrl.
    enum Art { Taste, Zeichen, Mitte, Strg_Klick };
    const struct {
        DatenGrid* liste;
        Art art;
        int taste;
        Qt::KeyboardModifiers mod;
        // Compared as prefixes, in order, with other calls allowed between them. An entry may
        // therefore stop after the arguments that matter here.
        QStringList erwartet;
    } faelle[] = {
        {titel, Taste, Qt::Key_Return, {}, {"Datensatz_anzeigen(Teilweise)"}},
        {titel, Taste, Qt::Key_Tab, {}, {"Popup(PoM_Titel)"}},
        {titel, Taste, Qt::Key_Space, {}, {"Alle_Texte_laden", "Text_finden_ID(" + id_alpha + ",Melden)"}},
        {titel, Taste, Qt::Key_Left, {}, {"Haupttext_Focus_geben"}},
        {titel, Zeichen, '+', {}, {"Schlagwort_zuordnen(" + sw_id + "," + sw, "Schlagwort_finden(" + sw + ")"}},
        {titel, Taste, Qt::Key_Delete, {}, {"Text_loeschen(" + id_alpha + ")"}},
        {titel, Mitte, 0, {}, {"Texte_neu_abfragen(0,0,0)"}},
        {schlag, Taste, Qt::Key_Minus, Qt::KeypadModifier, {"Schlagwort_loeschen(" + sw_id + "," + sw + ")"}},
        {schlag, Taste, Qt::Key_Tab, {}, {"Popup(PoM_Schlagw)"}},
        {schlag, Taste, Qt::Key_Space, {}, {"Schlagworte_laden", "Schlagwort_finden(" + sw + ")"}},
        {schlag, Taste, Qt::Key_Return, {}, {"Texte_zum_Schlagwort(" + sw_id + ")", "Datensatz_anzeigen(Teilweise)"}},
        {schlag, Zeichen, '+', {}, {"Schlagwort_zuordnen(" + sw_id + "," + sw}},
        {schlag, Strg_Klick, 0, {}, {"Schlagwort_zuordnen("}},
        {schlag, Mitte, 0, {}, {"Schlagworte_laden_und_finden()"}},
        {schlag, Taste, Qt::Key_Delete, {}, {"Schlagwort_loeschen(", "Gruppe_zeigen("}},
        {rubrik, Taste, Qt::Key_Return, {}, {"Texte_zur_Rubrik", "Datensatz_anzeigen(Teilweise)"}},
        {rubrik, Taste, Qt::Key_Minus, Qt::KeypadModifier, {"Rubrik_loeschen"}},
        {rubrik, Zeichen, '+', {}, {"Rubrik_zuordnen"}},
        {rubrik, Mitte, 0, {}, {"Rubriken_laden_und_finden()"}},
        {rubrik, Taste, Qt::Key_Down, {}, {"Texte_zum_Schlagwort_ok", "Schlagworte_des_Textes("}},
        {swok, Taste, Qt::Key_Return, {}, {"Schlagworte_laden_und_finden()", "Texte_zum_Schlagwort("}},
        {swok, Taste, Qt::Key_Delete, {}, {"Schlagwort_vom_Text_loesen"}},
        {gelb, Taste, Qt::Key_Space, {}, {"Texte_der_Gruppe"}},
        {gelb, Taste, Qt::Key_Delete, {}, {"SchlagwortvonGruppeloesen_n"}},
        {gelb, Zeichen, '+', {}, {"Schlagwort_zuordnen("}},
        {gelb, Mitte, 0, {}, {"Datensatz_anzeigen(Teilweise)", "Texte_der_Gruppe", "Textbuttons_ein"}},
    };
    for (const auto& f : faelle) {
        protokoll.log.clear();
        // Keys such as Down move the current row. Going back to the first one keeps id_alpha right
        // for the cases that expect it.
        text->First();
        // The group list can be hidden, and it has cases of its own in the table.
        f.liste->show();
        switch (f.art) {
        case Taste:
            QTest::keyClick(f.liste, Qt::Key(f.taste), f.mod);
            break;
        case Zeichen:
            QTest::keyClick(f.liste, char(f.taste));
            break;
        case Mitte:
            // An item view receives mouse events in its viewport, while keys go to the view
            // itself.
            Klick(f.liste->viewport(), Qt::MiddleButton, Qt::NoModifier);
            break;
        case Strg_Klick:
            Klick(f.liste->viewport(), Qt::LeftButton, Qt::ControlModifier);
            break;
        }
        EXPECT_TRUE(Enthaelt(f.erwartet))
            << f.liste->objectName().toStdString() << " " << f.taste << ": " << protokoll.log.join(" ; ").toStdString();
    }
    // Schlagwort_zuordnen asks first on "+", not on Ctrl+click.
    protokoll.log.clear();
    QTest::keyClick(schlag, '+');
    // value(0) is an empty string when the log holds no such call, so the check then fails instead
    // of reading past the end. "Mit" in the arguments is the call that asks first, "Ohne" the one
    // that does not.
    EXPECT_TRUE(protokoll.log.filter("Schlagwort_zuordnen").value(0).endsWith(",Schlagwortliste,Mit,Neu_zeigen)"));
    protokoll.log.clear();
    Klick(schlag->viewport(), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(Enthaelt({"Schlagwort_zuordnen("}));
    EXPECT_TRUE(protokoll.log.filter("Schlagwort_zuordnen").value(0).endsWith(",Schlagwortliste,Ohne,Neu_zeigen)"));
}

TEST_F(FGrdTest, TypingIntoTheTitleListStartsTheTitleSearch)
{
    Komponente<DatenGrid>(FGrd, "DBGridTitel")->setFocus();
    QTest::keyClick(Komponente<DatenGrid>(FGrd, "DBGridTitel"), 'k');
    // The letter typed in the list moves into the search field together with the focus. The cursor
    // stands behind it, so the next letter continues the word.
    EXPECT_EQ(Komponente<QLineEdit>(FGrd, "EditSuchTitel")->text(), "k");
    EXPECT_EQ(Komponente<QLineEdit>(FGrd, "EditSuchTitel")->cursorPosition(), 1);
    EXPECT_TRUE(Komponente<QLineEdit>(FGrd, "EditSuchTitel")->hasFocus());
    EXPECT_TRUE(Enthaelt({"TitelvonBuchstabensuchen_n", "Datensatz_anzeigen(Teilweise)"}));
    EXPECT_TRUE(FGrd->Tastenpuffer_leer());

    // Up on the first row goes to the search edit; on another row it moves and shows.
    Form_DB_Init->QText->First();
    Komponente<DatenGrid>(FGrd, "DBGridTitel")->setFocus();
    protokoll.log.clear();
    QTest::keyClick(Komponente<DatenGrid>(FGrd, "DBGridTitel"), Qt::Key_Up);
    EXPECT_TRUE(Komponente<QLineEdit>(FGrd, "EditSuchTitel")->hasFocus());
    EXPECT_FALSE(protokoll.log.contains("Datensatz_anzeigen(Teilweise)"));
    // Record numbers start at 1, so this is the second row and Up has a row to go to. The log is
    // not emptied again: the check above has shown that it holds no display call yet.
    Form_DB_Init->QText->setRecNo(2);
    Komponente<DatenGrid>(FGrd, "DBGridTitel")->setFocus();
    QTest::keyClick(Komponente<DatenGrid>(FGrd, "DBGridTitel"), Qt::Key_Up);
    EXPECT_EQ(Form_DB_Init->QText->RecNo(), 1);
    EXPECT_TRUE(protokoll.log.contains("Datensatz_anzeigen(Teilweise)"));
}

// A popup entry chosen with Return runs; the release of that Return reaches
// the list under the popup, whose key-up leaves it alone, while a key pressed
// in the list still acts at its release.
TEST_F(FGrdTest, AMenusReturnActsInTheMenuOnlyNotInTheListBelow)
{
    // Notes the call and then runs the program's own version, so that a real popup opens and takes
    // the keys.
    struct Echte_Popups : Aufruf_Protokoll {
        void Popup_oeffnen(QMenu* m) override
        {
            Aufruf_Protokoll::Popup_oeffnen(m);
            Listen_Aufrufe_Programm::Popup_oeffnen(m);
        }
    } popups;
    Listen_Aufrufe_setzen(&popups);
    // Keys go to the window and not to a certain widget, so Qt itself decides whether the popup or
    // the focused list gets them. This routing is what the test is about.
    const auto taste = [](QEvent::Type art, Qt::Key k) {
        if (art == QEvent::KeyPress)
            QTest::keyPress(FGrd->windowHandle(), k);
        else
            QTest::keyRelease(FGrd->windowHandle(), k);
    };
    const struct {
        const char* liste;
        const char* popup;
        const char* eintrag;    // what the popup's first entry runs
        const char* taste_hoch; // what a key-up of the list runs
    } faelle[] = {
        {"DBGridTitel", "PoM_Titel", "Texte_neu_abfragen(0,0,0)", "Datensatz_anzeigen(Teilweise)"},
        {"DBGridSchlagwort", "PoM_Schlagw", "Schlagwort_zuordnen(", "Gruppe_zeigen("},
        {"DBGridRubrik", "PoM_Rubrik", "Rubrik_zuordnen(", "Texte_zum_Schlagwort_ok"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.liste);
        Form_DB_Init->QText->First();
        Komponente<DatenGrid>(FGrd, f.liste)->setFocus();
        popups.log.clear();
        taste(QEvent::KeyPress, Qt::Key_Down);
        taste(QEvent::KeyRelease, Qt::Key_Down);
        // Proves first that a key-up in this list does run its operation. Otherwise its absence
        // after the popup's Return would mean nothing.
        EXPECT_EQ(popups.log.filter(f.taste_hoch).size(), 1) << popups.log.join(" ; ").toStdString();

        taste(QEvent::KeyPress, Qt::Key_Tab);
        auto* menue = Komponente<QMenu>(FGrd, f.popup);
        // The popup has to be on screen before it can take keys; until then they would go to the
        // list.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menue));
        taste(QEvent::KeyRelease, Qt::Key_Tab);
        // Down selects the popup's first entry, the one that eintrag names.
        taste(QEvent::KeyPress, Qt::Key_Down);
        taste(QEvent::KeyRelease, Qt::Key_Down);
        // From here the log holds just what Return causes, in the popup and at its release.
        popups.log.clear();
        taste(QEvent::KeyPress, Qt::Key_Return);
        // The popup closes on the press. The release is sent after that, when the list has the
        // keys again.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !menue->isVisible(); }));
        taste(QEvent::KeyRelease, Qt::Key_Return);
        EXPECT_TRUE(Komponente<DatenGrid>(FGrd, f.liste)->hasFocus());
        EXPECT_FALSE(popups.log.filter(f.eintrag).isEmpty()) << popups.log.join(" ; ").toStdString();
        EXPECT_TRUE(popups.log.filter(f.taste_hoch).isEmpty()) << popups.log.join(" ; ").toStdString();
    }
    // popups is a local object, so the window must not keep a pointer to it beyond this test.
    Listen_Aufrufe_setzen(&protokoll);
}

TEST_F(FGrdTest, TheHotKeyDispatcherSeesKeysFirst)
{
    Komponente<DatenGrid>(FGrd, "DBGridTitel")->setFocus();
    protokoll.log.clear(); // entering the list is not part of this test
    // Pressed without a release, since a key-up could add its own calls and the log is compared as
    // a whole.
    QTest::keyPress(Komponente<DatenGrid>(FGrd, "DBGridTitel"), Qt::Key_Return);
    EXPECT_EQ(protokoll.log,
              (QStringList{QString("FormKeyDown(%1)").arg(Qt::Key_Return), "Datensatz_anzeigen(Teilweise)"}));
    protokoll.log.clear();
    QTest::keyPress(Komponente<DatenGrid>(FGrd, "DBGridTitel"), Qt::Key_F2); // handled there: the list does not see it
    // A single entry: the dispatcher took the key, so the list's own handling did not run.
    EXPECT_EQ(protokoll.log, QStringList{QString("FormKeyDown(%1)").arg(Qt::Key_F2)});
    protokoll.log.clear();
    QTest::keyPress(Komponente<DatenGrid>(FGrd, "DBGridTitel"), Qt::Key_Tab);
    // Entry 0 is the dispatcher's call; the list's reaction follows as entry 1.
    EXPECT_EQ(protokoll.log.value(1), "Popup(PoM_Titel)");
}

TEST_F(FGrdTest, ArrowKeysCycleTheFocusRing)
{
    Komponente<DatenGrid>(FGrd, "DBGridTitel")->setFocus();
    // The order in which Right visits the lists, starting from the title list. The fifth step
    // leads back to it and closes the ring.
    const DatenGrid* ring[] = {
        Komponente<DatenGrid>(FGrd, "DBGridSchlagwort"), Komponente<DatenGrid>(FGrd, "DBGridRubrik"),
        Komponente<DatenGrid>(FGrd, "DBGridSchlagok"), Komponente<DatenGrid>(FGrd, "DBGridTitelok"),
        Komponente<DatenGrid>(FGrd, "DBGridTitel")};
    for (const DatenGrid* naechste : ring) {
        // The key-up reaches the list that has the focus by then.
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Right);
        EXPECT_EQ(QApplication::focusWidget(), naechste)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none") << " "
            << naechste->objectName().toStdString();
        // The list that has the focus also shows it by its colour. The cast is needed because
        // Hintergrund takes a pointer to a widget that is not const.
        EXPECT_EQ(Hintergrund(const_cast<DatenGrid*>(naechste)), Farbe_von(Farbe_Liste_Fokus));
    }
    QTest::keyClick(Komponente<DatenGrid>(FGrd, "DBGridTitel"), Qt::Key_Right);
    QTest::keyClick(Komponente<DatenGrid>(FGrd, "DBGridSchlagwort"), Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), Komponente<DatenGrid>(FGrd, "DBGridTitel"));
    // Once it is shown, the group list joins the ring: Left from the keyword list now leads to it,
    // where the same key led to the title list before.
    Komponente<DatenGrid>(FGrd, "DBGridGruppe_B")->show();
    Komponente<DatenGrid>(FGrd, "DBGridSchlagwort")->setFocus();
    QTest::keyClick(Komponente<DatenGrid>(FGrd, "DBGridSchlagwort"), Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), Komponente<DatenGrid>(FGrd, "DBGridGruppe_B"));
    Komponente<DatenGrid>(FGrd, "DBGridGruppe_B")->hide();
}

// Left from the title list hands the focus to the text window's body: that
// window becomes the active one, so what is typed next goes into the body.
TEST_F(FGrdTest, LeftFromTheTitleListActivatesTheTextWindow)
{
    if (!F_Text)
        F_Text = new TF_Text;
    // Haupttext_Focus_geben runs the program's version here, because a call that is merely logged
    // would not activate a window.
    struct Echt : Aufruf_Protokoll {
        void Haupttext_Focus_geben() override { Listen_Aufrufe_Programm::Haupttext_Focus_geben(); }
    } echt;
    Listen_Aufrufe_setzen(&echt);
    F_Text->show();
    FGrd->activateWindow();
    // Activation arrives later than the request. The list window has to be the active one first,
    // or the change to the text window would prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == FGrd; }, 1000));
    Komponente<DatenGrid>(FGrd, "DBGridTitel")->setFocus();

    QTest::keyClick(Komponente<DatenGrid>(FGrd, "DBGridTitel"), Qt::Key_Left);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == F_Text; }, 1000));
    EXPECT_EQ(QApplication::focusWidget(), Komponente<QPlainTextEdit>(F_Text, "NMemoText"));

    // echt ends with this test, so the shared recorder is put back before that.
    Listen_Aufrufe_setzen(&protokoll);
    F_Text->hide();
}

TEST_F(FGrdTest, WheelShowsTheTextOnceAfterTheLastNotch)
{
    Form_DB_Init->QText->First();
    QWidget* vp = Komponente<DatenGrid>(FGrd, "DBGridTitel")->viewport();
    // An angle of -120 is one notch towards the user. The pause of 40 between the notches is short
    // enough that the second one still comes before the text is shown.
    for (int i = 0; i < 2; ++i) {
        QWheelEvent rad(QPointF(5, 5), vp->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(vp, &rad);
        QTest::qWait(40);
    }
    // The row has moved at once, while showing the text waits for the timer. Two notches from row
    // 1 end on row 2, so a notch does not stand for one row here.
    EXPECT_EQ(Form_DB_Init->QText->RecNo(), 2);
    EXPECT_FALSE(protokoll.log.contains("Datensatz_anzeigen(Teilweise)"));
    EXPECT_TRUE(Komponente<QTimer>(FGrd, "Timer_Aufruf_Mouse_Wheel")->isActive());
    // Long enough for the timer to run out. The count of exactly one shows that both notches share
    // one display.
    QTest::qWait(250);
    EXPECT_EQ(protokoll.log.count("Datensatz_anzeigen(Teilweise)"), 1);
    EXPECT_FALSE(Komponente<QTimer>(FGrd, "Timer_Aufruf_Mouse_Wheel")->isActive());
}

TEST_F(FGrdTest, ColumnModeAndCategorySwitchFromTheMenu)
{
    // The mode as the settings file gives it at start.
    const auto modus = [] { return FGrd->Spalteneinstellungen().spaltenmodus; };
    // Each trigger steps the mode on by one, and 4 wraps round to 1.
    FGrd->Spalteneinstellungen_uebernehmen({.spaltenmodus = 4});
    Komponente<QAction>(FGrd, "Mn_Spaltenbreite")->trigger();
    EXPECT_EQ(modus(), 1);
    EXPECT_EQ(Komponente<QAction>(FGrd, "Mn_Spaltenbreite")->text(), "| Spalten-Modus: 1 |");
    FGrd->Spalteneinstellungen_uebernehmen({.spaltenmodus = 7});
    Komponente<QAction>(FGrd, "Mn_Spaltenbreite")->trigger();
    EXPECT_EQ(modus(), 7); // left as it is
    // Mode 0 leads to 3, not to 1, so it does not simply count up.
    FGrd->Spalteneinstellungen_uebernehmen({.spaltenmodus = 0});
    Komponente<QAction>(FGrd, "Mn_Spaltenbreite")->trigger();
    EXPECT_EQ(modus(), 3);
    Komponente<QAction>(FGrd, "MN__Rubrik_ein_aus")->trigger();
    // The caption names what the next click will do: with the right panel at width 0 it offers to
    // switch the category on.
    EXPECT_EQ(Komponente<QAction>(FGrd, "MN__Rubrik_ein_aus")->text(), "| Rubrik ein |");
    EXPECT_EQ(Komponente<QWidget>(FGrd, "Panel_Rechts")->width(), 0);
    Komponente<QAction>(FGrd, "MN__Rubrik_ein_aus")->trigger();
    EXPECT_EQ(Komponente<QAction>(FGrd, "MN__Rubrik_ein_aus")->text(), "| Rubrik aus |");
}

// What the menus change in the list window's columns and colours returns to
// its start with the program's reset.
TEST_F(FGrdTest, TheProgramResetGivesTheListWindowItsStartColumnsAndColours)
{
    Komponente<QAction>(FGrd, "Mn_Spaltenbreite")->trigger();
    Komponente<QAction>(FGrd, "MN__Rubrik_ein_aus")->trigger();
    // The focus comes before the colour switch, because the setting shows in the focused list:
    // with it at 1 that list has the ordinary colour and not the focus colour.
    Komponente<DatenGrid>(FGrd, "DBGridTitel")->setFocus();
    Komponente<QAction>(FGrd, "MN_Spaltenfarbe")->trigger();
    // These values must differ from the start values, or the checks after the reset would hold
    // without any reset.
    ASSERT_EQ(FGrd->Spalteneinstellungen().spaltenmodus, 3);
    ASSERT_EQ(FGrd->Spalteneinstellungen().spaltenfarbe, 1);
    ASSERT_EQ(Komponente<QAction>(FGrd, "MN__Rubrik_ein_aus")->text(), "| Rubrik ein |");
    ASSERT_EQ(Hintergrund(Komponente<DatenGrid>(FGrd, "DBGridTitel")), Farbe_von(Farbe_Liste));

    Programmzustand_zuruecksetzen();

    EXPECT_EQ(FGrd->Spalteneinstellungen().spaltenmodus, 2);
    EXPECT_EQ(FGrd->Spalteneinstellungen().spaltenfarbe, 0);
    // The settings are back already; this pass brings captions and widths into line with them, as
    // the colour reset further down does for the lists.
    FGrd->FGrd_Resizen();
    EXPECT_EQ(Komponente<QAction>(FGrd, "Mn_Spaltenbreite")->text(), "| Spalten-Modus: 2 |");
    EXPECT_EQ(Komponente<QAction>(FGrd, "MN__Rubrik_ein_aus")->text(), "| Rubrik aus |");
    EXPECT_GT(Komponente<QWidget>(FGrd, "Panel_Rechts")->width(), 0);
    FGrd->Grid_und_Memo_Farben_reset();
    // The title list still has the focus, so with the colour setting at 0 it gets the focus colour
    // again.
    EXPECT_EQ(Hintergrund(Komponente<DatenGrid>(FGrd, "DBGridTitel")), Farbe_von(Farbe_Liste_Fokus));
}

TEST_F(FGrdTest, StartRoutineCreatesFoldersFilesAndThePersonalDatabase)
{
    const QString demo = Datei_Demo_DB;
    Schema_anlegen(demo);
    {
        // The connection lives in a block of its own, so it is gone before the start routine opens
        // the same file.
        Verbindung v("demo");
        v.setDatabase(demo);
        v.Connect();
        // The first row gets an X1 that is a bare year, the second one a full date and time. The
        // two are treated differently, as the last query of this test shows.
        v.ExecuteDirect("UPDATE tText SET X1 = '2025' ");
        v.ExecuteDirect("INSERT INTO tText (rTitel, rText, X1) VALUES ('Zweiter', 'z', '20250101  10:00:00')");
    }
    Form_DB_Init->ZConn1->Disconnect();
    // Names text 2 as the last one shown, so the start has to find "Zweiter" and not simply stay
    // on the first row.
    const Testeinstellungen zuletzt([](Einstellungswerte& e) { e.Letzte_Text_ID = "2"; });
    // Hidden here, so that finding the window visible afterwards shows that the start routine
    // opened it.
    FGrd->hide();
    if (!F_Text)
        F_Text = new TF_Text; // creating the personal database shows a record

    FGrd->Erster_Start_n(demo);

    EXPECT_TRUE(QFile::exists(Pfad_Dt + "ZttDaten.reza"));
    EXPECT_EQ(Aktuelle_Datenbank, demo);
    EXPECT_TRUE(QDir(Pfad_Keywords).exists());
    for (const QString& d : {Pfad_Druck, Pfad_Daten_Links, Pfad_ImportExport})
        EXPECT_TRUE(QFile::exists(d + "Readme.txt")) << d.toStdString();
    QFile assoz(Datei_Assoz);
    ASSERT_TRUE(assoz.open(QIODevice::ReadOnly));
    // Empty parts are dropped, so a line break at the end of the file does not add to the count.
    const QStringList zeilen = QString::fromUtf8(assoz.readAll()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(zeilen.size(), 11);
    EXPECT_EQ(zeilen.value(0), "Reise , Fahrt, Abstecher,Ausflug ,Exkursion,Navi,");
    EXPECT_FALSE(Handbuch_aktuell);
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
    EXPECT_TRUE(FGrd->isVisible());
    EXPECT_TRUE(Komponente<DatenGrid>(FGrd, "DBGridGruppe_B")->isHidden());
    EXPECT_TRUE(Komponente<QTimer>(FGrd, "Timer_Aufruf_Zaehler_und_Historie")->isActive());
    EXPECT_FALSE(Erster_Start);
    // The order counts: the text is found first, then the keywords are loaded, and the full
    // display comes last.
    EXPECT_TRUE(Enthaelt({"Text_finden_ID(2,Melden)", "Schlagworte_laden_und_finden(", "Datensatz_anzeigen(Voll)"}));
    EXPECT_EQ(Form_DB_Init->QText->AsString("rTitel"), "Zweiter");
    Abfrage q(Form_DB_Init->ZConn1, "pruef");
    // The inner query sorts by id, so the joined string lists the rows in a known order.
    q.setSQL("SELECT group_concat(X1, '|') AS w FROM (SELECT X1 FROM tText ORDER BY rID)");
    q.Open();
    // The bare "2025" has become "0", while the full date and time is kept.
    EXPECT_EQ(q.AsString("w"), "0|20250101  10:00:00");
    EXPECT_EQ(Komponente<DatenGrid>(FGrd, "DBGridTitel")->model()->rowCount(), 2);
    EXPECT_EQ(FGrd->Startordner_Dateidialog(), "/home/");

    // The start left this timer running; firing later, it would count a call in the middle of
    // another test.
    Komponente<QTimer>(FGrd, "Timer_Aufruf_Zaehler_und_Historie")->stop();
    Programmzustand_zuruecksetzen();
    // Resetting the program also clears the start folder that the start routine had set to
    // "/home/".
    EXPECT_TRUE(FGrd->Startordner_Dateidialog().isEmpty());
}

// A database error in a button's or a key's operation ends that operation with
// one error naming it; the failed key is handled, and the window goes on.
TEST_F(FGrdTest, AFailingOperationShowsOneErrorNamingItAndTheWindowGoesOn)
{
    // Fails in two places: in the query behind a button and in the dispatcher that sees each key
    // first. Everything else is still logged.
    struct Scheitern : Aufruf_Protokoll {
        int Texte_neu_abfragen(Listenmodus, int, const QString&) override { throw DbFehler("database is locked"); }
        bool FormKeyDown(QKeyEvent*) override { throw DbFehler("disk I/O error"); }
    } scheitern;
    Listen_Aufrufe_setzen(&scheitern);
    FGrd->findChild<QPushButton*>("Bt_alle_Texte_wieder_anzeigen")->click();
    Komponente<DatenGrid>(FGrd, "DBGridTitel")->setFocus();
    scheitern.log.clear();
    QTest::keyPress(Komponente<DatenGrid>(FGrd, "DBGridTitel"), Qt::Key_Return);
    // Each message names its operation, the button's own or the general name for keys, and then
    // gives the database's text.
    EXPECT_EQ(dialoge.fehler(),
              (QStringList{"Bei \"Alle Titel zeigen\" ist ein Fehler aufgetreten:\n\ndatabase is locked",
                           "Bei \"Tastenbefehl\" ist ein Fehler aufgetreten:\n\ndisk I/O error"}));
    // Return would normally show the text. The empty log says that the key counts as handled after
    // the error and does not go on to the list.
    EXPECT_TRUE(scheitern.log.isEmpty()) << scheitern.log.join('|').toStdString();

    Listen_Aufrufe_setzen(&protokoll);
    protokoll.log.clear();
    QTest::keyPress(Komponente<DatenGrid>(FGrd, "DBGridTitel"), Qt::Key_Return);
    EXPECT_EQ(protokoll.log,
              (QStringList{QString("FormKeyDown(%1)").arg(Qt::Key_Return), "Datensatz_anzeigen(Teilweise)"}));
    // Still the two errors from before: the same key now runs as usual and reports nothing new.
    EXPECT_EQ(dialoge.fehler().size(), 2);
}
