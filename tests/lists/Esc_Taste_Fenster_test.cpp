// Esc in the windows that give it a meaning: it closes the window from
// whichever of its controls has the focus.
#include "datastore/Datenbank.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Schema.h"
#include "lists/Form_Assoz.h"
#include "lists/Form_Haeufige_Suchworte.h"
#include "lists/Form_Shortcut.h"
#include "program/Form_DB_wechseln.h"
#include "program/Form_Datensicherung.h"
#include "program/Programmstart.h"
#include "support/Skript_Dialoge.h"
#include "support/Testordner.h"
#include "support/Testpfade.h"
#include "texts/Form_SW_Gruppe.h"
#include "texts/Links_Form.h"
#include "texts/ZttUnitdb4a.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

TEST(Esc_Taste_Fenster, EscClosesTheWindowFromEveryOneOfItsControls)
{
    Fenster_erzeugen();
    Testordner ordner;
    Skript_Dialoge dialoge;
    const Testpfade pfade(ordner.pfad());
    const QString pfad = ordner.datei("esc.reza");
    Schema_anlegen(pfad);
    Datenbank_oeffnen(pfad);

    // The casts give the list one common element type, since the windows are of different classes.
    for (QWidget* fenster : {static_cast<QWidget*>(Form_Haeufige_Suchworte), static_cast<QWidget*>(Form_SW_Gruppe),
                             static_cast<QWidget*>(Form_Assoz), static_cast<QWidget*>(Links_Form),
                             static_cast<QWidget*>(ZttUnitdb4a), static_cast<QWidget*>(Form_Datensicherung),
                             static_cast<QWidget*>(Form_DB_wechseln), static_cast<QWidget*>(Form_Shortcut)}) {
        fenster->show();
        int geprueft = 0;
        for (QWidget* w : fenster->findChildren<QWidget*>()) {
            // isVisibleTo asks whether the control would show if its window did. isVisible would
            // be false for all of them once the previous Esc has closed the window, and the rest
            // would be skipped.
            if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(fenster) || !w->isEnabled())
                continue;
            // The Esc sent to the control before has closed the window, so it is opened again for
            // each one.
            fenster->show();
            // A control gets the keyboard focus only in the active window, so this comes before
            // setFocus.
            QApplication::setActiveWindow(fenster);
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Escape);
            EXPECT_FALSE(fenster->isVisible()) << fenster->objectName().toStdString() << " / "
                                               << w->metaObject()->className() << " " << w->objectName().toStdString();
            ++geprueft;
        }
        // A window in which no control qualifies would otherwise pass without a single key having
        // been sent.
        EXPECT_GT(geprueft, 0) << fenster->objectName().toStdString();
        fenster->hide();
    }
    // Disconnects while the folder object still exists; it is destroyed when the test ends.
    Form_DB_Init->ZConn1->Disconnect();
}
