// The text window's own functions: the word pick and its popup, links, the
// fragment search, hover texts, list shortcuts, buttons, keys and the body
// click that counts a call.
#include "Textfenster_Fixture.h"

#include "datastore/Angezeigter_Text.h"
#include "lists/Form_Haeufige_Suchworte.h"
#include "lists/Form_Shortcut.h"
#include "platform/DatenGrid.h"
#include "platform/Desktop.h"
#include "platform/Farben.h"
#include "platform/Komponente.h"
#include "support/Doppelklick.h"
#include "support/Qt_Meldungen.h"
#include "texts/ZttUnitdb4a.h"

#include <QApplication>
#include <QClipboard>
#include <QEnterEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>

namespace {

// Writes to the database past the window. The open title query keeps its old row until it is
// refreshed, and the statement also lands in the fixture's list of recorded statements.
void setzen(const QString& sql) { Form_DB_Init->ZConn1->ExecuteDirect(sql); }

// textCursor() hands out a copy, so the moved cursor has to be set again to take effect. Positions
// count from 0, and an existing selection is dropped.
void Caret(QPlainTextEdit* m, int p)
{
    QTextCursor c = m->textCursor();
    c.setPosition(p);
    m->setTextCursor(c);
}

// The event goes straight to the widget and is handled before the call returns, so the effect can
// be checked on the next line without moving a real pointer.
void Maus_rein(QWidget* w)
{
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(w, &e);
}

void Maus_raus(QWidget* w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

// While an object of this class lives, nothing is opened on the desktop: each target is noted in
// order and reported as opened.
class Desktop_Rekorder {
public:
    Desktop_Rekorder()
    {
        // The opener holds a pointer to this object, so the object must stay where it is until its
        // destructor has removed the opener.
        Desktop_Oeffner_setzen([this](const QString& z) {
            ziele << z;
            return true;
        });
    }
    ~Desktop_Rekorder() { Desktop_Oeffner_setzen({}); }
    QStringList ziele;
};

// A desktop without a handler for the file.
class Desktop_ohne_Betrachter {
public:
    Desktop_ohne_Betrachter()
    {
        // The false result tells the caller that nothing could be opened, which is what leads to
        // the error message.
        Desktop_Oeffner_setzen([](const QString&) { return false; });
    }
    ~Desktop_ohne_Betrachter() { Desktop_Oeffner_setzen({}); }
};

} // namespace

TEST_F(TextfensterTest, ABodyClickCountsTheCallAtOnceAndStopsTheTimer)
{
    // Showing text 2 in SetUp has started the timer. Without this check the last look at the timer
    // would prove nothing.
    ASSERT_TRUE(Komponente<QTimer>(liste, "Timer_Aufruf_Zaehler_und_Historie")->isActive());
    // A text edit receives its mouse events through its viewport, so the click has to go there.
    QTest::mouseClick(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->viewport(), Qt::LeftButton);
    // The fixture creates each text with a count of 3, so one call makes 4.
    EXPECT_EQ(spalte("Z1", "2"), "4");
    EXPECT_EQ(spalte("X1", "2"), "20260304  05:06:07");
    EXPECT_EQ(Komponente<QLabel>(F_Text, "LB_X2_Haeufigkeit")->text(), "4");
    EXPECT_FALSE(Komponente<QTimer>(liste, "Timer_Aufruf_Zaehler_und_Historie")->isActive());
    // The neighbouring text keeps its 3: only the shown text is counted.
    EXPECT_EQ(spalte("Z1", "3"), "3");
}

TEST_F(TextfensterTest, TabPicksTheWordAndStoresOnlyAChangedText)
{
    // Tab is typed in the body of the active text window.
    Textfenster_aktivieren();
    Komponente<QPlainTextEdit>(F_Text, "NMemoText")->setFocus();
    // Changed behind the window's back: an unchanged text is not written over.
    setzen("UPDATE tText SET rTitel = 'anders' WHERE rID = 2");
    // Position 3 lies inside "Erster", which covers 0 to 6. The pick takes the whole word around
    // the caret.
    Caret(Komponente<QPlainTextEdit>(F_Text, "NMemoText"), 3);
    QTest::keyClick(Komponente<QPlainTextEdit>(F_Text, "NMemoText"), Qt::Key_Tab);
    EXPECT_EQ(spalte("rTitel", "2"), "anders");
    EXPECT_EQ(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->toPlainText(), "Erster Text"); // the key was consumed
    EXPECT_EQ(Komponente<QAction>(F_Text, "MN_Mousepopup")->text(), "Ihre Anwahl:  Erster");
    // The picked word is no link, so there is nothing to open.
    EXPECT_FALSE(Komponente<QAction>(F_Text, "MN_URL_Datei_oeffnen")->isEnabled());
    EXPECT_EQ(F_Text->Gewaehltes_Wort(), "Erster");
    // The word also goes into the first search field of the list window, and the fragment search
    // takes over the caret position.
    EXPECT_EQ(Komponente<QLineEdit>(liste, "EdSuch1_n")->text(), "Erster");
    EXPECT_EQ(F_Text->Wortsuche_Position(), 3);
    EXPECT_TRUE(Komponente<QMenu>(F_Text, "Pop_Mouseup")->isVisible());
    Komponente<QMenu>(F_Text, "Pop_Mouseup")->hide();

    // A changed text is stored before the menu opens; the menu takes the
    // keyboard, and the body's focus change finds nothing left to store.
    Komponente<QPlainTextEdit>(F_Text, "NMemoText")->setFocus();
    Komponente<QPlainTextEdit>(F_Text, "NMemoText")->setPlainText("Neuer Text");
    // In "Neuer Text" the second word starts at 6, so 7 lies within "Text".
    Caret(Komponente<QPlainTextEdit>(F_Text, "NMemoText"), 7);
    // Only statements from this second pick are to be counted.
    anweisungen.clear();
    QTest::keyClick(Komponente<QPlainTextEdit>(F_Text, "NMemoText"), Qt::Key_Tab);
    EXPECT_EQ(spalte("rText", "2"), "Neuer Text");
    // Exactly one update: the pick stores the text, and the loss of focus to the menu must not
    // store it a second time.
    EXPECT_EQ(textupdates().size(), 1);
    EXPECT_EQ(F_Text->Gewaehltes_Wort(), "Text");
    Komponente<QMenu>(F_Text, "Pop_Mouseup")->hide();
}

TEST_F(TextfensterTest, APickInTheHintActsOnItsWordAndItsRebasedLink)
{
    Desktop_Rekorder desktop;
    Komponente<QPlainTextEdit>(F_Text, "NMemoHinweis")->setPlainText("Bild /media/alt/Zettora_Daten/U/b.jpg");
    // Position 10 lies in "media" (6 to 11). The word ends at the slashes, while the link is the
    // whole path around the caret.
    Caret(Komponente<QPlainTextEdit>(F_Text, "NMemoHinweis"), 10);
    QTest::keyClick(Komponente<QPlainTextEdit>(F_Text, "NMemoHinweis"), Qt::Key_Tab);
    Komponente<QMenu>(F_Text, "Pop_Mouseup")->hide();
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen().first().startsWith("Die aufgerufene Datei befindet sich im \"Spezial\"-Ordner"));
    // The part before "Zettora_Daten" is replaced by the program folder: "/media/alt/" goes,
    // "Zettora_Daten/U/b.jpg" stays. The message above tells the user about this.
    EXPECT_EQ(Komponente<QAction>(F_Text, "MN_Mousepopup")->text(),
              "Ihre Anwahl:  media\n   URL:  " + Programmordner + "Zettora_Daten/U/b.jpg");
    EXPECT_TRUE(Komponente<QAction>(F_Text, "MN_URL_Datei_oeffnen")->isEnabled());

    // The entry opens the rebased path, not the one written in the hint.
    Komponente<QAction>(F_Text, "MN_URL_Datei_oeffnen")->trigger();
    EXPECT_EQ(desktop.ziele, QStringList{Programmordner + "Zettora_Daten/U/b.jpg"});
    // The clipboard and the fragment search take only the word, not the link.
    Komponente<QAction>(F_Text, "MN_Wort_in_Zwischenspeicher")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "media");
    Komponente<QAction>(F_Text, "MN_Wortfragm_Suche")->trigger();
    EXPECT_EQ(Komponente<QLineEdit>(F_Text, "Ed_Wort_suchen")->text(), "media");
    // Visibility is asked relative to the text window, so the check also holds when the window
    // itself is not on screen.
    EXPECT_TRUE(Komponente<Tafel>(F_Text, "Pn_Wortsuche")->isVisibleTo(F_Text));
}

TEST_F(TextfensterTest, FragmentSearchStepsThroughTheHitsAndStartsAgain)
{
    // The first hit covers 0 to 3 and the second 8 to 11, because the search ignores case, also
    // for the umlaut.
    Komponente<QPlainTextEdit>(F_Text, "NMemoText")->setPlainText("Bär und bär");
    F_Text->Wortfragmentsuche("bär");
    EXPECT_TRUE(Komponente<Tafel>(F_Text, "Pn_Wortsuche")->isVisibleTo(F_Text));
    EXPECT_EQ(Komponente<Tafel>(F_Text, "Pn_Wortsuche")->pos(), QPoint(0, 0));
    const struct {
        int anfang, ende;
        // The message count is the running total. The third click finds nothing after position 11
        // and reports it; the fourth starts at the top again and adds no message.
        int meldungen;
    } schritte[] = {{0, 3, 0}, {8, 11, 0}, {-1, -1, 1}, {0, 3, 1}};
    for (const auto& s : schritte) {
        Komponente<QPushButton>(F_Text, "Bt_Wort__suchen")->click();
        EXPECT_EQ(dialoge.meldungen().size(), s.meldungen);
        // A start of -1 marks the step without a hit, where the selection is not checked.
        if (s.anfang >= 0) {
            EXPECT_EQ(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->textCursor().selectionStart(), s.anfang);
            EXPECT_EQ(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->textCursor().selectionEnd(), s.ende);
        }
    }
    EXPECT_EQ(dialoge.meldungen().value(0), "Wort nicht gefunden!\n(Die Suche begann ab der Cursorposition!))");
    // Ending the search empties the field as well as hiding the panel.
    Komponente<QPushButton>(F_Text, "Bt_Wort__suchen_Ende")->click();
    EXPECT_TRUE(Komponente<QLineEdit>(F_Text, "Ed_Wort_suchen")->text().isEmpty());
    EXPECT_FALSE(Komponente<Tafel>(F_Text, "Pn_Wortsuche")->isVisibleTo(F_Text));
}

// Ctrl+F in the body, a word typed into the search field, Return: the hit is
// selected in the body, also behind a letter that is longer in lower case,
// and no cursor position lies outside the text.
TEST_F(TextfensterTest, FragmentSearchSelectsTheHitBehindALetterLongerInLowerCase)
{
    // Collects Qt's own messages during the test. Qt warns about a cursor position outside the
    // text instead of failing, so the last check has to look for that warning.
    const Qt_Meldungen qt;
    const QString text = QString::fromUtf8("Reise nach İstanbul und Kiel");
    const struct {
        const char* wort;
        int anfang;
        const char* markiert;
    } faelle[] = {{"und", 20, "und"}, {"kiel", 24, "Kiel"}};
    setzen("UPDATE tText SET rText = '" + text + "' WHERE rID = 2");
    // The change went past the window's query, which has to read the row again before the text can
    // be displayed.
    Form_DB_Init->QText->Refresh();
    Textfenster_aktivieren();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wort);
        // A full display: the search starts at the top again.
        Datensatz_anzeigen(Anzeige::Voll);
        ASSERT_EQ(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->toPlainText(), text);
        // 1 is the search position at the top of the text. Without the reset, the second word
        // would be searched from where the first was found.
        ASSERT_EQ(F_Text->Wortsuche_Position(), 1);
        Komponente<QPlainTextEdit>(F_Text, "NMemoText")->setFocus();
        Caret(Komponente<QPlainTextEdit>(F_Text, "NMemoText"), 0);
        QTest::keyClick(Komponente<QPlainTextEdit>(F_Text, "NMemoText"), Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(Komponente<Tafel>(F_Text, "Pn_Wortsuche")->isVisibleTo(F_Text));
        // The word of the previous round may still be in the field; selected, it is replaced by
        // the typing.
        Komponente<QLineEdit>(F_Text, "Ed_Wort_suchen")->selectAll();
        QTest::keyClicks(Komponente<QLineEdit>(F_Text, "Ed_Wort_suchen"), f.wort);
        QTest::keyClick(Komponente<QLineEdit>(F_Text, "Ed_Wort_suchen"), Qt::Key_Return);
        EXPECT_EQ(dialoge.meldungen(), QStringList());
        EXPECT_EQ(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->textCursor().selectionStart(), f.anfang);
        // The selection has the spelling of the body: "kiel" was typed, "Kiel" is marked.
        EXPECT_EQ(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->textCursor().selectedText(),
                  QString::fromUtf8(f.markiert));
    }
    EXPECT_EQ(qt.texte.filter("QTextCursor"), QStringList());
}

// Alt+Y in the body gives the command box the keyboard, also when the box is
// still open behind the text window or was minimised with the program: the
// code typed next reaches the box, not the body.
TEST_F(TextfensterTest, AltYGivesTheCommandBoxTheKeyboardEveryTime)
{
    TForm_Shortcut* box = Form_Shortcut;
    // Each case has a step that brings the command box into the named state before Alt+Y is
    // pressed.
    const struct {
        const char* fall;
        std::function<void()> vorher;
    } faelle[] = {
        {"closed", [box] { box->hide(); }},
        {"open after an invalid code",
         [box] {
             // An invalid code leaves the box open, which gives the state this case needs.
             QTest::keyClicks(Komponente<QLineEdit>(box, "Ed_Screenshot"), "xy");
             // A failed ASSERT leaves only this lambda, not the test. It also needs a function
             // without a result, which the void type of the field provides.
             ASSERT_TRUE(box->isVisible());
         }},
        {"minimised by Esc",
         [] {
             F_Text->Haupttext_Focus_geben();
             ASSERT_TRUE(QTest::qWaitFor(
                 [] { return QApplication::focusWidget() == Komponente<QPlainTextEdit>(F_Text, "NMemoText"); }, 1000));
             QTest::keyClick(Komponente<QPlainTextEdit>(F_Text, "NMemoText"), Qt::Key_Escape);
             ASSERT_TRUE(F_Text->isMinimized());
             // Only the text window is brought back; the box stays as Esc left it.
             F_Text->showNormal();
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        box->hide();
        Textfenster_aktivieren();
        F_Text->Haupttext_Focus_geben();
        // The two other cases need the box open first. The comparison goes through std::string
        // because two plain character pointers would be compared by address.
        if (f.fall != std::string("closed")) {
            F_Text->Mache_Shortcut_visible();
            ASSERT_TRUE(QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }, 1000));
        }
        f.vorher();
        // The box is now behind or hidden, and the body has the keyboard, as for a user who went
        // on writing.
        Textfenster_aktivieren();
        Komponente<QPlainTextEdit>(F_Text, "NMemoText")->setFocus();
        const QString text = Komponente<QPlainTextEdit>(F_Text, "NMemoText")->toPlainText();

        QTest::keyClick(Komponente<QPlainTextEdit>(F_Text, "NMemoText"), Qt::Key_Y, Qt::AltModifier);
        EXPECT_FALSE(box->isMinimized());
        // Activation can arrive later through the event loop, so the test waits for up to a
        // second.
        EXPECT_TRUE(QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }, 1000));
        EXPECT_EQ(QApplication::focusWidget(), Komponente<QLineEdit>(box, "Ed_Screenshot"));
        // The letters go to whichever widget really has the focus. If the body had kept it, "ts"
        // would appear there and the comparison of the text below would fail. No focus at all
        // would mean a null pointer, hence the condition.
        if (QApplication::focusWidget())
            QTest::keyClicks(QApplication::focusWidget(), "ts");
        EXPECT_FALSE(box->isVisible()); // the code ran
        EXPECT_EQ(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->toPlainText(), text);
    }
    F_Text->hide();
}

// F1, the "Hilfe" button and the menu entry all say so when the handbook
// cannot be opened.
TEST_F(TextfensterTest, AHandbookThatCannotBeOpenedIsReportedOnEveryPath)
{
    // It has to be in place before the first path is tried and stays until the end of the test, so
    // all three attempts meet the same failure.
    Desktop_ohne_Betrachter desktop;
    Textfenster_aktivieren();
    Komponente<QPlainTextEdit>(F_Text, "NMemoText")->setFocus();
    QTest::keyClick(Komponente<QPlainTextEdit>(F_Text, "NMemoText"), Qt::Key_F1);
    QTest::mouseClick(Komponente<QPushButton>(F_Text, "BT__HIlfe"), Qt::LeftButton);
    Komponente<QAction>(liste, "MI_ReadMe1")->trigger();
    const QString meldung = "Das Handbuch konnte nicht geöffnet werden:\n" + Programmordner + "REZA_Handbuch.pdf";
    // Comparing the whole list also shows that each path reports exactly once.
    EXPECT_EQ(dialoge.fehler(), QStringList({meldung, meldung, meldung}));
    F_Text->hide();
}

// Hot keys work whichever control of the text window has the focus.
TEST_F(TextfensterTest, HotKeysWorkFromEveryControlOfTheWindow)
{
    Textfenster_aktivieren();
    const struct {
        QWidget* feld;
        Qt::Key taste;
        Qt::KeyboardModifiers mod;
        // Tells by a visible effect whether the key worked: F6 opens a window, Alt+T colours the
        // title list.
        std::function<bool()> gewirkt;
    } faelle[] = {
        {Komponente<QLineEdit>(F_Text, "Ed_Rubrik"), Qt::Key_F6, Qt::NoModifier,
         [] { return ZttUnitdb4a->isVisible(); }},
        {Komponente<QPushButton>(F_Text, "BtNeuerTextA1"), Qt::Key_T, Qt::AltModifier,
         [this] {
             return Komponente<DatenGrid>(liste, "DBGridTitel")->palette().color(QPalette::Base)
                    == Farbe(Farbe_Liste_per_Taste);
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.feld->objectName().toStdString());
        // Both effects are undone before each round, so a leftover from the previous one cannot
        // pass as success.
        ZttUnitdb4a->hide();
        Hintergrund_setzen(Komponente<DatenGrid>(liste, "DBGridTitel"), Farbe_Weiss);
        Textfenster_aktivieren();
        f.feld->setFocus();
        // A widget gets the application's focus only in the active window. If that failed, the key
        // would not test this control.
        ASSERT_EQ(QApplication::focusWidget(), f.feld);
        QTest::keyClick(f.feld, f.taste, f.mod);
        EXPECT_TRUE(f.gewirkt());
    }
    ZttUnitdb4a->hide();
    F_Text->hide();
}

TEST_F(TextfensterTest, KeysMoveTheFocusBetweenTheFields)
{
    F_Text->show();
    // The fields lie in the order title, body, hint. Where the start and the target are the same,
    // the key must leave the focus alone, as with Ctrl+Down in the hint, the lowest field.
    const struct {
        QWidget* von;
        Qt::Key taste;
        Qt::KeyboardModifiers mod;
        QWidget* nach;
    } faelle[] = {
        {Komponente<QPlainTextEdit>(F_Text, "NMemoText"), Qt::Key_Down, Qt::ControlModifier,
         Komponente<QPlainTextEdit>(F_Text, "NMemoHinweis")},
        {Komponente<QPlainTextEdit>(F_Text, "NMemoText"), Qt::Key_Up, Qt::AltModifier | Qt::ShiftModifier,
         Komponente<QLineEdit>(F_Text, "NEditTitel")},
        {Komponente<QPlainTextEdit>(F_Text, "NMemoText"), Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier,
         Komponente<QPlainTextEdit>(F_Text, "NMemoText")},
        {Komponente<QLineEdit>(F_Text, "NEditTitel"), Qt::Key_Down, Qt::AltModifier,
         Komponente<QPlainTextEdit>(F_Text, "NMemoText")},
        {Komponente<QPlainTextEdit>(F_Text, "NMemoHinweis"), Qt::Key_Up, Qt::ControlModifier,
         Komponente<QPlainTextEdit>(F_Text, "NMemoText")},
        {Komponente<QPlainTextEdit>(F_Text, "NMemoHinweis"), Qt::Key_Down, Qt::ControlModifier,
         Komponente<QPlainTextEdit>(F_Text, "NMemoHinweis")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.von->objectName().toStdString() + " -> " + f.nach->objectName().toStdString());
        f.von->setFocus();
        QTest::keyClick(f.von, f.taste, f.mod);
        // The window's own focus widget is asked, which is also known when the window is not the
        // active one.
        EXPECT_EQ(F_Text->focusWidget(), f.nach);
    }
    // The title is "Alpha", so 5 is its end: the jump to the title puts the cursor behind the last
    // letter.
    EXPECT_EQ(Komponente<QLineEdit>(F_Text, "NEditTitel")->cursorPosition(), 5);
    // To the body from the title or the hint is a full display.
    const int anzeigen = F_Text->Aufrufzaehler();
    Komponente<QLineEdit>(F_Text, "NEditTitel")->setFocus();
    QTest::keyClick(Komponente<QLineEdit>(F_Text, "NEditTitel"), Qt::Key_Down, Qt::ControlModifier);
    // Exactly one more display; the move must not trigger a second one.
    EXPECT_EQ(F_Text->Aufrufzaehler(), anzeigen + 1);
    EXPECT_EQ(F_Text->windowTitle(), "Zettora:   Textfeld");
    F_Text->hide();
}

TEST_F(TextfensterTest, HoverTextsComeAndGoInTheStatusLine)
{
    uhr_fest.gewartet = 0; // only the wait of this hover
    Maus_rein(Komponente<QPushButton>(F_Text, "Bt_PinMe"));
    EXPECT_EQ(Komponente<QLineEdit>(F_Text, "Ed_Maus_Hinweis")->text(),
              "[Linksklick]: Aktueller Text erscheint ganz oben bei alphabetischer Sortierung  [Rechtsklick]: Im "
              "Titel voran gestellte Zeichen");
    // The wait is noted by the fixed clock, so the test can check it without depending on real
    // time.
    EXPECT_EQ(uhr_fest.gewartet, 20);
    Maus_raus(Komponente<QPushButton>(F_Text, "Bt_PinMe"));
    // Leaving the button does not empty the line but brings back the path of the open database.
    EXPECT_EQ(Komponente<QLineEdit>(F_Text, "Ed_Maus_Hinweis")->text(), "Pfad zur DB: " + Aktuelle_Datenbank);
    EXPECT_EQ(Komponente<QLineEdit>(F_Text, "Ed_Maus_Hinweis")->palette().color(QPalette::Base), Farbe(Farbe_Silber));

    // A hover text longer than the line (as wide as in the narrowest window)
    // shows its beginning.
    QLineEdit* zeile = Komponente<QLineEdit>(F_Text, "Ed_Maus_Hinweis");
    const QRect vorher = zeile->geometry();
    zeile->resize(522, zeile->height());
    Maus_rein(Komponente<QPlainTextEdit>(F_Text, "NMemoText"));
    EXPECT_TRUE(zeile->text().startsWith("[Doppelklick]: Wortsuche in der DB"));
    // The text must really be wider than the line, otherwise its beginning would be visible in any
    // case.
    ASSERT_GT(zeile->fontMetrics().horizontalAdvance(zeile->text()), zeile->width());
    // A line edit works out its horizontal scrolling while painting, so it is painted once before
    // the cursor rectangle is read.
    zeile->grab();
    // A cursor close to the left edge means that the line shows its beginning. After a plain
    // setText the cursor would stand at the end.
    EXPECT_LT(zeile->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 10);
    // The window outlives this test, so the line gets its old size back.
    zeile->setGeometry(vorher);

    // A foreign title makes it visible that entering the hint field sets the window title again.
    F_Text->setWindowTitle("x");
    Maus_rein(Komponente<QPlainTextEdit>(F_Text, "NMemoHinweis"));
    EXPECT_TRUE(Komponente<QLineEdit>(F_Text, "Ed_Maus_Hinweis")->text().startsWith("Platz für zusätzliche Hinweise"));
    EXPECT_EQ(F_Text->windowTitle(), "Zettora:   Textfeld");
    EXPECT_FALSE(Komponente<Tafel>(F_Text, "Pn_Text_Buttons")->isHidden());
}

TEST_F(TextfensterTest, ListShortcutsAndButtons)
{
    // The fixture sets T2 and T3 to '0', which puts a text in neither list. A value in T3 lists
    // Beta among the important texts, one in T2 lists Gamma among the recalls.
    setzen("UPDATE tText SET T3 = '2026010110:00:00' WHERE rID = 3");
    setzen("UPDATE tText SET T2 = '20260401' WHERE rID = 4");
    Maus_rein(Komponente<Tafel>(F_Text, "Pn_Schlagwort_Anwahl_MOuse_control"));
    EXPECT_TRUE(Komponente<QMenu>(F_Text, "Pop_Textfeld")->isVisible());
    // An open popup would catch the clicks that follow.
    Komponente<QMenu>(F_Text, "Pop_Textfeld")->hide();
    const struct {
        QAction* eintrag;
        QStringList titel;
    } faelle[] = {
        {Komponente<QAction>(F_Text, "MN__wichtige_Texte"), {"Beta"}},
        {Komponente<QAction>(F_Text, "MN_Termine_Recalls"), {"Gamma"}},
        {Komponente<QAction>(F_Text, "MN__Alle_Texte_zeigen"), {"Alpha", "Beta", "Default-Eintrag", "Gamma"}},
    };
    // The entries run one after another on the same query. The last one shows that the narrowed
    // list becomes complete again, including the default text.
    for (const auto& f : faelle) {
        f.eintrag->trigger();
        QStringList titel;
        for (int i = 0; i < Form_DB_Init->QText->RecordCount(); ++i)
            titel << Form_DB_Init->QText->Wert(i, "rTitel").toString();
        EXPECT_EQ(titel, f.titel) << f.eintrag->objectName().toStdString();
    }

    // A click on the mark or recall field lists those texts.
    QTest::mouseClick(Komponente<QLineEdit>(F_Text, "Ed_Recall"), Qt::LeftButton);
    EXPECT_EQ(Form_DB_Init->QText->RecordCount(), 1);
    EXPECT_EQ(Form_DB_Init->QText->AsString("rTitel"), "Gamma");
    QTest::mouseClick(Komponente<QLineEdit>(F_Text, "Ed_Marker"), Qt::LeftButton);
    EXPECT_EQ(Form_DB_Init->QText->AsString("rTitel"), "Beta");

    Desktop_Rekorder desktop;
    Komponente<QLineEdit>(F_Text, "Ed_Bild_Link")->setText("  http://a.example  ");
    Komponente<QPushButton>(F_Text, "Bt_Link_oeffnen")->click();
    Komponente<QPushButton>(F_Text, "BT__HIlfe")->click();
    // The link reaches the desktop with its surrounding blanks, just as it stands in the field.
    EXPECT_EQ(desktop.ziele, QStringList({"  http://a.example  ", Programmordner + "REZA_Handbuch.pdf"}));

    F_Text->Swapfarbe_aktivieren(1);
    EXPECT_EQ(Komponente<Tafel>(F_Text, "Pn__Bild_Link_oeffnen")->palette().color(QPalette::Window), Farbe(Farbe_Rot));
    // 0 brings back the normal colour, which also leaves the shared window as it was.
    F_Text->Swapfarbe_aktivieren(0);
    EXPECT_EQ(Komponente<Tafel>(F_Text, "Pn__Bild_Link_oeffnen")->palette().color(QPalette::Window),
              Farbe(Farbe_Bild_Link));
}

TEST_F(TextfensterTest, TheSearchWordEntryShowsTheWordWindowEmptyOnItsFirstSheet)
{
    auto* wort = Komponente<QLineEdit>(Form_Haeufige_Suchworte, "Ed_Zwischenspeicher");
    auto* blaetter = Komponente<QTabWidget>(Form_Haeufige_Suchworte, "PageControl1");
    // The word window starts with an old word on another sheet and hidden, so each of the three
    // checks below depends on what the menu entry does.
    wort->setText("alt");
    blaetter->setCurrentIndex(4);
    Form_Haeufige_Suchworte->hide();
    Komponente<QAction>(F_Text, "MN_Keywords_Suchworte")->trigger();
    EXPECT_TRUE(Form_Haeufige_Suchworte->isVisible());
    EXPECT_TRUE(wort->text().isEmpty());
    EXPECT_EQ(blaetter->currentIndex(), 0);
    Form_Haeufige_Suchworte->hide();
}

TEST_F(TextfensterTest, DoubleClickFillsTheFirstEmptySearchFieldAndStaysOnTheText)
{
    // Both fields start empty, so the order in which they are filled can be seen.
    Komponente<QLineEdit>(liste, "EdSuch1_n")->clear();
    Komponente<QLineEdit>(liste, "EdSuch2_n")->clear();
    auto* memo = Komponente<QPlainTextEdit>(F_Text, "NMemoText");
    // A double click on the character at position p of the body.
    const auto doppelklick = [memo](int p) {
        QTextCursor c = memo->textCursor();
        c.setPosition(p);
        // The cursor rectangle stands at the left edge of the character; two pixels further right
        // the point lies on it. The cursor is a copy, so the visible caret does not move.
        Doppelklick(memo->viewport(), memo->cursorRect(c).center() + QPoint(2, 0));
    };
    // In "Erster Text" position 8 lies in the second word and position 1 in the first. The first
    // field is taken by then, so "Erster" goes to the second.
    doppelklick(8);
    EXPECT_EQ(Komponente<QLineEdit>(liste, "EdSuch1_n")->text(), "Text");
    doppelklick(1);
    EXPECT_EQ(Komponente<QLineEdit>(liste, "EdSuch2_n")->text(), "Erster");
    // The double click only fills in the search word; the shown text must not change.
    EXPECT_EQ(Aktuelle_Text_ID, "2");
}

// Every component of the window's composition exists under its name.
TEST_F(TextfensterTest, EveryNamedComponentOfTheTextWindowExists)
{
    // Other code finds the components by these object names, so a renamed one fails here first.
    const char* namen[] = {
        "Pn_Textausgabe_Gesamtfeld",
        "Pn__Bild_Link_oeffnen",
        "Pn_Schlagwort_Anwahl_MOuse_control",
        "Pn_Hinweise",
        "BtAndereRubrik",
        "BtKlein3",
        "Bt_Normgr3",
        "Pn_Text_Buttons",
        "Pn_Auswahl",
        "NEditTitel",
        "Ed_Rubrik",
        "Pn_Bild_Link",
        "NMemoText",
        "Ed_Maus_Hinweis",
        "PnTooltipsanzeige",
        "Pn_Ende",
        "BtNeuerTextA1",
        "BtText_loeschen1",
        "BTEnde",
        "LbAktZeit",
        "BT__HIlfe",
        "Pn_Gespeichert2",
        "Pn_UpdUrsp",
        "Bt__ursprung_Undo",
        "Sich__Kopie",
        "NMemoHinweis",
        "Pn_Wortsuche",
        "Ed_Wort_suchen",
        "Bt_Wort__suchen",
        "Bt_Wort__suchen_Ende",
        "Pn_Recall",
        "Bt_Recall",
        "Ed_Recall",
        "Pn_TextMarkieren",
        "Bt_Text_mark",
        "Ed_Marker",
        "Pn_Butt_Hist",
        "Pn__Historie",
        "Pn_blaettern",
        "Bt_Liste_vorher",
        "Bt_Liste_hinterher",
        "Bt_PinMe",
        "Bt_Un_PinMe",
        "Pn_PinMe_Zeichen",
        "Ed_PinMe",
        "Pn_Dat_erstellt",
        "Pn_Dat_geaendert",
        "LB_X2_Haeufigkeit",
        "Lb_akt_Aufrufe",
        "Lb_Font_Anzeige",
        "Lb_Link_zugewiesen",
        "Bt_Link_oeffnen",
        "Ed_Bild_Link",
        "Bt_Link_Suchen",
        "Lb_Shaped",
        "Timer_Datum_Uhr",
        "Pop_wichtig",
        "Pop_Recall",
        "Pop_Mouseup",
        "Pop_Textfeld",
        "Kalender",
        "MN_Mousepopup",
        "MN_Wort_in_Zwischenspeicher",
        "MN_Wortsuche_gesamte_DB",
        "MN_Wortsuche_aktuelle_Selektion",
        "MN_Wortfragm_Suche",
        "MN_mit_Wort_zur_Keywort_Liste",
        "MN_als_SW_eintragen",
        "MN_als_Rubrik_eintragenMenuItem8",
        "MN_URL_Datei_oeffnen",
        "Mn_Wort_austauschen",
        "MN_Wortfragment_Suche",
        "MN_Arbeitsblatt",
        "MN_Crypto",
        "MN__Text_chronologisch",
        "MN__wichtige_Texte",
        "MN_Termine_Recalls",
        "MN__Historie",
        "MN__Textaenderung_chronologisch",
        "MN_Keywords_Suchworte",
        "MN__Alle_Texte_zeigen",
        "Mn_Wichtig_Txt_aufrufen",
        "Mn_Wichtig_Txt_als_wichtig_kennzeichnen",
        "Mn_Wichtig_Txt_entfernen",
        "Mn_Wichtig_wieder_ALLE_Texte_zeigen",
        "Mn_Wichtig_popup_schliessen",
        "Mn_Recall_Txt_aufrufen",
        "Mn_Recall_Txt_als_wichtig_kennzeichnen",
        "Mn_Recall_Txt_entfernen",
        "Mn_Recall_ALLE_Recalls_zeigen",
        "Mn_Recall_popup_schliessen",
    };
    QStringList fehlend;
    // Missing names are collected, so one run reports all of them instead of stopping at the
    // first.
    for (const char* n : namen)
        try {
            // Searched as a plain QObject, a component of any class is accepted; only its name
            // matters here.
            Komponente<QObject>(F_Text, n);
        } catch (const Komponente_fehlt&) {
            fehlend << n;
        }
    EXPECT_TRUE(fehlend.isEmpty()) << fehlend.join(", ").toStdString();
    // The loop does not check types, so the calendar is checked separately: the cast gives null
    // for an object of another class.
    EXPECT_TRUE(qobject_cast<Kalender_Dialog*>(Komponente<QObject>(F_Text, "Kalender")));
}
