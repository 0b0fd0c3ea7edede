// Keys in the running program: a key-up acts only where its key was pressed,
// and the focus items keep the colours they give.
#include "support/Gelistete_Titel.h"
#include "support/Sicherung_Fixture.h"

#include "datastore/Angezeigter_Text.h"
#include "datastore/Listen_laden.h"
#include "lists/FGrd.h"
#include "lists/Form_Assoz.h"
#include "lists/Form_Haeufige_Suchworte.h"
#include "lists/Form_Shortcut.h"
#include "platform/DatenGrid.h"
#include "platform/Farben.h"
#include "platform/Komponente.h"
#include "program/Form_Pfade.h"
#include "support/Klick.h"
#include "texts/F_Text.h"
#include "texts/Form_SW_verbinden.h"
#include "texts/Links_Form.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>

namespace {

class Tastendruecke_Fenster : public Sicherung_Fixture {
protected:
    void SetUp() override
    {
        Sicherung_Fixture::SetUp();
        for (const char* titel : {"Birke", "Eiche", "Linde"})
            Text_anlegen(titel, titel);
        // Two important texts.
        Form_DB_Init->ZConn1->ExecuteDirect("UPDATE tText SET T3 = '2025010110' WHERE rTitel IN ('Eiche', 'Linde')");
        Alle_Texte_laden();
        Form_DB_Init->QText->First();
        Datensatz_anzeigen(Anzeige::Voll);
        FGrd->show();
        Aktiv_machen(FGrd);
    }
    void TearDown() override
    {
        // The windows live on for the next test: none stays minimised.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            w->hide();
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        }
        Sicherung_Fixture::TearDown();
    }

    // As a click on its title bar does: the platform's keyboard goes there too.
    static void Aktiv_machen(QWidget* fenster)
    {
        fenster->activateWindow();
        QApplication::processEvents();
        QApplication::setActiveWindow(fenster);
        ASSERT_EQ(QApplication::activeWindow(), fenster);
    }
    static DatenGrid* Liste(const char* name) { return Komponente<DatenGrid>(FGrd, name); }

    // A key as the keyboard gives it: to an open menu, else to the active
    // window's focused control.
    static QWindow* Tastatur()
    {
        QWidget* w = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::activeWindow();
        return w ? w->windowHandle() : nullptr;
    }
    static void Druecken(Qt::Key taste, Qt::KeyboardModifiers mod = {})
    {
        QWindow* w = Tastatur();
        ASSERT_TRUE(w);
        QTest::keyPress(w, taste, mod);
    }
    static void Loslassen(Qt::Key taste, Qt::KeyboardModifiers mod = {})
    {
        QWindow* w = Tastatur();
        ASSERT_TRUE(w);
        QTest::keyRelease(w, taste, mod);
    }
    static void Taste(Qt::Key taste, Qt::KeyboardModifiers mod = {})
    {
        Druecken(taste, mod);
        Loslassen(taste, mod);
    }
    // A menu entry chosen with Return: pointed at, then the key; the release
    // reaches the list window's focused control, as it does before the window
    // manager has activated a window the entry showed.
    static void Mit_Return_waehlen(QAction* punkt)
    {
        auto* menue = qobject_cast<QMenu*>(punkt->parent());
        ASSERT_TRUE(menue);
        menue->popup(FGrd->mapToGlobal(QPoint(20, 24)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menue));
        menue->setActiveAction(punkt);
        Druecken(Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !menue->isVisible(); }));
        QTest::keyRelease(FGrd->windowHandle(), Qt::Key_Return);
    }
    QStringList Titel() const { return Gelistete_Titel(); }
};

} // namespace

TEST_F(Tastendruecke_Fenster, AltHeldForAHotKeyInTheTitleSearchKeepsTheList)
{
    // Up on the first title row leads into the title search edit.
    Liste("DBGridTitel")->setFocus();
    Taste(Qt::Key_Up);
    QLineEdit* suche = Komponente<QLineEdit>(FGrd, "EditSuchTitel");
    ASSERT_TRUE(suche->hasFocus());

    Taste(Qt::Key_F2);
    ASSERT_EQ(Titel(), (QStringList{"Eiche", "Linde"}));
    const QString gezeigt = Aktuelle_Text_ID;

    // Alt+W lists the important texts; the release of Alt belongs to it.
    Druecken(Qt::Key_Alt, Qt::AltModifier);
    Druecken(Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(Titel(), (QStringList{"Eiche", "Linde"}));
    Loslassen(Qt::Key_W, Qt::AltModifier);
    Loslassen(Qt::Key_Alt);
    EXPECT_EQ(Titel(), (QStringList{"Eiche", "Linde"}));
    EXPECT_EQ(Aktuelle_Text_ID, gezeigt);

    // A letter typed there still searches.
    suche->setFocus();
    Taste(Qt::Key_L);
    EXPECT_EQ(Titel(), QStringList{"Linde"});
    EXPECT_TRUE(dialoge.protokoll.isEmpty()) << dialoge.protokoll.join("|").toStdString();
}

TEST_F(Tastendruecke_Fenster, PathsWindowChosenWithTheKeyboardStays)
{
    Liste("DBGridTitel")->setFocus();
    auto* leiste = Komponente<QMenuBar>(FGrd, "MainMenu");
    auto* system = Komponente<QMenu>(FGrd, "MI__Sonstiges1");
    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(system->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(system));
    for (int i = 0; i < 4; ++i)
        Taste(Qt::Key_Down);
    ASSERT_EQ(system->activeAction(), Komponente<QAction>(FGrd, "MI_Prg_Pfad1"));
    Druecken(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !system->isVisible(); }));
    EXPECT_TRUE(Form_Pfade->isVisible());
    // The release reaches the title list.
    QTest::keyRelease(FGrd->windowHandle(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(Form_Pfade->isVisible());

    // A Return pressed in the title list shows the text, which hides the paths window.
    Aktiv_machen(FGrd);
    Liste("DBGridTitel")->setFocus();
    Taste(Qt::Key_Return);
    EXPECT_FALSE(Form_Pfade->isVisible());
}

// Alt+T, Alt+S, Alt+R and F10, as keys and as menu entries chosen with the
// keyboard, leave their list in the colours they give until the next colour reset.
TEST_F(Tastendruecke_Fenster, FocusKeysAndEntriesKeepTheirColourAfterTheKeyIsReleased)
{
    const auto faerbung = [](DatenGrid* g) {
        return g->palette().color(QPalette::Base).name() + " " + g->palette().color(QPalette::Text).name();
    };
    const auto farben = [](quint32 grund, quint32 schrift) { return Farbe(grund).name() + " " + Farbe(schrift).name(); };
    const QString per_taste = farben(Farbe_Liste_per_Taste, Farbe_Liste_per_Taste_Schrift);
    const QString per_menue = farben(Farbe_Menue_Fokus, Farbe_Menue_Fokus_Schrift);
    QPlainTextEdit* body = Komponente<QPlainTextEdit>(F_Text, "NMemoText");

    const struct {
        Qt::Key taste;
        Qt::KeyboardModifiers mod;
        const char* liste;
    } tasten[] = {{Qt::Key_F10, {}, "DBGridTitel"},
                  {Qt::Key_T, Qt::AltModifier, "DBGridTitel"},
                  {Qt::Key_S, Qt::AltModifier, "DBGridSchlagwort"},
                  {Qt::Key_R, Qt::AltModifier, "DBGridRubrik"}};
    for (const auto& t : tasten) {
        SCOPED_TRACE(t.liste);
        F_Text->show();
        Aktiv_machen(F_Text);
        body->setFocus();
        Druecken(t.taste, t.mod);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == FGrd; }));
        Loslassen(t.taste, t.mod);
        EXPECT_TRUE(Liste(t.liste)->hasFocus());
        EXPECT_EQ(faerbung(Liste(t.liste)), per_taste);
    }

    const struct {
        const char* punkt;
        const char* liste;
    } punkte[] = {{"MN_AltT", "DBGridTitel"},
                  {"Mn___F22", "DBGridTitel"},
                  {"MN_AltS", "DBGridSchlagwort"},
                  {"MN_AltR", "DBGridRubrik"}};
    for (const auto& p : punkte) {
        SCOPED_TRACE(p.punkt);
        Aktiv_machen(FGrd);
        Liste("DBGridRubrik")->setFocus();
        Mit_Return_waehlen(Komponente<QAction>(FGrd, p.punkt));
        EXPECT_TRUE(Liste(p.liste)->hasFocus());
        EXPECT_EQ(faerbung(Liste(p.liste)), per_menue);
    }
    // The next colour reset gives the normal focus look.
    FGrd->Grid_und_Memo_Farben_reset();
    EXPECT_EQ(faerbung(Liste("DBGridRubrik")), farben(Farbe_Liste_Fokus, Farbe_Liste_Fokus_Schrift));
}

TEST_F(Tastendruecke_Fenster, MergeEntryGivesTheKeyboardToTheVanishingKeyword)
{
    Form_DB_Init->ZConn1->ExecuteDirect("INSERT INTO tSchlagw (rSchlagw) VALUES ('Wald'), ('Wiese')");
    Schlagworte_laden();
    const int schlagworte = Form_DB_Init->QSchlag->RecordCount();
    auto* popup = Komponente<QMenu>(FGrd, "PoM_Schlagw");
    auto* bleibt = Komponente<QLineEdit>(Form_SW_verbinden, "Ed_Zus_bleibt");
    auto* verschwindet = Komponente<QLineEdit>(Form_SW_verbinden, "Ed_SW_verschwindet");
    // Chosen again while the window is open (behind the list window): the
    // same as the first time.
    for (const char* schlagwort : {"Wald", "Wiese"}) {
        SCOPED_TRACE(schlagwort);
        Aktiv_machen(FGrd);
        ASSERT_TRUE(Form_DB_Init->QSchlag->Locate("rSchlagw", schlagwort));
        Liste("DBGridSchlagwort")->setFocus();
        // The keyword popup by Tab, its entry with Return.
        Taste(Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
        popup->setActiveAction(Komponente<QAction>(FGrd, "Mn_2_SWorte_zu_1_SWort_verbinden"));
        Druecken(Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !popup->isVisible(); }));

        EXPECT_EQ(bleibt->text(), schlagwort);
        EXPECT_TRUE(verschwindet->text().isEmpty());
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == Form_SW_verbinden; }));
        EXPECT_EQ(QApplication::focusWidget(), verschwindet);
        Loslassen(Qt::Key_Return);
        EXPECT_TRUE(Form_SW_verbinden->isVisible());
    }
    EXPECT_TRUE(dialoge.protokoll.isEmpty()) << dialoge.protokoll.join("|").toStdString();

    // Cancelled, the keyword list is as before.
    Klick(Form_SW_verbinden, "BtZusokabbrechen");
    EXPECT_FALSE(Form_SW_verbinden->isVisible());
    EXPECT_EQ(Form_DB_Init->QSchlag->AsString("rSchlagw"), "Wiese");
    EXPECT_EQ(Form_DB_Init->QSchlag->RecordCount(), schlagworte);
}

// Esc minimises every window; every way of showing one brings it back in
// front, also after it was closed while minimised.
TEST_F(Tastendruecke_Fenster, WindowsShownAfterEscAreRestoredAndActive)
{
    auto* extras = Komponente<QMenu>(FGrd, "Mn_Extras");
    const struct {
        const char* weg;
        QWidget* fenster;
        std::function<void()> zeigen;
    } faelle[] = {
        {"Menü", Form_Haeufige_Suchworte, [] { Klick(FGrd, "Bt_Diff_Wortsuche_Menue"); }},
        {"Assoziative Suche", Form_Assoz,
         [extras] {
             extras->popup(FGrd->mapToGlobal(QPoint(20, 24)));
             ASSERT_TRUE(QTest::qWaitForWindowExposed(extras));
             QAction* punkt = Komponente<QAction>(FGrd, "MN_Assoz_Extra1");
             QTest::mouseClick(extras, Qt::LeftButton, {}, extras->actionGeometry(punkt).center());
         }},
        {"Strg+L", Links_Form, [] { Taste(Qt::Key_L, Qt::ControlModifier); }},
        {"Alt+Y", Form_Shortcut, [] { Taste(Qt::Key_Y, Qt::AltModifier); }},
    };
    for (bool geschlossen : {false, true}) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(f.weg) + (geschlossen ? " closed" : ""));
            FGrd->show();
            Aktiv_machen(FGrd);
            Liste("DBGridTitel")->setFocus();
            f.zeigen();
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == f.fenster; }));
            Aktiv_machen(FGrd);
            Liste("DBGridTitel")->setFocus();
            Taste(Qt::Key_Escape);
            ASSERT_TRUE(f.fenster->isMinimized());
            ASSERT_TRUE(FGrd->isMinimized());
            if (geschlossen)
                f.fenster->close();
            f.zeigen();
            EXPECT_TRUE(f.fenster->isVisible());
            EXPECT_FALSE(f.fenster->isMinimized());
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == f.fenster; }));
            f.fenster->hide();
            FGrd->setWindowState(Qt::WindowNoState);
        }
    }
}
