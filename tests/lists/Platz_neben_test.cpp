// Where a window opens beside a list it must leave in view.
#include "lists/logik/Platz_neben.h"

#include <gtest/gtest.h>

TEST(Platz_neben, TheWindowOpensBesideTheListOnTheDesktop)
{
    const QSize fenster(600, 125);
    const struct {
        const char* was;
        QRect frei, bereich;
        QPoint wunsch, erwartet;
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
