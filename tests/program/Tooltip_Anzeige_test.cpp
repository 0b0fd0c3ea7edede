#include "datastore/Globale_Routinen.h"
#include "program/Tooltip_Anzeige.h"

#include <gtest/gtest.h>

TEST(Tooltip_Anzeige, TogglingTooltipsSwitchesOffAndOnAndTurnsAnyOtherValueOn)
{
    Tooltips_an = 1;
    Tooltips_umschalten();
    EXPECT_EQ(Tooltips_an, 0);
    EXPECT_FALSE(Tooltips_sichtbar());
    Tooltips_umschalten();
    EXPECT_EQ(Tooltips_an, 1);
    EXPECT_TRUE(Tooltips_sichtbar());
    Tooltips_an = 5;
    Tooltips_umschalten();
    EXPECT_EQ(Tooltips_an, 1);
}
