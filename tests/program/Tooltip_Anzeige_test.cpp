#include "datastore/Globale_Routinen.h"
#include "program/Tooltip_Anzeige.h"

#include <gtest/gtest.h>

// A settings line other than "1" reads as off: Einstellungen_Datei_test.
TEST(Tooltip_Anzeige, TogglingTooltipsSwitchesOffAndOn)
{
    Tooltips_an = true;
    Tooltips_umschalten();
    EXPECT_FALSE(Tooltips_an);
    EXPECT_FALSE(Tooltips_sichtbar());
    Tooltips_umschalten();
    EXPECT_TRUE(Tooltips_an);
    EXPECT_TRUE(Tooltips_sichtbar());
}
