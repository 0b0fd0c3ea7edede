/*
 * Runs the start of the program inside the test process and checks what must hold afterwards: one
 * window per name, a data holder, working list operations, a main form that refuses to close, and
 * German texts from Qt. The tests that need the windows call Fenster_erzeugen themselves, so each
 * can run alone or after another in the same process. The tests that change something
 * process-wide, such as the installed list operations or the default locale, put it back, because
 * the tests after them share it.
 */
#include "datastore/Form_DB_Init.h"
#include "lists/Listen_Aufrufe.h"
#include "platform/Kalender.h"
#include "program/Anwendung.h"
#include "program/Arbeitsblatt.h"
#include "program/Listen_Aufrufe_Programm.h"
#include "program/Programmstart.h"
#include "support/Skript_Dialoge.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QLocale>
#include <QTableView>
#include <QToolButton>
#include <QTranslator>
#include <gtest/gtest.h>

TEST(Programmstart, EveryWindowExistsOnceWithItsName)
{
    Fenster_erzeugen();
    Fenster_erzeugen(); // a second call creates nothing
    const QStringList namen = {"Arbeitsblatt",
                               "F_Text",
                               "FGrd",
                               "F_Autokeys",
                               "Form_Assoz",
                               "Form_decry",
                               "Form_cry_Maske",
                               "F_PWEingabe_Maske",
                               "Form_DB_wechseln",
                               "Form_Start_Deckblatt",
                               "ZttUnitdb4a",
                               "Form_SW_verbinden",
                               "Form_Datensicherung",
                               "Form_SW_Gruppe",
                               "Form_Suchlogik_Schlagwort",
                               "Form_Haeufige_Suchworte",
                               "Links_Form",
                               "Form_Recall_exist",
                               "Form_Alles_Loeschen",
                               "Form_Import",
                               "Form_HD_Saeubern",
                               "Form_Shortcut",
                               "Form_Arbbla",
                               "Form_Vorschau",
                               "Form_Shortcut_Beispiel",
                               "Form_Wort_austauschen",
                               "Form_Pfade"};
    for (const QString& name : namen) {
        // Counts through the whole list instead of stopping at the first match: a window made
        // twice gives 2, a missing one 0, and both fail.
        int anzahl = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            anzahl += w->objectName() == name;
        EXPECT_EQ(anzahl, 1) << name.toStdString();
    }
    // The data holder is made with them, but it is no window.
    ASSERT_NE(Form_DB_Init, nullptr);
    EXPECT_EQ(Form_DB_Init->objectName(), "Form_DB_Init");
    EXPECT_EQ(Arbeitsblatt->windowTitle(), "Zettora");
}

// The list window reaches the real operations once the program has started;
// with no set installed a call fails instead of doing nothing.
TEST(Programmstart, TheListCallsReachTheRealOperationsAndFailWithoutThem)
{
    Fenster_erzeugen();
    // The cast on a pointer answers null for any other set of operations, so a wrong set is a
    // failed check and no exception.
    EXPECT_NE(dynamic_cast<Listen_Aufrufe_Programm*>(&aufrufe()), nullptr);
    // Setting hands back the set that was installed until now. It is kept for the last line,
    // without which later tests would run into the exception.
    Listen_Aufrufe* vorher = Listen_Aufrufe_setzen(nullptr);
    EXPECT_THROW(aufrufe(), std::logic_error);
    Listen_Aufrufe_setzen(vorher);
}

TEST(Programmstart, MainFormRefusesToClose)
{
    Fenster_erzeugen();
    // Showing runs the start sequence: an error in it fails here, never waits for a click.
    Skript_Dialoge dialoge;
    Arbeitsblatt->show();
    EXPECT_EQ(dialoge.fehler(), QStringList());
    // close() answers false when the window ignores the close event. The window then stays open,
    // so the test hides it itself; hide() sends no close event.
    EXPECT_FALSE(Arbeitsblatt->close());
    EXPECT_TRUE(Arbeitsblatt->isVisible());
    Arbeitsblatt->hide();
}

TEST(Programmstart, QtsOwnDialogsSpeakGerman)
{
    QTranslator* uebersetzung = Qt_Uebersetzung_laden();
    ASSERT_NE(uebersetzung, nullptr) << "Debian package qt6-translations-l10n missing";
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Suchen in:");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Save"), "Speichern");
    // Taken out and deleted by the test, so the translation does not reach into later tests.
    QCoreApplication::removeTranslator(uebersetzung);
    delete uebersetzung;
}

TEST(Programmstart, TheCalendarNamesMonthsAndDaysInGermanUnderAnEnglishSystemLocale)
{
    // A QLocale made without arguments copies the default of this moment, so vorher keeps it
    // through the changes below.
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Deutsches_Gebietsschema_setzen();
    Kalender_Dialog kalender;
    kalender.Blatt->setCurrentPage(2024, 12);
    auto* monat = kalender.Blatt->findChild<QToolButton*>("qt_calendar_monthbutton");
    auto* blatt = kalender.Blatt->findChild<QTableView*>("qt_calendar_calendarview");
    // Set back before the first ASSERT, because a failing ASSERT leaves the test at once and would
    // skip a later restore.
    QLocale::setDefault(vorher);
    ASSERT_NE(monat, nullptr);
    ASSERT_NE(blatt, nullptr);
    EXPECT_EQ(monat->text(), "Dezember");
    QStringList tage;
    for (int spalte = 0; spalte < blatt->model()->columnCount(); ++spalte)
        tage << blatt->model()->index(0, spalte).data().toString();
    // Row 0 of the calendar's model holds the day names and column 0 belongs to the week numbers:
    // mid(1) drops that one and leaves the seven days.
    EXPECT_EQ(tage.mid(1), QStringList({"Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa.", "So."}));
}
