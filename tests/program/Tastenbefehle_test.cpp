#include "program/logik/Tastenbefehle.h"

#include <gtest/gtest.h>

namespace {

using A = Tastenaktion;
constexpr auto Keine = Qt::NoModifier;
constexpr auto Alt = Qt::AltModifier;
constexpr auto Strg = Qt::ControlModifier;
constexpr auto Shift = Qt::ShiftModifier;

struct Fall {
    Qt::KeyboardModifiers modifikatoren;
    int taste;
    Tastenaktion aktion;
    bool speichern;
    bool verbraucht;
};

TEST(Tastenbefehle, EveryKeyOfTheThreeGroupsHasItsActionSaveAndConsumption)
{
    const Fall faelle[] = {
        // Alt held, whatever else is held: saves first even without a match.
        {Alt, Qt::Key_H, A::Haupttext_Fokus, true, true},
        {Alt | Shift, Qt::Key_H, A::Haupttext_Fokus, true, true},
        {Alt | Strg, Qt::Key_H, A::Haupttext_Fokus, true, true},
        {Alt, Qt::Key_T, A::Titelliste_Fokus, true, true},
        {Alt, Qt::Key_S, A::Schlagwortliste_Fokus, true, true},
        {Alt, Qt::Key_R, A::Rubrikenliste_Fokus, true, true},
        {Alt, Qt::Key_Y, A::Shortcut_Box, true, true},
        {Alt, Qt::Key_Z, A::Text_merken, true, true},
        {Alt, Qt::Key_G, A::Auswahl_merken, true, true},
        {Alt, Qt::Key_L, A::Text_nicht_mehr_merken, true, true},
        {Alt, Qt::Key_D, A::Gemerkte_zuruecksetzen, true, true},
        {Alt, Qt::Key_W, A::Wichtige_Texte, true, true},
        {Alt, Qt::Key_Q, A::Keine, true, false},
        {Alt, Qt::Key_F1, A::Keine, true, false},
        // Exactly Ctrl: saves first even without a match (Ctrl+V still pastes).
        {Strg, Qt::Key_F8, A::Schnell_cryptieren, true, true},
        {Strg, Qt::Key_F9, A::PGP_Texte, true, true},
        {Strg, Qt::Key_F6, A::Datensicherung, true, true},
        {Strg, Qt::Key_F, A::Fragmentsuche, true, true},
        {Strg, Qt::Key_L, A::Linkliste, true, true},
        {Strg, Qt::Key_K, A::Zeile_klein, true, true},
        {Strg, Qt::Key_M, A::Zeile_mittel, true, true},
        {Strg, Qt::Key_G, A::Zeile_gross, true, true},
        {Strg, Qt::Key_V, A::Keine, true, false},
        {Strg, Qt::Key_H, A::Keine, true, false},
        // Anything else: each entry saves on its own, F9 does not.
        {Keine, Qt::Key_F1, A::Handbuch, true, true},
        {Keine, Qt::Key_F2, A::Wichtige_Texte, true, true},
        {Keine, Qt::Key_F3, A::Recall_Texte, true, true},
        {Keine, Qt::Key_F4, A::Link_oeffnen, true, true},
        {Keine, Qt::Key_F5, A::Tooltips, true, true},
        {Keine, Qt::Key_F6, A::Neueingabe, true, true},
        {Keine, Qt::Key_F7, A::Haupttext_Fokus, true, true},
        {Keine, Qt::Key_F8, A::Cry_Fenster, true, true},
        {Keine, Qt::Key_F9, A::Text_merken, false, true},
        {Keine, Qt::Key_F10, A::Titelliste_Fokus_weiter, true, false},
        {Keine, Qt::Key_F11, A::Alle_Texte, true, true},
        {Keine, Qt::Key_F12, A::Arbeitsblatt, true, true},
        {Keine, Qt::Key_Escape, A::Minimieren, true, true},
        {Shift, Qt::Key_F6, A::Neueingabe, true, true},
        // Ctrl+Shift is not exactly Ctrl.
        {Strg | Shift, Qt::Key_F8, A::Cry_Fenster, true, true},
        {Strg | Shift, Qt::Key_F2, A::Wichtige_Texte, true, true},
        {Strg | Shift, Qt::Key_L, A::Keine, false, false},
        // Plain typing never stores.
        {Keine, Qt::Key_H, A::Keine, false, false},
        {Shift, Qt::Key_Z, A::Keine, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Modifikatoren " << f.modifikatoren.toInt() << ", Taste " << f.taste);
        EXPECT_EQ(Tastenbefehl_finden(f.modifikatoren, f.taste), (Tastenbefehl{f.aktion, f.speichern, f.verbraucht}));
    }
}

TEST(Tastenbefehle, AltGrIsNoAltAndTheKeypadFlagIsIgnored)
{
    struct Status {
        Qt::KeyboardModifiers roh;
        QString text;
        Qt::KeyboardModifiers gelesen;
    };
    const Status faelle[] = {
        // AltGr as Ctrl+Alt typing a character, and as the group switch.
        {Strg | Alt, QStringLiteral("@"), Keine},
        {Strg | Alt | Shift, QStringLiteral("{"), Shift},
        {Qt::GroupSwitchModifier | Alt, QStringLiteral("["), Keine},
        {Qt::GroupSwitchModifier, QStringLiteral("@"), Keine},
        // Ctrl+Alt typing nothing is still Alt (and Ctrl).
        {Strg | Alt, QString(), Strg | Alt},
        {Strg | Alt, QStringLiteral("\x08"), Strg | Alt},
        {Alt, QStringLiteral("h"), Alt},
        // The keypad flag and Meta drop: Ctrl on the keypad is exactly Ctrl.
        {Strg | Qt::KeypadModifier, QString(), Strg},
        {Qt::KeypadModifier, QStringLiteral("5"), Keine},
        {Strg | Qt::MetaModifier, QString(), Strg},
    };
    for (const Status& s : faelle) {
        SCOPED_TRACE(testing::Message() << "roh " << s.roh.toInt() << ", Text " << s.text.toStdString());
        EXPECT_EQ(Tastenstatus(s.roh, s.text), s.gelesen);
    }
    // So AltGr+Q ("@") neither stores nor runs anything, while Ctrl on the
    // keypad stores first as the Ctrl group does.
    EXPECT_EQ(Tastenbefehl_finden(Tastenstatus(Strg | Alt, QStringLiteral("@")), Qt::Key_Q), Tastenbefehl{});
    EXPECT_TRUE(Tastenbefehl_finden(Tastenstatus(Strg | Qt::KeypadModifier, QString()), Qt::Key_5).speichern_zuerst);
}

} // namespace
