// Fonts, control text sizes and window limits.
#include "datastore/Globale_Routinen.h"
#include "lists/FGrd.h"
#include "lists/Form_Vorschau.h"
#include "platform/DatenGrid.h"
#include "platform/Komponente.h"
#include "program/Arbeitsblatt.h"
#include "program/Fenstergrenzen.h"
#include "program/Form_DB_Init_Einstellungen.h"
#include "program/Programmstart.h"
#include "program/Programmzustand.h"
#include "program/Schriften.h"
#include "support/Skript_Dialoge.h"
#include "support/Testeinstellungen.h"
#include "texts/F_Text.h"
#include "texts/Form_Import.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

// Gives each test existing windows and freshly reset shared values. Sizes and settings belong to
// the whole process, so without the reset a test would start with what the one before it left.
class SchriftenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Fenster_erzeugen();
        Programmzustand_zuruecksetzen();
    }
    // As a member it exists before SetUp runs, so it is also in place for a message that comes up
    // there.
    Skript_Dialoge dialoge;
};

} // namespace

TEST_F(SchriftenTest, TextSizesApplyInRangeAndFallBackOutside)
{
    // Each case holds the two sizes asked for and the two that must result. 18/12 and 8/5 are
    // taken as they are; one size out of range is enough to bring the pair 13/9, as 19/9 and 13/4
    // show.
    const struct {
        int a, b;
        int erwartet_a, erwartet_b;
    } faelle[] = {
        {18, 12, 18, 12}, {8, 5, 8, 5}, {19, 9, 13, 9}, {4, 9, 13, 9}, {13, 13, 13, 9}, {13, 4, 13, 9},
    };
    QWidget* knopf = Komponente<QWidget>(Arbeitsblatt, "Bt____ja_einverstanden");
    QWidget* memo = Komponente<QWidget>(Arbeitsblatt, "Mm_Zustimmung_Info");
    for (int erster : {0, 1}) {
        // Holds for one round of the outer loop: the first round runs as an ordinary start, the
        // second as the first start.
        const Testeinstellungen start([&](Einstellungswerte& e) { e.Erster_Start = erster; });
        for (const auto& f : faelle) {
            dialoge.protokoll.clear();
            Textgroessen_nn(f.a, f.b);
            // The button's size is kept in pixels, the memo's in points. QFont answers -1 when
            // asked in the unit that was not set, so the two getters cannot be exchanged.
            EXPECT_EQ(knopf->font().pixelSize(), f.erwartet_a) << f.a << "/" << f.b;
            EXPECT_EQ(memo->font().pointSize(), f.erwartet_b) << f.a << "/" << f.b;
            // A result that differs from the request marks a refused pair. For 13/13 the second
            // number alone tells, as it becomes 9.
            const bool ausserhalb = f.a != f.erwartet_a || f.b != f.erwartet_b;
            // The message belongs to an ordinary start; on the first start the sizes fall back
            // silently.
            EXPECT_EQ(dialoge.meldungen(),
                      ausserhalb && !erster ? QStringList({"Wertebereich nicht plausibel"}) : QStringList())
                << f.a << "/" << f.b << " erster Start " << erster;
            if (ausserhalb) {
                EXPECT_EQ(Komponente<QLineEdit>(FGrd, "Ed_Neue_Button_Groesse")->text(), "13");
                EXPECT_EQ(Komponente<QLineEdit>(FGrd, "Ed_Neue_Texte_Groesse")->text(), "9");
            }
        }
    }
    // Checked after twelve calls, two rounds of six cases: a size that grew or shrank a little
    // with each call would show here.
    EXPECT_EQ(Fenster_nach_Name("Form_Alles_Loeschen")->size(), QSize(493, 335));
}

TEST_F(SchriftenTest, ListFontReachesListsAndGroupListIsOnePointSmaller)
{
    QFont liste("DejaVu Sans", 11);
    liste.setItalic(true);
    Listenschrift_setzen(liste);
    Textschrift_setzen(QFont("DejaVu Serif", 14));
    Schriften_uebertragen();
    // The list font has 11 points, so this list gets 11 - 1 = 10, while the italic style is
    // carried over unchanged.
    EXPECT_EQ(Komponente<DatenGrid>(FGrd, "DBGridGruppe_B")->font().pointSize(), 10);
    EXPECT_TRUE(Komponente<DatenGrid>(FGrd, "DBGridGruppe_B")->font().italic());
    for (QWidget* w : {Komponente<DatenGrid>(FGrd, "DBGridSchlagwort"), Komponente<DatenGrid>(FGrd, "DBGridRubrik"),
                       Komponente<DatenGrid>(FGrd, "DBGridSchlagok"), Komponente<DatenGrid>(FGrd, "DBGridTitelok")})
        EXPECT_EQ(w->font().pointSize(), 11) << w->objectName().toStdString();
    EXPECT_EQ(Komponente<DatenGrid>(Form_Import, "DBGrid_ImpExp")->font().family(), "DejaVu Sans");
    EXPECT_EQ(Komponente<QLineEdit>(F_Text, "NEditTitel")->font().pointSize(), 14);
    EXPECT_EQ(Komponente<QPlainTextEdit>(Form_Vorschau, "Mm__Vorschau")->font().family(), "DejaVu Serif");

    // The defaults must replace everything set above: the family, the size and also the italic
    // style, which leaves 0 as the number of the style.
    Schriften_Standard_setzen();
    EXPECT_EQ(Textschrift().family(), "Sans");
    EXPECT_EQ(Listenschrift().pointSize(), 9);
    EXPECT_EQ(Schriftstil_als_Zahl(Listenschrift()), 0);
    EXPECT_EQ(Komponente<QLabel>(FGrd, "Lb_Default_Wert_Button")->text(), "13");
}

TEST_F(SchriftenTest, WindowSettingsPlaceTheWindows)
{
    QWidget* blatt = Arbeitsblatt;
    // resize() keeps within the minimum and maximum of a window. An earlier run of the settings
    // fixes both at 800 x 742, so the limits are lifted before 692 x 701 can be set.
    blatt->setMinimumSize(0, 0);
    blatt->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    blatt->resize(692, 701);
    const QSize schirm = QGuiApplication::primaryScreen()->size();

    Formular_Einstellungen_allg_initial();
    // Once shown (by an earlier test), the platform may shift a window by its frame.
    QWidget* arbla = Fenster_nach_Name("Form_Arbbla");
    // This window is placed by the width the main form had before the call. On a screen 1920 wide
    // that is 1920 - 692 - 50 = 1178; the second call below finds the form at 800 and gives 1070.
    EXPECT_LE(qAbs(arbla->x() - (schirm.width() - 692 - 50)), 8);
    EXPECT_EQ(blatt->size(), QSize(800, 742));
    EXPECT_LE((blatt->pos() - QPoint((schirm.width() - 800) / 2, (schirm.height() - 742) / 2)).manhattanLength(), 8);
    EXPECT_EQ(blatt->minimumSize(), QSize(800, 742));
    EXPECT_EQ(blatt->maximumSize(), QSize(800, 742));
    // 780 and 722 are the form's 800 and 742 less twice 10; the next panel's 760 and 702 are the
    // same less twice 20.
    EXPECT_EQ(Komponente<QWidget>(Arbeitsblatt, "Pn_ErsterStart_Leerfeld")->geometry(), QRect(10, 10, 780, 722));
    EXPECT_EQ(Komponente<QWidget>(Arbeitsblatt, "Pn_ErsterStart_Zustimmung")->geometry(), QRect(20, 20, 760, 702));
    // The form is 800 wide, so a panel at x 4322 lies outside what can be seen.
    EXPECT_EQ(Komponente<QWidget>(Arbeitsblatt, "Pn_Windows10")->x(), 4322);

    Formular_Einstellungen_allg_initial();
    EXPECT_LE(qAbs(arbla->x() - (schirm.width() - 800 - 50)), 8);

    const struct {
        const char* fenster;
        QRect rechteck;
        bool fest;
    } faelle[] = {
        {"Form_DB_wechseln", QRect(40, 40, 772, 517), true},
        {"Form_Pfade", QRect(100, 70, 860, 373), true},
        {"F_Autokeys", QRect(70, 70, 347, 705), true},
        {"Links_Form", QRect(250, 80, 635, 636), false},
    };
    for (const auto& f : faelle) {
        QWidget* w = Fenster_nach_Name(f.fenster);
        ASSERT_TRUE(w) << f.fenster;
        EXPECT_EQ(w->size(), f.rechteck.size()) << f.fenster;
        EXPECT_LE((w->pos() - f.rechteck.topLeft()).manhattanLength(), 8) << f.fenster;
        // Equal limits mean a size the user cannot change. Links_Form is the exception here; its
        // upper limit is checked further down.
        EXPECT_EQ(w->minimumSize() == w->maximumSize(), f.fest) << f.fenster;
    }
    // The next two places are measured from where the neighbouring windows really stand, so a
    // shift by the platform does not count twice.
    const QRect text = Fenster_nach_Name("F_Text")->geometry();
    EXPECT_LE(
        (Fenster_nach_Name("Form_Datensicherung")->pos() - QPoint(text.x() + 20, text.y() + 40)).manhattanLength(), 8);
    const QRect autokeys = Fenster_nach_Name("F_Autokeys")->geometry();
    EXPECT_LE(qAbs(Fenster_nach_Name("Form_Haeufige_Suchworte")->x() - (autokeys.x() + autokeys.width() + 15)), 8);
    EXPECT_EQ(Fenster_nach_Name("Links_Form")->maximumSize(), QSize(880, 930));
    EXPECT_FALSE(Fenster_nach_Name("Form_Arbbla")->isVisible());
}

// Every object a table walked by name names must exist in every window, so
// a misspelt name is caught here and not first when the table runs.
class Tabellennamen : public ::testing::TestWithParam<QString> {};

TEST_P(Tabellennamen, EveryNamedComponentExists)
{
    Fenster_erzeugen();
    const QString name = GetParam();
    QWidget* fenster = Fenster_nach_Name(name);
    const QStringList erwartet = Erwartete_Komponenten(name);
    // Missing names are collected and reported together, so one run shows every misspelt name of a
    // window.
    QStringList fehlend;
    for (const QString& k : erwartet)
        try {
            Komponente<QObject>(fenster, k);
        } catch (const Komponente_fehlt& e) {
            fehlend << QString::fromStdString(e.what());
        }
    EXPECT_TRUE(fehlend.isEmpty()) << fehlend.join("\n").toStdString();
}

// The list is read before the first test runs, when no window need exist yet; the parameter is
// therefore a name, looked up inside the test. It also becomes the test's name, so it must be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fenster, Tabellennamen, ::testing::ValuesIn(Fenster_der_Tabellen().toVector()),
                         [](const ::testing::TestParamInfo<QString>& i) { return i.param.toStdString(); });
