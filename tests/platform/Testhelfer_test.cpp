// The installing test doubles: nested ones hand the seam back to the outer
// one, so a helper with its own script never leaves later messages to the
// real dialogs.
#include "platform/Dialoge.h"
#include "platform/Qt_Dialoge.h"
#include "platform/Uhr.h"
#include "support/Feste_Uhr.h"
#include "support/Skript_Dialoge.h"

#include <gtest/gtest.h>
#include <stdexcept>

TEST(Skript_Dialoge, NestedScriptHandsBackToTheOuterOne)
{
    Dialoge* const ganz_aussen = &dialoge();
    {
        Skript_Dialoge aussen;
        {
            Skript_Dialoge innen;
            ASSERT_EQ(&dialoge(), &innen);
            innen.antworten = {true};
            ShowMessage("innen");
            EXPECT_TRUE(Sicherheitsabfrage("Frage innen"));
            EXPECT_EQ(innen.protokoll, (QStringList{"Meldung: innen", "Frage: Frage innen"}));
        }
        // Checked before showing anything: the real dialogs would block here.
        ASSERT_EQ(&dialoge(), &aussen);
        ShowMessage("außen");
        dialoge().Fehler("kaputt");
        EXPECT_EQ(aussen.protokoll, (QStringList{"Meldung: außen", "Fehler: kaputt"}));
    }
    EXPECT_EQ(&dialoge(), ganz_aussen);
}

TEST(Dialoge, WithoutStandardDialogsAMessageFailsLoudly)
{
    Dialoge_setzen(nullptr);
    Standard_Dialoge_setzen(nullptr);
    ASSERT_THROW(dialoge(), std::logic_error);
    EXPECT_THROW(ShowMessage("ohne Dialoge"), std::logic_error);
    Qt_Dialoge_einrichten();
    EXPECT_NO_THROW(dialoge());
}

TEST(Feste_Uhr, NestedClockHandsBackToTheOuterOne)
{
    Uhr* const ganz_aussen = &uhr();
    {
        Feste_Uhr aussen(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
        {
            Feste_Uhr innen(QDateTime(QDate(2030, 6, 7), QTime(8, 9, 10)));
            EXPECT_EQ(uhr().jetzt(), innen.zeit);
            uhr().warten(250);
            EXPECT_EQ(innen.gewartet, 250);
        }
        EXPECT_EQ(uhr().jetzt(), aussen.zeit);
        uhr().warten(40);
        EXPECT_EQ(aussen.gewartet, 40);
    }
    EXPECT_EQ(&uhr(), ganz_aussen);
}
