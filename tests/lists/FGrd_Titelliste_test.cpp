/*
 * Checks what the list window does when the sort button of the important texts asks for a new
 * title list. The click runs the real query, while a recording object notes the calls and takes a
 * picture of the window at the moment the fallback loads all texts. One test covers a query with a
 * hit, the other an empty result with its warning, red flash and full list. The shared helper
 * first puts a search text and the group list on screen, so that both have something to lose.
 */
#include "Listen_Fixture.h"

#include "lists/Texte_neu_abfragen.h"
#include "platform/DatenGrid.h"
#include "platform/Komponente.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Runs the real re-query and notes what the list window shows when the
// fallback lists all texts.
struct Echte_Abfrage : Aufruf_Protokoll {
    QString suchtext_beim_laden;
    bool gruppe_beim_laden = false;
    // The call is noted first and then passed to the global function of the same name, so the
    // title list really changes and the log keeps the order of the calls.
    int Texte_neu_abfragen(Listenmodus m, int id, const QString& l) override
    {
        Aufruf_Protokoll::Texte_neu_abfragen(m, id, l);
        return ::Texte_neu_abfragen(m, id, l);
    }
    void Alle_Texte_laden() override
    {
        // Both values are taken before the base class is called, so they show the window as it is
        // when the loading begins.
        suchtext_beim_laden = Komponente<QLineEdit>(FGrd, "EditSuchTitel")->text();
        gruppe_beim_laden = !Komponente<DatenGrid>(FGrd, "DBGridGruppe_B")->isHidden();
        Aufruf_Protokoll::Alle_Texte_laden();
    }
};

class FGrdTitellisteTest : public ListenTest {
protected:
    void SetUp() override
    {
        ListenTest::SetUp();
        Datenbank(Drei_Texte());
        // From here the window's calls go to echt. It is a member of the fixture, so the pointer
        // stays valid for the whole test.
        Listen_Aufrufe_setzen(&echt);
        FGrd->show();
        QApplication::setActiveWindow(FGrd);
        Komponente<QWidget>(FGrd, "Pn_Warnung")->hide();
    }
    void TearDown() override
    {
        FGrd->hide();
        ListenTest::TearDown();
    }
    // Searches a title by its first letters, shows the group list, then clicks the sort button of the important texts.
    void Wichtige_Texte_anklicken()
    {
        Komponente<QLineEdit>(FGrd, "EditSuchTitel")->clear();
        QTest::keyClicks(Komponente<QLineEdit>(FGrd, "EditSuchTitel"), "al");
        ASSERT_EQ(Komponente<QLineEdit>(FGrd, "EditSuchTitel")->text(), "al");
        ASSERT_EQ(Titel(), QStringList{"Alpha"}) << "the title search lists the titles it begins";
        Komponente<DatenGrid>(FGrd, "DBGridGruppe_B")->show();
        // Typing the search has already filled the log; emptying it makes the check below speak
        // for the click alone.
        echt.log.clear();
        QTest::mouseClick(Komponente<QPushButton>(FGrd, "Bt_Sort_Wiedervorstellung__F2"), Qt::LeftButton);
        ASSERT_TRUE(echt.log.contains("Texte_neu_abfragen(3,0,0)"));
    }

    Echte_Abfrage echt;
};

} // namespace

TEST_F(FGrdTitellisteTest, ANewTitleListEmptiesTheTitleSearchAndHidesTheGroupList)
{
    Wichtige_Texte_anklicken();
    EXPECT_EQ(Titel(), QStringList{"Alpha"});
    EXPECT_TRUE(Komponente<QLineEdit>(FGrd, "EditSuchTitel")->text().isEmpty());
    EXPECT_TRUE(Komponente<DatenGrid>(FGrd, "DBGridGruppe_B")->isHidden());
    EXPECT_TRUE(Komponente<QWidget>(FGrd, "Pn_Warnung")->isHidden());
    // With a hit there is no flash, so nothing was waited for.
    EXPECT_EQ(uhr_fest.gewartet, 0);
}

TEST_F(FGrdTitellisteTest, AnEmptyResultWarnsFlashesRedAndListsAllTexts)
{
    // With T3 at '0' in every row no text counts as important, so the query finds nothing and the
    // fallback has to run.
    Form_DB_Init->ZConn1->ExecuteDirect("UPDATE tText SET T3 = '0'");
    Wichtige_Texte_anklicken();
    EXPECT_EQ(Titel(), (QStringList{"Alpha", "Bravo", "charlie"}));
    EXPECT_TRUE(Komponente<QWidget>(FGrd, "Pn_Warnung")->isVisible());
    EXPECT_EQ(Komponente<QLabel>(FGrd, "LbWarnung")->text(),
              " Zu Ihrer Suche passte kein Datensatz! Es sind deshalb wieder alle Datensätze aufgelistet ");
    EXPECT_EQ(Komponente<QWidget>(FGrd, "Pn_Warnung")->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(uhr_fest.gewartet, 300);
    // The flash is over when the click returns: the left panel has its resting colour again, while
    // the warning stays red.
    EXPECT_EQ(Komponente<QWidget>(FGrd, "Panel_Links")->palette().color(QPalette::Window), QColor(0xDA, 0xD3, 0xD3));
    // The search was emptied before the fallback; the group list went after it.
    EXPECT_EQ(echt.suchtext_beim_laden, "");
    EXPECT_TRUE(echt.gruppe_beim_laden);
    EXPECT_TRUE(Komponente<QLineEdit>(FGrd, "EditSuchTitel")->text().isEmpty());
    EXPECT_TRUE(Komponente<DatenGrid>(FGrd, "DBGridGruppe_B")->isHidden());
}
