/*
 * A table of names shows that filtering keeps only unaccented letters, digits, minus and
 * underscore, and that a name is valid when it is not empty and filtering leaves it unchanged.
 */
#include "datastore/Datenbankname.h"

#include <gtest/gtest.h>

TEST(Datenbankwechsel_Name, OnlyLettersDigitsMinusAndUnderscoreRemain)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"Meine_DB-2", "Meine_DB-2"},
        {"a b", "ab"},
        {"../../etc/x", "etcx"},
        {"a.reza", "areza"},
        {"C:\\tmp\\y", "Ctmpy"},
        {"Bücher", "Bcher"},
        {"~/.", ""},
        {"", ""},
        {"a\nb\t", "ab"},
    };
    for (const auto& [ein, aus] : faelle) {
        EXPECT_EQ(Datenbankname_filtern(QString::fromUtf8(ein)), QString::fromUtf8(aus)) << ein;
        // *aus is the terminating zero for an empty result, so "" is invalid although it passes
        // unchanged.
        EXPECT_EQ(Datenbankname_gueltig(QString::fromUtf8(ein)), QString::fromUtf8(ein) == aus && *aus) << ein;
    }
}
