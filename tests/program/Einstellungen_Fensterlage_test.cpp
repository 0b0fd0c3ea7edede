// Windows are kept inside the available desktop when they are placed.
#include "program/Fenstergrenzen_Bildschirm.h"

#include "crypto/Form_cry_Maske.h"
#include "support/Sicherung_Fixture.h"
#include "texts/F_Text.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <gtest/gtest.h>

// Readable rectangles in failure messages.
static void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}

// The size is settled first, between minimum, maximum and the desktop less the frame, and the
// result is then moved inside. For example 1000 + 400 = 1400 lies 120 past the right edge, so left
// becomes 880. A minimum beats the desktop: 900 high on 770 stays 900, starts at 0 and hangs over
// the bottom. Sizes of zero or less become 1.
TEST(Einstellungen_Fensterlage, RectanglesAreMovedAndShrunkIntoTheDesktop)
{
    const QRect schirm(0, 0, 1280, 770);
    const QSize ohne(0, 0), frei(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The inputs are 64 bits wide, so left plus width of such stored numbers does not overflow.
    const qint64 gross = 2147483647, klein = -2147483648LL;
    const struct {
        const char* was;
        qint64 l, o, b, h;
        QSize min, max;
        QRect bereich;
        // The frame lies outside the rectangle but must fit as well: with 4, 30, 4, 4 a window of
        // 2000 x 2000 is left 1280 - 8 = 1272 by 770 - 34 = 736, starting at (4, 30).
        QMargins rahmen;
        QRect erwartet;
    } faelle[] = {
        {"fits: unchanged", 10, 20, 300, 200, ohne, frei, schirm, {}, QRect(10, 20, 300, 200)},
        {"fits exactly", 0, 0, 1280, 770, ohne, frei, schirm, {}, QRect(0, 0, 1280, 770)},
        {"over the right edge", 1000, 20, 400, 200, ohne, frei, schirm, {}, QRect(880, 20, 400, 200)},
        {"default text window on 1280x800", 71, 51, 751, 751, ohne, frei, schirm, {}, QRect(71, 19, 751, 751)},
        {"default list window on 1280x800", 777, 27, 707, 757, ohne, frei, schirm, {}, QRect(573, 13, 707, 757)},
        {"left of and above the desktop", -300, -40, 200, 100, ohne, frei, schirm, {}, QRect(0, 0, 200, 100)},
        {"larger than the desktop", 5, 5, 2000, 1000, QSize(550, 556), frei, schirm, {}, QRect(0, 0, 1280, 770)},
        {"minimum larger than the desktop",
         100,
         100,
         900,
         900,
         QSize(900, 900),
         frei,
         schirm,
         {},
         QRect(100, 0, 900, 900)},
        {"extreme stored numbers", gross, klein, gross, gross, ohne, frei, schirm, {}, QRect(0, 0, 1280, 770)},
        {"no size", 10, 10, -5, 0, ohne, frei, schirm, {}, QRect(10, 10, 1, 1)},
        {"maximum size", 0, 0, 1000, 700, ohne, QSize(800, 600), schirm, {}, QRect(0, 0, 800, 600)},
        {"second screen", 100, 100, 300, 300, ohne, frei, QRect(1280, 0, 1920, 1080), {}, QRect(1280, 100, 300, 300)},
        {"frame inside too", 0, 0, 300, 200, ohne, frei, schirm, QMargins(4, 30, 4, 4), QRect(4, 30, 300, 200)},
        {"frame of a large window", 0, 0, 2000, 2000, ohne, frei, schirm, QMargins(4, 30, 4, 4),
         QRect(4, 30, 1272, 736)},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Rechteck_einpassen(f.l, f.o, f.b, f.h, f.min, f.max, f.bereich, f.rahmen), f.erwartet) << f.was;
}

TEST(Einstellungen_Fensterlage, FirstPlacesPutTheTextAndListWindowsSideBySide)
{
    // As they stand the two overlap by 45 pixels: the text window ends at 71 + 751 = 822, the list
    // begins at 777.
    const QRect text(71, 51, 751, 751), liste(777, 27, 707, 757);
    const struct {
        const char* was;
        QRect bereich;
        QMargins rahmen;
    } faelle[] = {
        {"1920x1080", QRect(0, 0, 1920, 1050), {}},
        {"1920x1080 with frames", QRect(0, 0, 1920, 1050), QMargins(4, 30, 4, 4)},
        {"1280x800", QRect(0, 0, 1280, 770), {}},
        {"1280x800 with frames", QRect(0, 0, 1280, 770), QMargins(4, 30, 4, 4)},
        {"1280x800 beside a left panel", QRect(64, 0, 1216, 800), QMargins(2, 24, 2, 2)},
        {"too narrow for both minima", QRect(0, 0, 1000, 700), QMargins(4, 30, 4, 4)},
    };
    for (const auto& f : faelle) {
        const Fensterpaar p = Fenster_nebeneinander(text, liste, 550, 556, f.bereich, f.rahmen);
        // The results are without frames; the margins are added to compare what is really covered
        // on the screen.
        const QRect t = p.text.marginsAdded(f.rahmen), l = p.liste.marginsAdded(f.rahmen);
        EXPECT_FALSE(t.intersects(l)) << f.was << ": " << t.right() << " reaches " << l.left();
        EXPECT_LT(t.left(), l.left()) << f.was;
        EXPECT_GE(p.text.width(), 550) << f.was;
        EXPECT_GE(p.liste.width(), 556) << f.was;
        // Being inside is asked only where both minimum widths and four frame sides fit. With
        // frames of 4 that takes 1106 + 16 = 1122, so the desktop 1000 wide is excused; there,
        // keeping the minima and not overlapping matter more.
        if (f.bereich.width() >= 550 + 556 + 2 * (f.rahmen.left() + f.rahmen.right())) {
            EXPECT_GE(t.left(), f.bereich.left()) << f.was;
            EXPECT_LE(l.right(), f.bereich.right()) << f.was;
        }
        // Tops and heights are the fitting's business.
        EXPECT_EQ(p.text.top(), 51) << f.was;
        EXPECT_EQ(p.liste.height(), 757) << f.was;
    }
    // With room enough both keep their sizes and the text window its place.
    const Fensterpaar gross = Fenster_nebeneinander(text, liste, 550, 556, QRect(0, 0, 1920, 1050), {});
    EXPECT_EQ(gross.text, text);
    // The list moves just far enough, from 777 to 822, and keeps its top and size.
    EXPECT_EQ(gross.liste, QRect(822, 27, 707, 757));
}

TEST(Einstellungen_Fensterlage, WindowsAreFittedWhenShown)
{
    const QRect schirm(0, 0, 1280, 770);
    Bildschirmbereich_vorgeben(schirm);
    Fenster_Einpasser einpasser;
    // Installed on the application, the filter sees the show events of all widgets, the child's
    // among them.
    qApp->installEventFilter(&einpasser);

    QWidget fenster;
    fenster.setGeometry(1200, 700, 400, 300);
    QDialog dialog;
    dialog.setGeometry(-500, 10, 200, 100);
    // Declared after its parent, so it is destroyed first and the parent does not delete it again.
    QWidget kind(&fenster); // a component keeps its place
    kind.setGeometry(5000, 5000, 10, 10);
    fenster.show();
    dialog.show();
    // With its frame (the platform's) against the bottom right corner.
    EXPECT_EQ(fenster.size(), QSize(400, 300));
    // 1200 + 400 and 700 + 300 both pass the desktop's edges, so the window is moved and not
    // shrunk.
    EXPECT_EQ(fenster.frameGeometry().bottomRight(), schirm.bottomRight());
    EXPECT_EQ(dialog.size(), QSize(200, 100));
    EXPECT_EQ(dialog.frameGeometry().left(), 0);
    // Its title bar gets room on the desktop.
    EXPECT_EQ(dialog.geometry().y(), Rahmen_angenommen.top());
    EXPECT_EQ(kind.pos(), QPoint(5000, 5000));

    // A second show is fitted too, but a place that already fits must come out unchanged.
    fenster.hide();
    fenster.setGeometry(10, 40, 300, 200);
    fenster.show();
    EXPECT_EQ(fenster.geometry(), QRect(10, 40, 300, 200));

    qApp->removeEventFilter(&einpasser);
    Bildschirmbereich_vorgeben(QRect());
}

namespace {

// Adds the small desktop and the fitting filter to the inherited set-up. The base goes up first
// and comes down last, so its state is there while the windows are being shown and hidden.
class Fensterlage_Programm : public Sicherung_Fixture {
protected:
    void SetUp() override
    {
        Sicherung_Fixture::SetUp();
        Bildschirmbereich_vorgeben(QRect(0, 0, 1280, 770));
        qApp->installEventFilter(&einpasser);
    }
    void TearDown() override
    {
        qApp->removeEventFilter(&einpasser);
        // The window outlives the test; left open, a later show() would bring no new show event.
        Form_cry_Maske->hide();
        Bildschirmbereich_vorgeben(QRect());
        Sicherung_Fixture::TearDown();
    }
    Fenster_Einpasser einpasser;
};

} // namespace

// The crypto window places itself 30 above the text window as it is shown.
TEST_F(Fensterlage_Programm, AWindowMovedByItsShowHandlerKeepsItsTitleBarOnTheDesktop)
{
    // 30 above 31 would put the window's contents at 1, with no room for the title bar. The
    // fitting therefore has to hold after the window's own move. Just the height is corrected: the
    // offset of 200 to the side remains.
    F_Text->move(71, 31);
    Form_cry_Maske->show();
    EXPECT_GE(Form_cry_Maske->geometry().top(), Rahmen_angenommen.top());
    EXPECT_EQ(Form_cry_Maske->x(), F_Text->x() + 200);
}
