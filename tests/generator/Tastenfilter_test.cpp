/*
 * Checks which keys the word and length fields accept, and how Text_filtern applies the same
 * predicates to a whole text. The predicates let Backspace and Return through because they are
 * keys; Text_filtern drops both even where the predicate accepts them.
 */
#include "generator/Tastenfilter.h"

#include <gtest/gtest.h>

TEST(Tastenfilter, TheWordFieldTakesItsCharactersAndRefusesOthers)
{
    const std::u32string erlaubt = U"\b\r()+-/=?_0189AZaz\u00A7\u00E4\u00F6";
    // Umlauts are not accepted as a class: small ä and ö pass above, while ü and the capitals are
    // refused.
    const std::u32string verworfen = U" !*.,;:@#$%&[]{}~\"'\t\u00FC\u00C4\u00D6\u00DC\u00DF\u20AC\u00B4";
    for (const char32_t c : erlaubt)
        EXPECT_TRUE(Zeichen_fuer_Wort_erlaubt(c)) << int(c);
    for (const char32_t c : verworfen)
        EXPECT_FALSE(Zeichen_fuer_Wort_erlaubt(c)) << int(c);
}

TEST(Tastenfilter, LengthFieldsTakeDigitsBackspaceAndReturnOnly)
{
    for (const char32_t c : std::u32string(U"\b\r0123456789"))
        EXPECT_TRUE(Zeichen_fuer_Laenge_erlaubt(c)) << int(c);
    for (const char32_t c : std::u32string(U" -+.aA\t\u00E4"))
        EXPECT_FALSE(Zeichen_fuer_Laenge_erlaubt(c)) << int(c);
}

TEST(Tastenfilter, TextIsFilteredCharacterByCharacterWithoutBackspaceOrReturn)
{
    EXPECT_EQ(
        Text_filtern(QStringLiteral("a b!c*\u00E4.\u00FC\u00A7\u00F6\u20AC(_)\U0001F600"), Zeichen_fuer_Wort_erlaubt),
        QStringLiteral("abc\u00E4\u00A7\u00F6(_)"));
    // Backspace and Return pass as keys, never inside a text.
    EXPECT_EQ(Text_filtern(QStringLiteral("ab\r\ncd\b\te"), Zeichen_fuer_Wort_erlaubt), QStringLiteral("abcde"));
    // The Return before the 7 goes although the length predicate accepts it.
    EXPECT_EQ(Text_filtern(QStringLiteral(" 4-2.\r7 "), Zeichen_fuer_Laenge_erlaubt), QStringLiteral("427"));
}
