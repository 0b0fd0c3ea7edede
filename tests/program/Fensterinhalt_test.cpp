// Every window shows all of its controls, each caption whole, with the fonts
// and sizes of a start.
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "lists/FGrd.h"
#include "lists/Form_Assoz.h"
#include "lists/Form_Suchlogik_Schlagwort.h"
#include "lists/Listen_Zustand.h"
#include "platform/DatenGrid.h"
#include "platform/Komponente.h"
#include "program/Einstellungen.h"
#include "program/Fenstergrenzen_Bildschirm.h"
#include "program/Form_DB_Init_Einstellungen.h"
#include "program/Schriften.h"
#include "support/Fenster_Maengel.h"
#include "support/Sicherung_Fixture.h"
#include "texts/F_Text.h"
#include "texts/Form_SW_Gruppe.h"
#include "texts/Form_SW_verbinden.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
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
        Bildschirmbereich_vorgeben(QRect(0, 0, 1920, 1080));
        // The list window's columns as a start has them.
        Spaltenmodus = 0;
        Rubrikspalte_aus = false;
        Schriften_Standard_setzen();
        Schriften_uebertragen();
        Textgroessen_nn(Standardgroesse_Buttontexte, Standardgroesse_Texte);
        Fensterpositionen_initialisieren();
        Formular_Einstellungen_allg_initial();
    }
    void TearDown() override
    {
        Bildschirmbereich_vorgeben(QRect());
        Sicherung_Fixture::TearDown();
    }
};

// Shows a window as the program does and hands back its faults. The platform
// windows this leaves behind would move later tests' windows on the small
// test screen, so CTest runs this test in a process of its own.
QStringList Maengel_gezeigt(QWidget* w)
{
    w->show();
    QApplication::processEvents();
    // The list window lays itself out once more after a resize (its timer).
    QResizeEvent nochmals(w->size(), w->size());
    QApplication::sendEvent(w, &nochmals);
    const QStringList maengel = Fenster_Maengel(w);
    w->hide();
    return maengel;
}

} // namespace

TEST_F(FensterinhaltTest, EveryWindowShowsItsControlsAndCaptionsWhole)
{
    QStringList maengel;
    int fenster = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))
            || !(w->windowType() == Qt::Window || w->windowType() == Qt::Dialog || w->windowType() == Qt::Tool))
            continue;
        ++fenster;
        maengel << Maengel_gezeigt(w);
    }
    EXPECT_GE(fenster, 28);
    // The associative search's buttons name the active list.
    QTest::keyClick(Komponente<QListWidget>(Form_Assoz, "Assoz_Liste_li"), Qt::Key_Right);
    maengel << Maengel_gezeigt(Form_Assoz);
    // The text and list windows as a first start places them on 1280 x 800.
    Bildschirmbereich_vorgeben(QRect(0, 0, 1280, 770));
    Fensterpositionen_initialisieren();
    for (QWidget* w : {static_cast<QWidget*>(F_Text), static_cast<QWidget*>(FGrd)})
        maengel << Maengel_gezeigt(w);
    EXPECT_TRUE(maengel.isEmpty()) << maengel.join(QLatin1Char('\n')).toStdString();
}

// The windows that ask the user to pick a keyword in the list window stay
// above it (tool windows it owns) and open where they leave its keyword list
// in view, and the group list with it for the group window.
TEST_F(FensterinhaltTest, WindowsThatAskForAKeywordStayAboveTheListWindowAndLeaveItsKeywordListInView)
{
    const auto auf_dem_Schirm = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    Fenster_Einpasser einpasser;
    qApp->installEventFilter(&einpasser);
    const struct {
        QWidget* fenster;
        const char* menueeintrag;
        bool mit_gruppenliste;
    } faelle[] = {
        {Form_SW_verbinden, "Mn_2_SWorte_zu_1_SWort_verbinden", false},
        {Form_SW_Gruppe, "MN_SWortgruppe_erstellen", true},
        {Form_Suchlogik_Schlagwort, "Mn_erweiterte_SWort_Suche", false},
    };
    for (const QRect& desktop : {QRect(0, 0, 1920, 1080), QRect(0, 0, 1280, 770)}) {
        Bildschirmbereich_vorgeben(desktop);
        Fensterpositionen_initialisieren();
        Formular_Einstellungen_allg_initial();
        F_Text->show();
        Maengel_gezeigt(FGrd);
        FGrd->show();
        ASSERT_TRUE(FGrd->DBGridSchlagwort->isVisible());
        for (const auto& f : faelle) {
            Komponente<QAction>(FGrd, f.menueeintrag)->trigger();
            QApplication::processEvents();
            const std::string was = f.fenster->objectName().toStdString() + " at " + std::to_string(desktop.width());
            QRect frei = auf_dem_Schirm(FGrd->DBGridSchlagwort);
            if (f.mit_gruppenliste)
                frei |= auf_dem_Schirm(FGrd->DBGridGruppe_B);
            // With its frame, and the title bar's room above it.
            const QRect ort = f.fenster->frameGeometry().united(f.fenster->geometry().marginsAdded(Rahmen_angenommen));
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
