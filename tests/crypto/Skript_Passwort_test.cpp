// The scripted password entry: a nested one hands the seam back to the outer
// one, never to the real (modal) dialog.
#include "crypto/Passwort_Eingabe.h"

#include "Skript_Passwort.h"

#include <gtest/gtest.h>

TEST(Skript_Passwort, NestedScriptHandsBackToTheOuterOne)
{
    Passwort_Eingabe* const ganz_aussen = &passwort_eingabe();
    {
        Skript_Passwort aussen;
        aussen.antworten = {QStringLiteral("außen")};
        {
            Skript_Passwort innen;
            innen.antworten = {QStringLiteral("1234")};
            ASSERT_EQ(&passwort_eingabe(), &innen);
            EXPECT_EQ(passwort_eingabe().PW_Eingabe_PIN(), "1234");
        }
        // Checked before asking: the real dialog would block here.
        ASSERT_EQ(&passwort_eingabe(), &aussen);
        EXPECT_EQ(passwort_eingabe().PW_Eingabe_1Feld_n(), "außen");
        EXPECT_EQ(aussen.anfragen, QStringList{"1Feld"});
    }
    EXPECT_EQ(&passwort_eingabe(), ganz_aussen);
}
