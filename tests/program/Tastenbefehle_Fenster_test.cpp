// The dispatcher in the running program: the key reaches its operation.
#include "datastore/Globale_Routinen.h"
#include "lists/FGrd.h"
#include "lists/Form_Shortcut.h"
#include "platform/DatenGrid.h"
#include "platform/Desktop.h"
#include "platform/Komponente.h"
#include "program/Arbeitsblatt.h"
#include "program/Programmstart.h"
#include "program/Programmzustand.h"
#include "texts/F_Text.h"

#include "crypto/Form_cry_Maske.h"
#include "support/Skript_Dialoge.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Calls the handler directly, so neither focus nor an event loop matters. The event carries no
// text, and the result tells whether the key was consumed, not whether something ran.
bool taste(Qt::KeyboardModifiers modifikatoren, int code)
{
    QKeyEvent e(QEvent::KeyPress, code, modifikatoren);
    return Arbeitsblatt->FormKeyDown(&e);
}

} // namespace

TEST(Tastenbefehle_Fenster, KeysReachTheirOperations)
{
    Fenster_erzeugen();
    Programmzustand_zuruecksetzen();

    QStringList geoeffnet;
    // Records the target instead of opening it, so F1 starts no viewer.
    Desktop_Oeffner_setzen([&](const QString& ziel) {
        geoeffnet << ziel;
        return true;
    });
    EXPECT_TRUE(taste(Qt::NoModifier, Qt::Key_F1));
    // The lambda holds geoeffnet by reference, so it must be removed before that list goes out of
    // scope.
    Desktop_Oeffner_setzen({});
    EXPECT_EQ(geoeffnet, QStringList{Programmordner + "REZA_Handbuch.pdf"});

    // A known position makes the offset checkable: from (100, 60) the box must land at (120, 80).
    F_Text->move(100, 60);
    Komponente<QLineEdit>(Form_Shortcut, "Ed_Screenshot")->setText("xy");
    EXPECT_TRUE(taste(Qt::AltModifier, Qt::Key_Y));
    EXPECT_TRUE(Form_Shortcut->isVisible());
    EXPECT_EQ(Form_Shortcut->pos(), F_Text->pos() + QPoint(20, 20));
    EXPECT_TRUE(Komponente<QLineEdit>(Form_Shortcut, "Ed_Screenshot")->text().isEmpty());
    Form_Shortcut->hide();

    {
        Skript_Dialoge dialoge; // the crypto window never waits on a real box here
        // Ctrl+Shift is not exactly Ctrl, so F8 opens the crypto window here instead of running
        // the quick encryption of Ctrl+F8.
        EXPECT_TRUE(taste(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_F8));
        EXPECT_TRUE(Form_cry_Maske->isVisible());
        EXPECT_TRUE(dialoge.meldungen().isEmpty());
        Form_cry_Maske->hide();
    }
    // The row heights of the lists, exactly the table's at the default font.
    const struct {
        Qt::Key taste;
        int hoehe;
    } zeilen[] = {{Qt::Key_G, 24}, {Qt::Key_K, 17}, {Qt::Key_M, 21}};
    // Neighbouring rows expect different heights (24, 17, 21), so a key that did nothing would
    // fail after the first row.
    for (const auto& z : zeilen) {
        EXPECT_TRUE(taste(Qt::ControlModifier, z.taste));
        EXPECT_EQ(Komponente<DatenGrid>(FGrd, "DBGridTitel")->verticalHeader()->defaultSectionSize(), z.hoehe)
            << z.taste;
    }

    // F10 has an action, yet reports false so that the key is passed on; Ctrl+V reports false so
    // that pasting still works.
    EXPECT_FALSE(taste(Qt::NoModifier, Qt::Key_F10));
    EXPECT_FALSE(taste(Qt::ControlModifier, Qt::Key_V));
}
