// Whole-program tests: every window exists, as in the running program.
#include "datastore/Datenbank.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "lists/FGrd.h"
#include "platform/Komponente.h"
#include "program/Form_DB_wechseln.h"
#include "program/Form_Datensicherung.h"
#include "program/Form_Pfade.h"
#include "program/Form_Start_Deckblatt.h"
#include "program/Programmstart.h"
#include "support/Skript_Dialoge.h"
#include "support/Testordner.h"
#include "support/Testpfade.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/F_Text.h"

#include <QPlainTextEdit>
#include <QTest>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Searches all levels below FGrd by object name. A miss is recorded as a failure but null is still
// returned, because the ASSERT macros cannot be used in a function that returns a value.
QAction* menuepunkt(const char* name)
{
    auto* a = FGrd->findChild<QAction*>(QLatin1String(name));
    EXPECT_NE(a, nullptr) << name;
    return a;
}

} // namespace

TEST(System_Menue, EntriesOpenTheirWindows)
{
    Fenster_erzeugen();
    // Built after Fenster_erzeugen() because each row copies a window pointer as it stands at this
    // moment.
    const struct {
        const char* punkt;
        QWidget* fenster;
    } faelle[] = {
        {"MI__Datensicherung1", Form_Datensicherung},
        {"MI__DatBk1", Form_DB_wechseln},
        {"MI_Prg_Pfad1", Form_Pfade},
    };
    for (const auto& f : faelle) {
        QAction* a = menuepunkt(f.punkt);
        ASSERT_NE(a, nullptr);
        a->trigger();
        EXPECT_TRUE(f.fenster->isVisible()) << f.punkt;
        // Hidden again so that no window stays open into later tests, where it would already count
        // as visible before its entry is triggered.
        f.fenster->hide();
    }
}

TEST(System_Menue, NewDatabasePageStartsEmptyWithTheButtonOff)
{
    Fenster_erzeugen();
    auto* name = Komponente<QLineEdit>(Form_Start_Deckblatt, "Edit_neueDB");
    // Filled beforehand so that the check for an empty field proves the menu entry clears it.
    name->setText("alt");
    menuepunkt("Mn_Neue__DB1")->trigger();
    EXPECT_TRUE(Form_Start_Deckblatt->isVisible());
    EXPECT_EQ(Form_Start_Deckblatt->size(), QSize(440, 416));
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_FALSE(Komponente<QPushButton>(Form_Start_Deckblatt, "Bt_ganz_neue_DB")->isEnabled());
    // In a window 416 high, a y of 4200 keeps this panel out of view.
    EXPECT_EQ(Komponente<QWidget>(Form_Start_Deckblatt, "Pn_Deckblatt_Leerfeld")->y(), 4200);
    EXPECT_FALSE(Komponente<QTimer>(FGrd, "Timer_Aufruf_Zaehler_und_Historie")->isActive());
    Form_Start_Deckblatt->hide();
}

TEST(System_Menue, GeneratorStartNamesItsPlaceAndReportsAMissingProgram)
{
    Fenster_erzeugen();
    // Has to exist before the trigger, since it collects the messages and errors checked below.
    Skript_Dialoge dialoge;
    Testordner ordner;
    {
        const Testpfade pfade(ordner.pfad());
        menuepunkt("MN_KeyGenerator")->trigger();
    }
    EXPECT_EQ(dialoge.meldungen(),
              QStringList{"\"Zettora\" erwartet das Programm-File hier:\n\r" + ordner.pfad() + "Vardex"});
    // Errors are kept apart from messages; only their number is checked, not their wording.
    EXPECT_EQ(dialoge.fehler().size(), 1);
}

TEST(System_Menue, ListWindowIndicatorShowsTheStateAndStores)
{
    Fenster_erzeugen();
    Skript_Dialoge dialoge;
    Testordner ordner;
    const QString pfad = ordner.datei("t.reza");
    Schema_anlegen(pfad);
    Datenbank_oeffnen(pfad);
    Datensatz_anzeigen(Anzeige::Voll);
    auto* anzeige = FGrd->findChild<QWidget*>("Pn_Gespeichert");
    ASSERT_NE(anzeige, nullptr);
    // Reads the palette anew on each call, so the same lambda serves after loading, after typing
    // and after the click.
    const auto farbe = [&] { return anzeige->palette().color(QPalette::Window); };
    EXPECT_EQ(farbe(), QColor(0, 128, 0));

    // setPlainText emits textChanged as typing does, which turns the indicator from green (0, 128,
    // 0) to red (255, 0, 0).
    F_Text->findChild<QPlainTextEdit*>("NMemoText")->setPlainText("neu getippt");
    EXPECT_EQ(farbe(), QColor(255, 0, 0));
    QTest::mouseClick(anzeige, Qt::LeftButton);
    EXPECT_EQ(farbe(), QColor(0, 128, 0));
    // Reads the row back from the database, because the green colour alone would not prove that
    // the text was stored.
    Abfrage q(Form_DB_Init->ZConn1, "pruef");
    q.setSQL("SELECT rText FROM tText WHERE rID = 1");
    q.Open();
    EXPECT_EQ(q.AsString("rText"), "neu getippt");
    // The connection belongs to Form_DB_Init and outlives this test, so it is closed while the
    // folder holding t.reza still exists.
    Form_DB_Init->ZConn1->Disconnect();
}
