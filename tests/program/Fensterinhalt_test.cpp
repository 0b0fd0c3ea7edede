// Every window shows all of its controls, each caption whole, with the fonts
// and sizes of a start.
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "lists/FGrd.h"
#include "lists/Form_Assoz.h"
#include "lists/Listen_Zustand.h"
#include "platform/Komponente.h"
#include "program/Einstellungen.h"
#include "program/Fenstergrenzen_Bildschirm.h"
#include "program/Form_DB_Init_Einstellungen.h"
#include "program/Schriften.h"
#include "support/Fenster_Maengel.h"
#include "support/Sicherung_Fixture.h"
#include "texts/F_Text.h"

#include <QApplication>
#include <QListWidget>
#include <QResizeEvent>
#include <QTest>
#include <QWidget>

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
            || !(w->windowType() == Qt::Window || w->windowType() == Qt::Dialog))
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
