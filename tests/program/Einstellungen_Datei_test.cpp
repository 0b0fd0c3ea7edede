// Writing and reading "RezA.ini" against the windows and the shared state.
#include "datastore/Globale_Routinen.h"
#include "lists/FGrd.h"
#include "platform/Kodierung.h"
#include "platform/Komponente.h"
#include "program/Arbeitsblatt.h"
#include "program/Einstellungen.h"
#include "program/Fenstergrenzen_Bildschirm.h"
#include "program/Programmstart.h"
#include "program/Programmzustand.h"
#include "program/Schriften.h"
#include "support/Skript_Dialoge.h"
#include "support/Testeinstellungen.h"
#include "support/Testordner.h"
#include "support/Testpfade.h"
#include "texts/F_Text.h"

#include <QAction>
#include <QFile>
#include <gtest/gtest.h>
#include <optional>

// Readable rectangles in failure messages.
static void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}

namespace {

// Each test starts from existing windows, reset program state, an own folder and a large
// artificial desktop, then compares three things with each other: the lines on disk, the shared
// state and the windows. Reading is not a pure read here: when the file exists, Ini_Datei_lesen
// also writes the repaired lines back, so a test can write odd lines, read once and check both the
// state and the file.
class EinstellungenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Fenster_erzeugen();
        Programmzustand_zuruecksetzen();
        // Built here and not as a member initialiser, because members are constructed before SetUp
        // runs and so before the windows exist and the state is reset.
        pfade.emplace(ordner.pfad());
        Schriften_Standard_setzen();
        Komponente<QLineEdit>(FGrd, "Ed_Neue_Button_Groesse")->setText("13");
        Komponente<QLineEdit>(FGrd, "Ed_Neue_Texte_Groesse")->setText("9");
        for (QWidget* w : {static_cast<QWidget*>(F_Text), static_cast<QWidget*>(FGrd)}) {
            // bounds here are not limited by the screen
            w->setMinimumSize(0, 0);
            // Qt clamps setGeometry to a widget's minimum and maximum size, so limits left on the
            // windows would change the rectangles the tests set.
            w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        // Large enough that the default places need no shrinking; tests about small screens set
        // their own desktop afterwards.
        Bildschirmbereich_vorgeben(QRect(0, 0, 4000, 3000));
    }
    void TearDown() override
    {
        // The given desktop outlives the fixture object, so it is taken back here before another
        // test runs.
        Bildschirmbereich_vorgeben(QRect());
        Programmzustand_zuruecksetzen();
    }

    // Reads the file anew on each call, so it shows what is on disk and not what Ini_Liste holds
    // in memory. Indices count from 0.
    QStringList zeilen() const { return Ini_Text_zerlegen(Datei_als_UTF8_lesen(Datei_Ini)); }
    // The tests rely on this being the same file that Datei_Ini names.
    void zeilen_schreiben(const QStringList& z) { ordner.schreiben("Dt/RezA.ini", z.join('\n').toUtf8()); }
    QRect grd() const { return FGrd->geometry(); }

    Skript_Dialoge dialoge;
    Testordner ordner;
    // Declared after ordner, so it is destroyed first, while the folder object still exists.
    std::optional<Testpfade> pfade;
};

} // namespace

// Sets recognisable values, writes them, puts different values in their place and reads. Without
// the step in between, a read that restored nothing would pass as well.
TEST_F(EinstellungenTest, StateSurvivesWriteAndRead)
{
    QFont text("DejaVu Serif", 12);
    text.setBold(true);
    text.setItalic(true);
    Textschrift_setzen(text);
    Komponente<QLineEdit>(F_Text, "Ed_PinMe")->setText("0");
    const Testeinstellungen geschrieben([](Einstellungswerte& e) {
        e.Tooltips_an = true;
        e.Letzte_Text_ID = "42";
        e.Datum_letzte_Sicherung = "240101";
        e.Ohne_Groessenbegrenzung = true;
    });
    // The list window's column mode 3 and colour choice 1, chosen in its menus.
    Komponente<QAction>(FGrd, "Mn_Spaltenbreite")->trigger();
    Komponente<QAction>(FGrd, "MN_Spaltenfarbe")->trigger();
    Ini_Datei_schreiben();
    // An ASSERT, because the indexed checks below would run past the end of a shorter list.
    ASSERT_EQ(zeilen().size(), 56);
    EXPECT_EQ(zeilen()[21], "3");
    EXPECT_EQ(zeilen()[17], "0");
    EXPECT_EQ(zeilen()[27], "3");
    EXPECT_EQ(zeilen()[29], "1");

    // Each value differs from the one written, so the expectations after the read can be met only
    // from the file.
    const Testeinstellungen vor_dem_lesen([](Einstellungswerte& e) {
        e.Tooltips_an = false;
        e.Letzte_Text_ID = "0";
        e.Datum_letzte_Sicherung = "0";
        e.Ohne_Groessenbegrenzung = false;
    });
    FGrd->Zustand_zuruecksetzen();
    Schriften_Standard_setzen();
    // 1 is the result when "RezA.ini" was there; the test without that file expects 0.
    EXPECT_EQ(Ini_Datei_lesen(), 1);
    EXPECT_EQ(FGrd->Spalteneinstellungen().spaltenmodus, 3);
    EXPECT_EQ(FGrd->Spalteneinstellungen().spaltenfarbe, 1);
    EXPECT_TRUE(Tooltips_an);
    EXPECT_EQ(Letzte_Text_ID, "42");
    EXPECT_EQ(Datum_letzte_Sicherung, "240101");
    EXPECT_TRUE(Ohne_Groessenbegrenzung);
    EXPECT_EQ(Textschrift().family(), "DejaVu Serif");
    EXPECT_EQ(Textschrift().pointSize(), 12);
    EXPECT_TRUE(Textschrift().bold() && Textschrift().italic());
    // The read itself turns the "0" stored above into "0_", in the field and in the file.
    EXPECT_EQ(Komponente<QLineEdit>(F_Text, "Ed_PinMe")->text(), "0_");
    EXPECT_EQ(zeilen()[17], "0_"); // written back at once
    EXPECT_TRUE(dialoge.protokoll.isEmpty()) << dialoge.protokoll.join(" | ").toStdString();
}

// The two flags follow different rules for numbers other than 0 and 1. A stored 5 means off for
// the tooltips, which need exactly 1, but on for the size limit flag, where any of the tested
// non-zero numbers counts. After the read the lines hold "0" and "1", so the odd number is gone
// from the file.
TEST_F(EinstellungenTest, FlagLinesReadAsBeforeAndAreWrittenAsZeroOrOne)
{
    const struct {
        int tooltips, ohne_grenzen;
        bool tooltips_an, ohne;
        const char *zeile9, *zeile28;
    } faelle[] = {
        {1, 0, true, false, "1", "0"},
        {0, 1, false, true, "0", "1"},
        {5, 5, false, true, "0", "1"},
        {-1, -1, false, true, "0", "1"},
    };
    for (const auto& f : faelle) {
        Ini_Werte w;
        // Plausible sizes, so the range repair has nothing to do here.
        w.button_groesse = "13", w.texte_groesse = "9";
        w.tooltips_an = f.tooltips;
        w.ohne_groessenbegrenzung = f.ohne_grenzen;
        zeilen_schreiben(Ini_Zeilen_bauen(w));
        Ini_Datei_lesen();
        EXPECT_EQ(Tooltips_an, f.tooltips_an) << f.tooltips;
        EXPECT_EQ(Ohne_Groessenbegrenzung, f.ohne) << f.ohne_grenzen;
        EXPECT_EQ(zeilen()[9], f.zeile9) << f.tooltips;
        EXPECT_EQ(zeilen()[28], f.zeile28) << f.ohne_grenzen;
    }
}

TEST_F(EinstellungenTest, OlderFormatResetsWindowPositions)
{
    Ini_Werte w;
    w.grd_links = 5, w.grd_oben = 6, w.grd_breite = 600, w.grd_hoehe = 600;
    w.button_groesse = "13", w.texte_groesse = "9";
    QStringList z = Ini_Zeilen_bauen(w);
    z[23] = "11221";
    zeilen_schreiben(z);
    Ini_Datei_lesen();
    EXPECT_EQ(dialoge.meldungen(), QStringList({"Die Fensterpositionen werden initialisiert..."}));
    // The default place beside the text window, its title bar on the desktop.
    EXPECT_EQ(grd().size(), QSize(707, 757));
    EXPECT_EQ(grd().top(), Rahmen_angenommen.top());
    EXPECT_GT(grd().left(), F_Text->geometry().right());
    // The same read also brings the number in the file up to date.
    EXPECT_EQ(zeilen()[23], "11222");
}

// 30 is too large and 2 too small; they become 13 and 9. The repair is the same on a first start,
// but then it is silent, while otherwise one message covers both values.
TEST_F(EinstellungenTest, SizesOutOfRangeAreRepaired)
{
    for (int erster : {0, 1}) {
        // The dialog script lives through both passes, so messages of the first would be counted
        // in the second.
        dialoge.protokoll.clear();
        const Testeinstellungen start([&](Einstellungswerte& e) { e.Erster_Start = erster; });
        Ini_Werte w;
        w.button_groesse = "30";
        w.texte_groesse = "2";
        zeilen_schreiben(Ini_Zeilen_bauen(w));
        Ini_Datei_lesen();
        EXPECT_EQ(zeilen()[18], "13") << erster;
        EXPECT_EQ(zeilen()[19], "9") << erster;
        EXPECT_EQ(dialoge.meldungen(), erster ? QStringList() : QStringList({"Wertebereich nicht plausibel"}));
    }
}

TEST_F(EinstellungenTest, MissingFileTakesInitLinuxAndWritesNothing)
{
    ordner.schreiben("Dt/init_Linux.txt", "0\n1\n2\n3\n4\n5\n6\n/alt/\n/alt/Dt/x.reza\n");
    EXPECT_EQ(Ini_Datei_lesen(), 0);
    EXPECT_EQ(Programmordner, "/alt/");
    EXPECT_EQ(Arbeitsblatt->Startdatenbank(), "/alt/Dt/x.reza");
    EXPECT_TRUE(Ini_Liste.isEmpty());
    EXPECT_TRUE(Tooltips_an);
    EXPECT_EQ(Datum_letzte_Sicherung, "180101");
    EXPECT_FALSE(QFile::exists(Datei_Ini));

    // The first read left no "RezA.ini", so this one again finds none and, without the init file,
    // falls back to the demo database.
    QFile::remove(Datei_Init_Linux);
    Ini_Datei_lesen();
    EXPECT_EQ(Arbeitsblatt->Startdatenbank(), Datei_Demo_DB);
}

// A plain file named "Dt" makes the path to the ini file impossible, so the write fails whatever
// rights the test runs with. The 56 built lines stay in memory.
TEST_F(EinstellungenTest, FailedWriteIsReportedAndKeepsTheLines)
{
    // A file stands where the data folder belongs.
    ordner.schreiben("Dt", "kein Ordner");
    Ini_Datei_schreiben();
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_EQ(dialoge.meldungen()[0],
              "Die Sicherung von \"RezA.ini\" ist fehlgeschlagen.\n\n Pfad:  " + Datei_Ini
                  + "\n\nDies führt NICHT zu einem Datenverlust.\n\nDer Fehler könnte an den Sicherheitseinstellungen\n"
                    "von \"Windows\" liegen: Virenscanner? Firewall?\n\nOft \"verschwindet\" dieser Fehler ab dem 2. "
                    "Programmaufruf.  ");
    EXPECT_EQ(Ini_Liste.size(), 56);
}

TEST_F(EinstellungenTest, WindowsAndFontsFromTheFileStayOnTheDesktop)
{
    const QRect desktop(0, 0, 1280, 770); // 1280 x 800 with a 30-pixel panel
    Bildschirmbereich_vorgeben(desktop);
    QWidget* text = F_Text;
    QWidget* liste = FGrd;

    // The default places, side by side on a large screen and on this one.
    Bildschirmbereich_vorgeben(QRect(0, 0, 1920, 1050));
    Fensterpositionen_initialisieren();
    EXPECT_EQ(text->size(), QSize(751, 751));
    EXPECT_EQ(liste->size(), QSize(707, 757));
    EXPECT_LT(text->geometry().right(), liste->geometry().left());
    Bildschirmbereich_vorgeben(desktop);
    // The full widths, 751 + 707 = 1458, exceed 1280, so the default places have to shrink to stay
    // side by side.
    Fensterpositionen_initialisieren();
    EXPECT_TRUE(desktop.contains(text->geometry())) << ::testing::PrintToString(text->geometry());
    EXPECT_TRUE(desktop.contains(liste->geometry())) << ::testing::PrintToString(liste->geometry());
    EXPECT_LT(text->geometry().right(), liste->geometry().left())
        << ::testing::PrintToString(text->geometry()) << " " << ::testing::PrintToString(liste->geometry());
    EXPECT_LE(liste->height(), desktop.height() - Rahmen_angenommen.top());

    Ini_Werte w;
    w.button_groesse = "13", w.texte_groesse = "9";
    // These are the ends of the 32-bit range: left plus width would overflow an int, so the
    // fitting must not add them as such.
    w.text_oben = -2147483648, w.text_links = 2147483647, w.text_hoehe = 2147483647, w.text_breite = 0;
    w.grd_oben = 2147483647, w.grd_links = -5, w.grd_hoehe = -1, w.grd_breite = 2147483647;
    w.textschrift.groesse = 100000;
    w.listenschrift.groesse = 1;
    zeilen_schreiben(Ini_Zeilen_bauen(w));
    Ini_Datei_lesen();
    EXPECT_TRUE(desktop.contains(text->geometry())) << ::testing::PrintToString(text->geometry());
    EXPECT_TRUE(desktop.contains(liste->geometry())) << ::testing::PrintToString(liste->geometry());
    EXPECT_EQ(Textschrift().pointSize(), Schriftgroesse_max);
    EXPECT_EQ(Listenschrift().pointSize(), Schriftgroesse_min);
    const QStringList z = zeilen(); // written back as now placed
    EXPECT_EQ(QRect(z[2].toInt(), z[1].toInt(), z[4].toInt(), z[3].toInt()), text->geometry());
    EXPECT_EQ(z[11], QString::number(Schriftgroesse_max));

    // Bounds that fit stay exactly as stored.
    w.text_oben = 40, w.text_links = 10, w.text_hoehe = 700, w.text_breite = 600;
    // The list ends at 560 + 707 = 1267 and fits, though it overlaps the text window, which
    // reaches 610. Stored places that fit are not pulled apart.
    w.grd_oben = 40, w.grd_links = 560, w.grd_hoehe = 700, w.grd_breite = 707;
    w.textschrift.groesse = 30;
    zeilen_schreiben(Ini_Zeilen_bauen(w));
    Ini_Datei_lesen();
    EXPECT_EQ(text->geometry(), QRect(10, 40, 600, 700));
    EXPECT_EQ(liste->geometry(), QRect(560, 40, 707, 700));
    EXPECT_EQ(Textschrift().pointSize(), 30);
    Schriften_Standard_setzen();
}

// A program folder used on a large screen and then started on a smaller one:
// the stored places are fitted, and the two windows stay side by side, each
// on the side it had.
TEST_F(EinstellungenTest, PlacesFromALargerDesktopKeepTheWindowsSideBySide)
{
    const QRect klein(0, 0, 1280, 770);
    QWidget* text = F_Text;
    QWidget* liste = FGrd;
    // Compares frames, not just contents. QRect::right() is left + width - 1, so windows that
    // touch without overlapping still pass.
    const auto nebeneinander = [&](QWidget* links, QWidget* rechts) {
        EXPECT_TRUE(klein.contains(text->frameGeometry())) << ::testing::PrintToString(text->frameGeometry());
        EXPECT_TRUE(klein.contains(liste->frameGeometry())) << ::testing::PrintToString(liste->frameGeometry());
        EXPECT_LT(links->frameGeometry().right(), rechts->frameGeometry().left())
            << ::testing::PrintToString(links->frameGeometry()) << " "
            << ::testing::PrintToString(rechts->frameGeometry());
    };

    Bildschirmbereich_vorgeben(QRect(0, 0, 1920, 1050));
    Fensterpositionen_initialisieren();
    // The list starts right of a text window 751 wide, so after the move it begins beyond 1051
    // and, 707 wide, ends well past 1280. The stored place cannot be kept on the small desktop.
    liste->move(liste->x() + 300, liste->y());
    Ini_Datei_schreiben();
    Bildschirmbereich_vorgeben(klein);
    Ini_Datei_lesen();
    nebeneinander(text, liste);

    // The list window stored left of the text window stays left.
    Bildschirmbereich_vorgeben(QRect(0, 0, 1920, 1050));
    // Now the order is the reverse of the default one, and the text window reaches to 1751. A read
    // that fell back to the default places would put the list on the wrong side.
    liste->setGeometry(40, 40, 707, 757);
    text->setGeometry(1000, 50, 751, 751);
    Ini_Datei_schreiben();
    Bildschirmbereich_vorgeben(klein);
    Ini_Datei_lesen();
    nebeneinander(liste, text);
}
