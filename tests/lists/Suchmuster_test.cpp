/*
 * Checks the helpers that turn typed text into search conditions. A keyword is reduced to its
 * permitted characters; a search word passes a length check, which can swap it for the
 * placeholder, and then becomes an escaped LIKE pattern inside an SQL condition. The placeholder
 * ends as the constant condition 0, so a word that is too short hits nothing.
 */
#include "lists/daten/Suchlogik.h"
#include "lists/logik/Suchmuster.h"

#include <gtest/gtest.h>

TEST(Suchmuster, KeywordFilterKeepsOnlyItsCharacters)
{
    const struct {
        const char* ein;
        const char* aus;
    } faelle[] = {
        {"a b", "ab"},
        {"Äpfel-Öl_ß9", "Äpfel-Öl_ß9"},
        {"x!y?z.,;:'\"", "xyz"},
        {"é€ÿ", ""},
        {"a\tb\nc", "abc"},
        {"a😀b", "ab"},
        {"", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Schlagwort_Zeichen_filtern(QString::fromUtf8(f.ein)), QString::fromUtf8(f.aus)) << f.ein;
    for (QChar c : Erlaubte_Schlagwort_Zeichen)
        EXPECT_EQ(Schlagwort_Zeichen_filtern(QString(c)), QString(c));
}

TEST(Suchmuster, ShortWordsBecomeThePlaceholderByTheirBytes)
{
    EXPECT_EQ(Suchwort_Platzhalter.toUtf8().size(), 13);
    // The minimum counts UTF-8 bytes: "ä" has two and is replaced, "äb" has three and stays.
    const struct {
        const char* wort;
        int minimum;
        bool bleibt;
    } faelle[] = {
        {"ab", 3, false}, {"abc", 3, true}, {"", 3, false}, {"ä", 3, false},
        {"äb", 3, true},  {"ab", 2, true},  {"a", 0, true},
    };
    for (const auto& f : faelle) {
        const QString wort = QString::fromUtf8(f.wort);
        EXPECT_EQ(Suchwort_absichern(wort, f.minimum), f.bleibt ? wort : Suchwort_Platzhalter) << f.wort;
    }
}

TEST(Suchmuster, TypedWildcardsAreLiteralAndThePlaceholderMatchesNothing)
{
    EXPECT_EQ(Muster_enthaelt("50%_a\\b"), "%50\\%\\_a\\\\b%");
    EXPECT_EQ(Muster_beginnt("a_"), "a\\_%");
    const Suchbedingung b = Wort_in_Feldern("Haus", {"rTitel", "rHinweis"}, "p");
    EXPECT_EQ(b.sql, "(rTitel LIKE :p ESCAPE '\\' OR rHinweis LIKE :p ESCAPE '\\')");
    EXPECT_EQ(b.werte.value(0).second, "%Haus%");
    EXPECT_EQ(Wort_in_Feldern(Suchwort_Platzhalter, {"rTitel"}, "p").sql, "0");
    EXPECT_EQ(Oder_Kette({{"0", {}}, {"0", {}}}).sql, "0");
    // The side that is 0 adds no value, so only the pattern of b is left to bind.
    EXPECT_EQ(Oder_Kette({{"0", {}}, b}).werte.size(), 1);
}
