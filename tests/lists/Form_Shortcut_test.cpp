// The two-letter command box: every code runs its operation and closes the
// box; other input is rejected or waits for the second letter.
#include "Listen_Fixture.h"

#include "datastore/Angezeigter_Text.h"
#include "lists/Form_Shortcut.h"
#include "lists/Form_Shortcut_Beispiel.h"
#include "lists/logik/Shortcut_Tabelle.h"
#include "platform/DatenGrid.h"
#include "platform/Farben.h"
#include "platform/Komponente.h"
#include "support/Test_Text_ID.h"
#include "texts/F_Text.h"
#include "texts/Form_Arbbla.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <optional>

namespace {

// Notes when the box is still open as an operation that asks runs.
class Shortcut_Protokoll final : public Aufruf_Protokoll {
public:
    // The base class logs its entry first, then Box() may add another behind it. The sz row in the
    // table below expects only the first, so the box must already be hidden when this call
    // arrives.
    void Schlagwort_zuordnen(const QString& id, const QString& sw, const QString& t, const QString& titel,
                             SW_Herkunft herkunft, Rueckfrage frage, Textschlagworte danach) override
    {
        Aufruf_Protokoll::Schlagwort_zuordnen(id, sw, t, titel, herkunft, frage, danach);
        Box();
    }
    void Rubrik_zuordnen(const QString& id, const QString& rubrik) override
    {
        Aufruf_Protokoll::Rubrik_zuordnen(id, rubrik);
        Box();
    }

private:
    void Box()
    {
        // An open box shows up as an extra log entry, so the plain comparison of the whole log
        // fails without a separate expectation.
        if (Form_Shortcut->isVisible())
            log << "Box offen";
    }
};

class ShortcutTest : public ListenTest {
protected:
    void SetUp() override
    {
        ListenTest::SetUp();
        Datenbank({
            {"Alpha", "", "", "0", "0", "0", "0", 0, "", "a"},
            {"Bravo", "", "", "0", "0", "0", "0", 0, "", "b"},
            {"charlie", "", "", "0", "0", "0", "0", 0, "", "c"},
        });
        Listen_Aufrufe_setzen(&rekorder);
        s = Form_Shortcut;
        Form_DB_Init->QText->setRecNo(1);
        gezeigt.emplace(Form_DB_Init->QText->AsString("rId"));
        oeffnen();
    }
    void TearDown() override
    {
        s->hide();
        Form_Shortcut_Beispiel->hide();
        ListenTest::TearDown();
    }
    // The window is shown and activated before the field asks for the focus, because a widget has
    // the focus only in the active window. The log is cleared last, so nothing recorded while
    // opening counts for the test.
    void oeffnen()
    {
        feld()->clear();
        s->show();
        QApplication::setActiveWindow(s);
        feld()->setFocus();
        rekorder.log.clear();
    }
    void eingeben(const QString& code)
    {
        // setText sends no key events, so the check is called directly with the same text.
        feld()->setText(code);
        s->Eingabe_checken(code);
    }
    // The box's real controls.
    QLineEdit* feld() const { return Komponente<QLineEdit>(s, "Ed_Screenshot"); }
    QLabel* hinweis() const { return Komponente<QLabel>(s, "Lb_ungueltig"); }

    Shortcut_Protokoll rekorder;
    TForm_Shortcut* s = nullptr;
    std::optional<Test_Text_ID> gezeigt;
};

} // namespace

// Each row opens the box afresh, enters one code and compares the complete log, so a call too
// many, a missing one or a wrong order fails.
TEST_F(ShortcutTest, EveryCodeRunsItsOperationAndClosesTheBox)
{
    Abfrage* text = Form_DB_Init->QText;
    const QString id = text->AsString("rId");
    const QString sw = Form_DB_Init->QSchlag->AsString("rSchlagw");
    const QString sw_id = Form_DB_Init->QSchlag->AsString("rId");
    const QString rubrik = Form_DB_Init->QRubrik->AsString("rRubrik");
    const QString rubrik_id = Form_DB_Init->QRubrik->AsString("rId");
    ASSERT_EQ(text->AsString("rTitel"), "Bravo");
    ASSERT_FALSE(sw.isEmpty());
    ASSERT_FALSE(rubrik.isEmpty());
    Komponente<QPlainTextEdit>(F_Text, "NMemoText")->setPlainText("eins zwei drei");
    QTextCursor c = Komponente<QPlainTextEdit>(F_Text, "NMemoText")->textCursor();
    // Position 6 lies between the z and the w of "zwei", which is why the ws row expects that
    // whole word and not a part of it.
    c.setPosition(6);
    Komponente<QPlainTextEdit>(F_Text, "NMemoText")->setTextCursor(c);

    // Rows with an empty log stand for codes that make no recorded call; they are still checked
    // for closing the box. For ta the order counts: the list is queried first, then the text is
    // found in it by id.
    const struct {
        const char* code;
        QStringList log;
    } faelle[] = {
        {"fh", {"Haupttext_Focus_geben"}},
        {"tt", {"Popup(PoM_Titel)"}},
        {"ss", {"Popup(PoM_Schlagw)"}},
        {"rr", {"Popup(PoM_Rubrik)"}},
        {"hh", {}},
        {"Muster", {}},
        {"ts", {"Texte_neu_abfragen(0,0,0)"}},
        {"ta", {"Texte_neu_abfragen(0,0,0)", "Text_finden_ID(" + id + ",Melden)"}},
        {"te", {"Texte_neu_abfragen(2,0,0)"}},
        {"tä", {"Texte_neu_abfragen(1,0,0)"}},
        {"tr", {"Texte_neu_abfragen(4,0,0)"}},
        {"tw", {"Texte_neu_abfragen(3,0,0)"}},
        {"tl", {"Texte_neu_abfragen(7,0,0)"}},
        {"ti", {"Texte_neu_abfragen(11,0,0)"}},
        {"th", {"Texte_neu_abfragen(6,0,0)"}},
        {"ty", {"PGP_Texte_auflisten", "Datensatz_anzeigen(Teilweise)"}},
        {"gg", {"Texte_neu_abfragen(11,0,0)", "Datensatz_anzeigen(Teilweise)"}},
        {"g+", {"Auswahl_merken"}},
        {"++", {"Text_merken"}},
        {"g-", {"Gemerkte_zuruecksetzen"}},
        {"kk", {"Haeufige_Suchworte_zeigen"}},
        {"bö", {"Arbeitsblatt_oeffnen_nn(" + id + ")"}},
        {"as", {"Assoziative_Suche_aufrufen"}},
        {"ws", {"Wortfragmentsuche(zwei)"}},
        {"sz", {"Schlagwort_zuordnen(" + sw_id + "," + sw + "," + id + ",Bravo,Schlagwortliste,Mit,Neu_zeigen)"}},
        {"sa", {"Schlagworte_laden_und_finden(" + sw + ")"}},
        {"rz", {"Rubrik_zuordnen(" + rubrik_id + "," + rubrik + ")"}},
        {"ra", {"Rubriken_laden_und_finden(" + rubrik + ")"}},
        {"ro", {}},
    };
    for (const auto& f : faelle) {
        const QString code = QString::fromUtf8(f.code);
        SCOPED_TRACE(f.code);
        oeffnen();
        // Goes back to Bravo for every row, since the expected entries were built from its id and
        // title and an earlier code may have moved the list.
        text->setRecNo(1);
        eingeben(code);
        EXPECT_EQ(rekorder.log, f.log);
        EXPECT_FALSE(s->isVisible());
        EXPECT_EQ(feld()->text(), code);
        EXPECT_EQ(hinweis()->text(), "");
        EXPECT_EQ(hinweis()->palette().color(QPalette::WindowText), Farbe(Farbe_Rot));
    }
    EXPECT_EQ(dialoge.meldungen(), QStringList({"File-Locking ab Version 6.x deaktiviert"}));
}

TEST_F(ShortcutTest, FocusCodesBringTheListWindowForwardWithTheListMarked)
{
    FGrd->show();
    const struct {
        const char* code;
        DatenGrid* liste;
    } faelle[] = {{"ft", Komponente<DatenGrid>(FGrd, "DBGridTitel")},
                  {"fs", Komponente<DatenGrid>(FGrd, "DBGridSchlagwort")},
                  {"fr", Komponente<DatenGrid>(FGrd, "DBGridRubrik")}};
    for (const auto& f : faelle) {
        oeffnen();
        eingeben(f.code);
        // hasFocus() is true only inside the active window, so the list window is activated before
        // the focus set by the code can be seen.
        QApplication::setActiveWindow(FGrd);
        EXPECT_TRUE(f.liste->hasFocus()) << f.code;
        EXPECT_EQ(f.liste->palette().color(QPalette::Base), Farbe(Farbe_Shortcut_Liste)) << f.code;
        EXPECT_EQ(f.liste->palette().color(QPalette::Text), Farbe(Farbe_Blau)) << f.code;
        EXPECT_FALSE(s->isVisible());
    }
    FGrd->hide();
}

// Length is judged in UTF-8 bytes: "t" is one byte and waits for more, while "ä" is a single
// letter but two bytes and is rejected at once. TS, "ts " and " ts" show that neither case nor
// spaces are evened out.
TEST_F(ShortcutTest, OtherInputIsRejectedFromTheSecondByteOn)
{
    const struct {
        const char* eingabe;
        bool abgelehnt;
    } faelle[] = {
        {"", false}, {"t", false}, {"xy", true}, {"ä", true}, {"TS", true}, {"ts ", true}, {" ts", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        oeffnen();
        eingeben(QString::fromUtf8(f.eingabe));
        EXPECT_TRUE(rekorder.log.isEmpty());
        EXPECT_TRUE(s->isVisible());
        EXPECT_EQ(feld()->text(), f.abgelehnt ? QString() : QString::fromUtf8(f.eingabe));
        EXPECT_EQ(hinweis()->text(), f.abgelehnt ? "kein gültiger Shortcut!" : "");
        EXPECT_EQ(hinweis()->palette().color(QPalette::WindowText), Farbe(Farbe_Rot));
        EXPECT_TRUE(feld()->hasFocus());
    }
}

// Field and argument hold different texts, once in each direction; in both cases the argument
// alone decides whether the box runs or waits.
TEST_F(ShortcutTest, TheCheckTakesTheInputItIsGivenNotTheEditsText)
{
    feld()->setText("t");
    s->Eingabe_checken("fh");
    EXPECT_EQ(rekorder.log, QStringList({"Haupttext_Focus_geben"}));
    EXPECT_FALSE(s->isVisible());

    oeffnen();
    feld()->setText("fh");
    s->Eingabe_checken("t");
    EXPECT_TRUE(rekorder.log.isEmpty());
    EXPECT_TRUE(s->isVisible());
}

TEST_F(ShortcutTest, OpeningAtAPlaceBringsTheBoxBackEmptyAndPuttingItAsideParksIt)
{
    s->hide();
    feld()->setText("x");
    s->Oeffnen_bei(QPoint(100, 120));
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(feld()->text(), "");
    // The distance is the sum of the x and y offsets: a box at (103, 124) is 3 + 4 = 7 away and
    // passes, one at (105, 124) is 9 away and fails.
    EXPECT_LE((s->pos() - QPoint(100, 120)).manhattanLength(), 8);

    feld()->setText("x");
    s->showMinimized();
    s->Oeffnen_bei(QPoint(100, 120));
    EXPECT_TRUE(s->isVisible());
    // Qt counts a minimized window as visible, so isVisible() alone would not show that the box
    // was restored.
    EXPECT_FALSE(s->isMinimized());
    EXPECT_EQ(feld()->text(), "");

    s->Beiseite_legen();
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(s->y(), 5000);
}

TEST_F(ShortcutTest, TypedLettersAreCheckedAsTheyAreReleasedAndEscCloses)
{
    // keyClick sends press and release. After T the box waits with one letter; the release of A
    // completes "ta". value(0) gives an empty string for an empty log instead of reading past its
    // end.
    QTest::keyClick(feld(), Qt::Key_T);
    EXPECT_TRUE(s->isVisible());
    EXPECT_TRUE(rekorder.log.isEmpty());
    QTest::keyClick(feld(), Qt::Key_A);
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(rekorder.log.value(0), "Texte_neu_abfragen(0,0,0)");

    oeffnen();
    QTest::keyClick(feld(), Qt::Key_G);
    QTest::keyClick(feld(), Qt::Key_Escape);
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(hinweis()->text(), "");
    EXPECT_TRUE(rekorder.log.isEmpty());
}

TEST_F(ShortcutTest, ClickingAWordOfTheListChecksIt)
{
    QPlainTextEdit* m = Komponente<QPlainTextEdit>(s, "Mm_Shortcut");
    // Finds the row by its exact text, puts the caret at the column and sends a button release
    // there. The event goes to the viewport, because cursorRect() is relative to it. The row's
    // index serves as block number, so the memo must show the list line by line.
    auto klicken = [&](const QString& zeile, int spalte) {
        const QTextBlock b = m->document()->findBlockByNumber(int(Shortcut_Liste_Zeilen().indexOf(zeile)));
        QTextCursor c(b);
        c.setPosition(b.position() + spalte);
        m->setTextCursor(c);
        const QPointF p = m->cursorRect().center();
        QMouseEvent los(QEvent::MouseButtonRelease, p, m->viewport()->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
        QApplication::sendEvent(m->viewport(), &los);
    };
    klicken(" fh    Haupttextfeld fokussieren", 2);
    EXPECT_EQ(rekorder.log, QStringList({"Haupttext_Focus_geben"}));
    EXPECT_FALSE(s->isVisible());

    oeffnen();
    // Column 2 lies between f and h, so the word read there is the code. Column 9 lies inside
    // "Haupttextfeld", which starts at column 7 and is no code.
    klicken(" fh    Haupttextfeld fokussieren", 9);
    EXPECT_TRUE(rekorder.log.isEmpty());
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(hinweis()->text(), "kein gültiger Shortcut!");
}

// sz is listed twice because it needs a current keyword and a current text: either list being
// empty stops it, with that list's own message.
TEST_F(ShortcutTest, CodesThatReadTheRowOfAnEmptyListOnlySaySo)
{
    const struct {
        const char* code;
        Abfrage* liste;
        const char* meldung;
    } faelle[] = {
        {"sz", Form_DB_Init->QSchlag, "Die Schlagwortliste ist leer!"},
        {"sa", Form_DB_Init->QSchlag, "Die Schlagwortliste ist leer!"},
        {"rz", Form_DB_Init->QRubrik, "Die Rubrikenliste ist leer!"},
        {"ra", Form_DB_Init->QRubrik, "Die Rubrikenliste ist leer!"},
        {"bö", Form_DB_Init->QText, "Die Titelliste ist leer!"},
        {"sz", Form_DB_Init->QText, "Die Titelliste ist leer!"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.code);
        const QString sql = f.liste->SQL();
        f.liste->Close();
        // A WHERE must stand before ORDER BY, so the sorting is cut off and a condition that is
        // never true is added. This works only for queries without a WHERE of their own; without
        // ORDER BY, indexOf gives -1 and left(-1) returns the whole text.
        f.liste->setSQL(sql.left(sql.indexOf("ORDER BY", 0, Qt::CaseInsensitive)).trimmed() + " WHERE 0 = 1");
        f.liste->Open();
        ASSERT_EQ(f.liste->RecordCount(), 0);
        oeffnen();
        eingeben(QString::fromUtf8(f.code));
        EXPECT_TRUE(rekorder.log.isEmpty());
        EXPECT_FALSE(s->isVisible());
        EXPECT_EQ(Komponente<QLabel>(FGrd, "LbWarnung")->text(), " " + QString::fromUtf8(f.meldung) + " ");
        f.liste->Close();
        // The stored query goes back in, since the last row needs the keyword list filled again to
        // get as far as the empty title list.
        f.liste->setSQL(sql);
        f.liste->Open();
    }
}

TEST_F(ShortcutTest, TheExamplesWindowReplacesTheBoxAndClosesWithItsButton)
{
    Komponente<QPushButton>(s, "Bt_Anwendungsbeispiel")->click();
    EXPECT_FALSE(s->isVisible());
    ASSERT_TRUE(Form_Shortcut_Beispiel->isVisible());
    const int breite = QGuiApplication::primaryScreen()->size().width();
    // The place depends on the width of Form_Arbbla, not of the examples window: with a screen
    // 1920 wide and a Form_Arbbla 800 wide, x is 1920 - 800 - 30 = 1090.
    EXPECT_EQ(Form_Shortcut_Beispiel->pos(), QPoint(breite - Form_Arbbla->width() - 30, 20));
    const QString beispiele = Komponente<QPlainTextEdit>(Form_Shortcut_Beispiel, "Memo1")->toPlainText();
    EXPECT_TRUE(beispiele.startsWith(
        " Viele Funktionen in \"Zettora\" lassen sich sehr einfach und besonders schnell mit der Tastatur \n"));
    Komponente<QPushButton>(Form_Shortcut_Beispiel, "Bt_Shortcut_Erklaerung_schliessen")->click();
    EXPECT_FALSE(Form_Shortcut_Beispiel->isVisible());
}
