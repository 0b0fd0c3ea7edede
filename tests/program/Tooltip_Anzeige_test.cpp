/*
 * Checks that switching tooltips flips the global flag, and that the reported visibility and the
 * text window's panel agree with it. Both tests begin with tooltips on, so two switches go through
 * off and back to on. One calls the toggle function directly, the other clicks the panel.
 */
#include "datastore/Globale_Routinen.h"
#include "platform/Beschriftung.h"
#include "platform/Farben.h"
#include "platform/Komponente.h"
#include "program/Programmstart.h"
#include "program/Programmzustand.h"
#include "program/Tooltip_Anzeige.h"
#include "support/Testeinstellungen.h"
#include "texts/F_Text.h"

#include <QTest>
#include <gtest/gtest.h>

// A settings line other than "1" reads as off: Einstellungen_Datei_test.
TEST(Tooltip_Anzeige, TogglingTooltipsSwitchesOffAndOn)
{
    const Testeinstellungen tooltips([](Einstellungswerte& e) { e.Tooltips_an = true; });
    Tooltips_umschalten();
    EXPECT_FALSE(Tooltips_an);
    EXPECT_FALSE(Tooltips_sichtbar());
    Tooltips_umschalten();
    EXPECT_TRUE(Tooltips_an);
    EXPECT_TRUE(Tooltips_sichtbar());
}

// The text window's panel switches the tooltips and tells their state in caption and colours.
TEST(Tooltip_Anzeige, TheTextWindowsPanelSwitchesAndShowsTheState)
{
    // The panel is looked up inside F_Text further down, so the windows have to exist first.
    Fenster_erzeugen();
    Programmzustand_zuruecksetzen();
    const Testeinstellungen tooltips([](Einstellungswerte& e) { e.Tooltips_an = true; });
    Tooltips_anwenden();
    auto* panel = Komponente<QWidget>(F_Text, "PnTooltipsanzeige");
    const struct {
        bool an;
        const char* beschriftung;
        quint32 hintergrund, schrift;
    } faelle[] = {
        {false, " Tooltips sind aus ", Farbe_Tooltips_aus, Farbe_Weiss},
        {true, " Tooltips sind an ", Farbe_Tooltips_an, Farbe_Blau},
    };
    // The rows build on each other: starting from on, the first click must give off and the second
    // on, so reordering them breaks the expectations.
    for (const auto& f : faelle) {
        QTest::mouseClick(panel, Qt::LeftButton);
        EXPECT_EQ(Tooltips_an, f.an);
        EXPECT_EQ(Beschriftung(panel), QString::fromUtf8(f.beschriftung));
        EXPECT_EQ(panel->palette().color(QPalette::Window), Farbe(f.hintergrund));
        EXPECT_EQ(panel->palette().color(QPalette::WindowText), Farbe(f.schrift));
    }
}
