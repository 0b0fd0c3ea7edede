// Every window shows all of its controls, each caption whole, no button under
// another control and every explanation readable, with the fonts and sizes of
// a start, on a large and a small screen, and the text and list windows at
// every size they allow.
#include "crypto/Form_cry_Maske.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "lists/FGrd.h"
#include "lists/Form_Assoz.h"
#include "lists/Form_Suchlogik_Schlagwort.h"
#include "lists/Form_Vorschau.h"
#include "platform/DatenGrid.h"
#include "platform/Komponente.h"
#include "program/Einstellungen.h"
#include "program/Fenstergrenzen_Bildschirm.h"
#include "program/Form_DB_Init_Einstellungen.h"
#include "program/Form_Start_Deckblatt.h"
#include "program/Schriften.h"
#include "support/Fenster_Maengel.h"
#include "support/Sicherung_Fixture.h"
#include "support/Testeinstellungen.h"
#include "texts/F_Text.h"
#include "texts/Form_Recall_exist.h"
#include "texts/Form_SW_Gruppe.h"
#include "texts/Form_SW_verbinden.h"
#include "texts/Links_Form.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

class FensterinhaltTest : public Sicherung_Fixture {
protected:
    void SetUp() override
    {
        Sicherung_Fixture::SetUp();
        // The list window's columns as a start has them.
        FGrd->Spalteneinstellungen_uebernehmen({.spaltenmodus = 0});
        Schriften_Standard_setzen();
        Schriften_uebertragen();
        Textgroessen_nn(Standardgroesse_Buttontexte, Standardgroesse_Texte);
        Bildschirm_waehlen(QRect(0, 0, 1920, 1080));
        // The heads' counts of a database in daily use, not of the test's
        // nearly empty one.
        FGrd->Anzahlen_zeigen(5000, 500, 50);
    }
    void TearDown() override
    {
        Bildschirmbereich_vorgeben(QRect());
        Sicherung_Fixture::TearDown();
    }
    // The windows placed as a first start places them on a desktop of this size.
    static void Bildschirm_waehlen(const QRect& bereich)
    {
        Bildschirmbereich_vorgeben(bereich);
        Fensterpositionen_initialisieren();
        Formular_Einstellungen_allg_initial();
    }
};

// The list window lays itself out once more after a resize (its timer).
void Nachlayout(QWidget* w)
{
    QResizeEvent nochmals(w->size(), w->size());
    QApplication::sendEvent(w, &nochmals);
}

// The faults of a shown window. The platform windows this leaves behind would
// move later tests' windows on the small test screen, so CTest runs this test
// in a process of its own.
QStringList Maengel_gezeigt(QWidget* w, const QString& wo, const QWidget* teil = nullptr)
{
    QApplication::processEvents();
    Nachlayout(w);
    QApplication::processEvents();
    QStringList maengel = Fenster_Maengel(w, teil);
    for (QString& m : maengel)
        m.prepend(wo + ": ");
    return maengel;
}

// Shows a window the way the program does (some fill themselves first) and
// hands back its faults.
QStringList Fenster_zeigen_und_pruefen(QWidget* w, const QString& wo)
{
    if (w == Form_Vorschau)
        Form_Vorschau->Vorschau_zeigen(QStringLiteral("\nEin Titel           erstellt:  2026 01 06\r\n\r\nText"));
    else if (w == Form_Recall_exist)
        Form_Recall_exist->Recalls_zeigen(QPoint(90, 40), {QStringLiteral("06.01.26  Ein Titel")}, false);
    else if (w == Form_Start_Deckblatt)
        Form_Start_Deckblatt->Neue_Datenbank_anbieten(QPoint(40, 40));
    else
        w->show();
    const QStringList maengel = Maengel_gezeigt(w, wo);
    w->hide();
    return maengel;
}

// The panels that appear on demand, each opened as the user opens it.
QStringList Bedarfsteile_pruefen(const QString& wo)
{
    QStringList maengel;
    // The link list's word search.
    Links_Form->show();
    QTest::keyClick(Komponente<QWidget>(Links_Form, "Mm_Links"), Qt::Key_F, Qt::ControlModifier);
    maengel << Maengel_gezeigt(Links_Form, wo + " Wortsuche");
    Links_Form->hide();
    // The crypto window's identifier panel.
    Form_cry_Maske->show();
    QTest::mouseClick(Komponente<QPushButton>(Form_cry_Maske, "Bt_Text_Schluesseldatei"), Qt::LeftButton);
    maengel << Maengel_gezeigt(Form_cry_Maske, wo + " Kennung");
    QTest::mouseClick(Komponente<QPushButton>(Form_cry_Maske, "Bt_Kennung_beenden"), Qt::LeftButton);
    Form_cry_Maske->hide();
    // The list window's control-size panel (it opens over the lists like a
    // dialog) and yellow keyword-group list.
    FGrd->show();
    Komponente<QAction>(FGrd, "Mn__Bedienelemente")->trigger();
    maengel << Maengel_gezeigt(FGrd, wo + " Bedienelemente", Komponente<QWidget>(FGrd, "Pn_Bedienelemente_rot"));
    QTest::mouseClick(Komponente<QPushButton>(FGrd, "Bt_Textgroesse_Ende"), Qt::LeftButton);
    FGrd->Gruppenliste_zeigen(true);
    maengel << Maengel_gezeigt(FGrd, wo + " Gruppenliste");
    FGrd->Gruppenliste_zeigen(false);
    FGrd->hide();
    return maengel;
}

// A part of the list window where it lies on the screen.
QRect auf_dem_Schirm(const char* name)
{
    const QWidget* w = Komponente<QWidget>(FGrd, name);
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// A window with its frame, and the title bar's room above it.
QRect Fensterort(const QWidget* fenster)
{
    return fenster->frameGeometry().united(fenster->geometry().marginsAdded(Rahmen_angenommen));
}

} // namespace

TEST_F(FensterinhaltTest, EveryWindowShowsItsControlsAndCaptionsWholeOnALargeAndASmallScreen)
{
    QStringList maengel;
    for (const QRect& bereich : {QRect(0, 0, 1920, 1080), QRect(0, 0, 1280, 770)}) {
        Bildschirm_waehlen(bereich);
        const QString wo = QStringLiteral("%1x%2").arg(bereich.width()).arg(bereich.height());
        int fenster = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))
                || !(w->windowType() == Qt::Window || w->windowType() == Qt::Dialog || w->windowType() == Qt::Tool))
                continue;
            ++fenster;
            maengel << Fenster_zeigen_und_pruefen(w, wo);
        }
        EXPECT_GE(fenster, 28);
        // The associative search's buttons name the active list.
        QTest::keyClick(Komponente<QListWidget>(Form_Assoz, "Assoz_Liste_li"), Qt::Key_Right);
        maengel << Fenster_zeigen_und_pruefen(Form_Assoz, wo);
        maengel << Bedarfsteile_pruefen(wo);
    }
    EXPECT_TRUE(maengel.isEmpty()) << maengel.join(QLatin1Char('\n')).toStdString();
}

TEST_F(FensterinhaltTest, TextAndListWindowsShowEverythingAtEverySizeTheyAllow)
{
    // The largest size is the one a 1920 x 1080 screen allows.
    const Testeinstellungen ohne_grenzen([](Einstellungswerte& e) { e.Ohne_Groessenbegrenzung = true; });
    Flag_Constraints_einstellen();
    QStringList maengel;
    for (QWidget* w : {static_cast<QWidget*>(F_Text), static_cast<QWidget*>(FGrd)}) {
        const QSize kleinste = w->minimumSize();
        ASSERT_GE(kleinste.width(), 500);
        const QSize groessen[] = {kleinste,   {640, kleinste.height()}, {800, 600}, {1024, 700}, {1280, 740},
                                  {1680, 945}};
        w->show();
        for (const QSize& g : groessen) {
            w->resize(g);
            ASSERT_EQ(w->size(), g);
            maengel << Maengel_gezeigt(w, QStringLiteral("%1x%2").arg(g.width()).arg(g.height()));
        }
        w->hide();
    }
    // The list window in every column mode, with and without the category
    // column, at its smallest size: no control under another. (The narrow
    // columns of modes 3 and 4 there cut some captions; not checked here.)
    FGrd->show();
    FGrd->resize(FGrd->minimumSize());
    for (bool aus : {false, true}) {
        if (aus)
            Komponente<QAction>(FGrd, "MN__Rubrik_ein_aus")->trigger();
        for (int modus = 1; modus <= 4; ++modus) {
            FGrd->Spalteneinstellungen_uebernehmen({.spaltenmodus = modus});
            // Two passes, as the menu entries run them.
            FGrd->FGrd_Resizen();
            FGrd->FGrd_Resizen();
            const QString wo = QStringLiteral("Modus %1%2").arg(modus).arg(aus ? " ohne Rubrik" : "");
            ASSERT_EQ(Komponente<QAction>(FGrd, "MN__Rubrik_ein_aus")->text(),
                      aus ? "| Rubrik ein |" : "| Rubrik aus |")
                << wo.toStdString();
            for (const QString& m : Maengel_gezeigt(FGrd, wo))
                if (m.contains(QLatin1String(" liegt unter ")))
                    maengel << m;
        }
    }
    FGrd->hide();
    EXPECT_TRUE(maengel.isEmpty()) << maengel.join(QLatin1Char('\n')).toStdString();
}

// A count that grows after the layout still shows whole in the keyword head of
// the narrowest list window; the caption takes its short form only while the
// number needs the room.
TEST_F(FensterinhaltTest, TheKeywordHeadMakesRoomForItsCountAtTheSmallestWidth)
{
    Flag_Constraints_einstellen();
    FGrd->show();
    FGrd->resize(FGrd->minimumSize());
    // Two passes, as after the resize timer: the right-hand parts follow one pass late.
    FGrd->FGrd_Resizen();
    FGrd->FGrd_Resizen();
    const QLabel* beschriftung = Komponente<QLabel>(FGrd, "Lb_Schlagw");
    for (const int schlagworte : {7, 500, 12345, 7}) {
        FGrd->Anzahlen_zeigen(5000, schlagworte, 50);
        const QString wo = QString::number(schlagworte);
        EXPECT_EQ(beschriftung->text(), QString(schlagworte < 10 ? "Schlagw" : "SW")) << wo.toStdString();
        // No layout since the resize: the head is arranged for the count alone.
        QApplication::processEvents();
        const QStringList maengel = Fenster_Maengel(FGrd);
        EXPECT_TRUE(maengel.isEmpty()) << wo.toStdString() << ": " << maengel.join(QLatin1Char('\n')).toStdString();
    }
    FGrd->hide();
}

// The windows that ask the user to pick a keyword in the list window stay
// above it (tool windows it owns) and open where they leave its keyword list
// in view, the group list with it for the group window, and the title column
// with it for the keyword-logic search.
TEST_F(FensterinhaltTest, WindowsThatAskForAKeywordStayAboveTheListWindowAndLeaveItsListsInView)
{
    Fenster_Einpasser einpasser;
    qApp->installEventFilter(&einpasser);
    const struct {
        QWidget* fenster;
        const char* menueeintrag;
        Im_Blick im_blick;
    } faelle[] = {
        {Form_SW_verbinden, "Mn_2_SWorte_zu_1_SWort_verbinden", Im_Blick::Schlagwortliste},
        {Form_SW_Gruppe, "MN_SWortgruppe_erstellen", Im_Blick::Schlagwort_und_Gruppenliste},
        {Form_Suchlogik_Schlagwort, "Mn_erweiterte_SWort_Suche", Im_Blick::Titel_und_Schlagwortliste},
    };
    for (const QRect& desktop : {QRect(0, 0, 1920, 1080), QRect(0, 0, 1280, 770)}) {
        Bildschirmbereich_vorgeben(desktop);
        Fensterpositionen_initialisieren();
        Formular_Einstellungen_allg_initial();
        F_Text->show();
        Fenster_zeigen_und_pruefen(FGrd, QString());
        FGrd->show();
        ASSERT_TRUE(Komponente<DatenGrid>(FGrd, "DBGridSchlagwort")->isVisible());
        for (const auto& f : faelle) {
            Komponente<QAction>(FGrd, f.menueeintrag)->trigger();
            QApplication::processEvents();
            const std::string was = f.fenster->objectName().toStdString() + " at " + std::to_string(desktop.width());
            QRect frei = auf_dem_Schirm("DBGridSchlagwort");
            if (f.im_blick == Im_Blick::Schlagwort_und_Gruppenliste)
                frei |= auf_dem_Schirm("DBGridGruppe_B");
            if (f.im_blick == Im_Blick::Titel_und_Schlagwortliste)
                frei |= auf_dem_Schirm("Panel_Links");
            const QRect ort = Fensterort(f.fenster);
            EXPECT_TRUE(f.fenster->isVisible()) << was;
            EXPECT_EQ(f.fenster->windowType(), Qt::Tool) << was;
            EXPECT_EQ(f.fenster->parentWidget(), FGrd) << was;
            EXPECT_EQ(f.fenster->windowHandle()->transientParent(), FGrd->windowHandle()) << was;
            EXPECT_TRUE(desktop.contains(ort)) << was;
            EXPECT_FALSE(ort.intersects(frei)) << was;
            f.fenster->hide();
        }
        F_Text->hide();
        FGrd->hide();
    }
    qApp->removeEventFilter(&einpasser);
}

// Where the desktop has no room beside both the title column and the keyword
// list, the keyword-logic search leaves the title column in view, where its
// result shows.
TEST_F(FensterinhaltTest, TheKeywordLogicSearchKeepsTheTitleColumnInViewWhereThereIsNoRoomForBothLists)
{
    Fenster_Einpasser einpasser;
    qApp->installEventFilter(&einpasser);
    const QRect desktop(0, 0, 1366, 768);
    Bildschirm_waehlen(desktop);
    // A list window wider than its limits allow: the title column needs the room.
    const Testeinstellungen ohne_grenzen([](Einstellungswerte& e) { e.Ohne_Groessenbegrenzung = true; });
    Flag_Constraints_einstellen();
    FGrd->show();
    FGrd->setGeometry(300, 40, 1060, 700);
    FGrd->FGrd_Resizen();
    FGrd->FGrd_Resizen();
    QApplication::processEvents();
    Komponente<QAction>(FGrd, "Mn_erweiterte_SWort_Suche")->trigger();
    QApplication::processEvents();
    const QRect ort = Fensterort(Form_Suchlogik_Schlagwort);
    EXPECT_TRUE(desktop.contains(ort));
    EXPECT_FALSE(ort.intersects(auf_dem_Schirm("Panel_Links")));
    // There was no room beside both.
    EXPECT_TRUE(ort.intersects(auf_dem_Schirm("DBGridSchlagwort")));
    Form_Suchlogik_Schlagwort->hide();
    FGrd->hide();
    qApp->removeEventFilter(&einpasser);
}
