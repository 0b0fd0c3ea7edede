// The text window's editing state: each value is reached through the
// window's own actions, and the program's one reset gives all of them their
// start values again.
#include "Textfenster_Fixture.h"
#include "platform/Komponente.h"

#include <QMenu>
#include <QTest>

#include <functional>
#include <vector>

namespace {

// The editing state as the text window answers for it.
QStringList Zustand()
{
    const Textzeile undo = F_Text->Undo_Inhalt();
    return {QString::number(F_Text->Text_geaendert()),
            QString::number(F_Text->Link_geaendert()),
            QString::number(F_Text->Text_ist_PGP()),
            QString::number(F_Text->Aufrufzaehler()),
            QString::number(F_Text->Wortsuche_Position()),
            QString::number(F_Text->Recall_Zustand()),
            F_Text->Gewaehltes_Wort(),
            undo.rTitel,
            undo.rText,
            undo.rHinweis};
}

// Same order as Zustand(), and the index numbers of the steps refer to it. Entry 4, the search
// position, starts at 1 and not at 0. A new value has to go to the same place in both lists.
const QStringList Startwerte = {"0", "0", "0", "0", "1", "0", "", "", "", ""};

// Every full display counts and takes the undo snapshot.
const std::vector<int> Nach_Anzeige = {3, 7, 8, 9};

} // namespace

// Each step starts from the start values with text 2 shown, moves certain entries, and is followed
// by the program's reset, after which the whole list must match. The empty first step covers what
// showing a text changes by itself.
TEST_F(TextfensterTest, TheResetGivesEveryValueOfTheEditingStateItsStartValue)
{
    const struct {
        const char* schritt;
        std::function<void()> tun;
        // The entries of Zustand() the step moves off their start values.
        std::vector<int> geaendert;
    } schritte[] = {
        {"display", [] {}, {}},
        {"title typed", [] { QTest::keyClicks(Komponente<QLineEdit>(F_Text, "NEditTitel"), "x"); }, {0}},
        {"link typed", [] { QTest::keyClicks(Komponente<QLineEdit>(F_Text, "Ed_Bild_Link"), "x"); }, {1}},
        {"encrypted text with a due recall shown",
         [this] {
             // The statement goes past the open query, so QText has to be refreshed before text 3
             // is shown with its new body and T2. The armor begins on the second line, so a text
             // counts as PGP without starting with it.
             Form_DB_Init->ZConn1->ExecuteDirect(
                 "UPDATE tText SET rText = 'x\n-----BEGIN PGP MESSAGE-----\nabc', T2 = '20251231' WHERE rID = 3");
             Form_DB_Init->QText->Refresh();
             zeige("3");
         },
         {2, 5}},
        {"fragment search step",
         [] {
             Komponente<QLineEdit>(F_Text, "Ed_Wort_suchen")->setText("Text");
             Komponente<QPushButton>(F_Text, "Bt_Wort__suchen")->click();
         },
         {4}},
        {"word picked in the body",
         [] {
             Textfenster_aktivieren();
             Komponente<QPlainTextEdit>(F_Text, "NMemoText")->setFocus();
             QTextCursor c = Komponente<QPlainTextEdit>(F_Text, "NMemoText")->textCursor();
             c.setPosition(3);
             Komponente<QPlainTextEdit>(F_Text, "NMemoText")->setTextCursor(c);
             QTest::keyClick(Komponente<QPlainTextEdit>(F_Text, "NMemoText"), Qt::Key_Tab);
             // The menu must not stay open into the reset that follows.
             Komponente<QMenu>(F_Text, "Pop_Mouseup")->hide();
         },
         {4, 6}},
    };
    for (const auto& s : schritte) {
        SCOPED_TRACE(s.schritt);
        startwerte();
        zeige("2");
        s.tun();
        const QStringList erreicht = Zustand();
        // For the fragment search this gives 3, 7, 8, 9 and 4. These entries must have left their
        // start values; the others are not compared at this point.
        std::vector<int> geaendert = Nach_Anzeige;
        geaendert.insert(geaendert.end(), s.geaendert.begin(), s.geaendert.end());
        for (int i : geaendert)
            EXPECT_NE(erreicht.value(i), Startwerte.value(i)) << i;
        EXPECT_TRUE(dialoge.meldungen().isEmpty()) << dialoge.meldungen().join('|').toStdString();

        Programmzustand_zuruecksetzen();
        EXPECT_EQ(Zustand(), Startwerte);
    }
    F_Text->hide();
}
