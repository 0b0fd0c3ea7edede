/*
 * Tables of inputs pin down three string helpers at their edges: trimming, which leaves inner
 * blanks alone, the character filter and the repetition of a string.
 */
#include "datastore/Kleine_Routinen.h"

#include <gtest/gtest.h>

TEST(Kleine_Routinen, TrimmingRemovesControlCharactersAndBlanksAtTheEndsOnly)
{
    const struct {
        QString ein, aus;
    } faelle[] = {
        {"  \tHaus\t\r\n", "Haus"},
        {QString::fromUtf8("Straße "), QString::fromUtf8("Straße")},
        {QString::fromUtf8(" Bär\x01"), QString::fromUtf8("Bär")},
        {" \r\n\t", ""},
        {"a b", "a b"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Trimmen(f.ein), f.aus);
}

TEST(Kleine_Routinen, AllowedCharactersPassAndAllOthersBecomeZero)
{
    // The escapes are backspace, carriage return and tab, which pass along with the printable
    // characters.
    for (QChar c : QString::fromUtf8("aZ5_-()/=? \x08\x0D\x09äöüÄÖÜ§"))
        EXPECT_EQ(Zeichen_erlaubt(c), c) << int(c.unicode());
    for (QChar c : QString::fromUtf8(".,;#!*ß€\"'"))
        EXPECT_EQ(Zeichen_erlaubt(c), QChar(0)) << int(c.unicode());
    EXPECT_EQ(Zeichen_erlaubt(QChar(0)), QChar(0));
}

TEST(Kleine_Routinen, RepeatingGrowsAStringToAtLeastTheLengthAndStopsOnAnEmptyOne)
{
    // Whole pieces are added, so the result may overshoot: "ab" for length 5 gives 6 characters. A
    // string already long enough is not cut.
    EXPECT_EQ(Zeichenkette_wiederholen("ab", 5), "ababab");
    EXPECT_EQ(Zeichenkette_wiederholen("#", 0), "#");
    EXPECT_EQ(Zeichenkette_wiederholen("#", 63), QString(63, '#'));
    EXPECT_EQ(Zeichenkette_wiederholen("", 10), ""); // must not loop for ever
}
