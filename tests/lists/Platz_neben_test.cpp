// Where a window opens beside a list it must leave in view.
#include "lists/logik/Platz_neben.h"

#include <gtest/gtest.h>

// A window that must move stands 4 pixels from the list. To the right of the second list that is
// 1100 + 140 + 4 = 1244, 144 from the wished place; to the left it would be 496, which is 604
// away. In the third case only 853 - 4 - 600 = 249 fits.
TEST(Platz_neben, TheWindowOpensBesideTheListOnTheDesktop)
{
    const QSize fenster(600, 125);
    const struct {
        const char* was;
        QRect frei, bereich;
        QPoint wunsch, erwartet;
        // False only where neither side has room: the right side is larger, and 900 - 600 = 300
        // keeps the window on the desktop although it covers the list.
        bool frei_bleibt;
    } faelle[] = {
        {"wished place covers nothing", {800, 100, 140, 600}, {0, 0, 1280, 770}, {100, 100}, {100, 100}, true},
        {"room on both sides: the nearer", {1100, 100, 140, 600}, {0, 0, 1920, 1080}, {1100, 90}, {1244, 90}, true},
        {"room on the left only", {853, 100, 140, 600}, {0, 0, 1280, 770}, {873, 90}, {249, 90}, true},
        {"room on neither: the larger side", {300, 0, 140, 700}, {0, 0, 900, 770}, {310, 0}, {300, 0}, false},
        {"top kept on the desktop", {853, 100, 140, 600}, {0, 30, 1280, 740}, {873, -30}, {249, 30}, true},
        {"bottom kept on the desktop", {853, 100, 140, 600}, {0, 0, 1280, 770}, {873, 700}, {249, 645}, true},
    };
    for (const auto& f : faelle) {
        const QPoint p = Platz_neben(fenster, f.frei, f.bereich, f.wunsch);
        EXPECT_EQ(p, f.erwartet) << f.was;
        EXPECT_EQ(QRect(p, fenster).intersects(f.frei), !f.frei_bleibt) << f.was;
    }
}

TEST(Platz_neben, TheWindowLeavesTheFirstAreaInViewThatTheDesktopHasRoomFor)
{
    const QSize fenster(456, 606);
    // The union spans x from 654 to 1018. Left of it the window starts at 654 - 4 - 456 = 194,
    // which a desktop beginning at 250 does not allow. Right of the title column alone it starts
    // at 654 + 232 + 4 = 890 and ends before 1350. With the desktop ending at 1300 it is pushed
    // back to 1300 - 456 = 844.
    const QRect titel(654, 57, 232, 637), beide = titel | QRect(895, 177, 124, 517);
    const struct {
        const char* was;
        QRect bereich;
        QPoint wunsch, erwartet;
        QRect frei;
    } faelle[] = {
        {"room beside both lists", {0, 0, 1280, 800}, {1008, 30}, {194, 30}, beide},
        {"room beside the title column only", {250, 0, 1100, 800}, {700, 30}, {890, 30}, titel},
    };
    for (const auto& f : faelle) {
        const QPoint p = Platz_neben_erstem(fenster, {beide, titel}, f.bereich, f.wunsch);
        EXPECT_EQ(p, f.erwartet) << f.was;
        EXPECT_FALSE(QRect(p, fenster).intersects(f.frei)) << f.was;
    }
    // Room beside neither: beside the last, on its side with more room, as far
    // out as the desktop allows.
    EXPECT_EQ(Platz_neben_erstem(fenster, {beide, titel}, {250, 0, 1050, 800}, {700, 30}), QPoint(844, 30));
}
