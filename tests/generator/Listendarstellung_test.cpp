/*
 * Checks how Gruppenzeilen lays a text out as six display lines, with three characters to a group
 * and six groups to a line. A wider gap splits each line into two halves.
 */
#include "generator/Listendarstellung.h"

#include <gtest/gtest.h>

namespace {
// The gaps stay when groups are missing: 2, 1, 1, 2, 1 and 1 spaces make these eight.
const QString leer = QStringLiteral("        "); // a line without groups
}

TEST(Listendarstellung, EighteenCharactersFillOneLine)
{
    const QStringList z = Gruppenzeilen(QStringLiteral("ABCDEFGHIJKLMNOPQR"));
    ASSERT_EQ(z.size(), 6);
    EXPECT_EQ(z[0], QStringLiteral("  ABC DEF GHI  JKL MNO PQR"));
    for (int r = 1; r < 6; ++r)
        EXPECT_EQ(z[r], leer);
}

TEST(Listendarstellung, EightyOneCharactersFillFourAndAHalfLines)
{
    QString seed;
    for (int i = 0; i < 27; ++i)
        seed += QString(3, QChar(u'A' + i % 26));
    const QStringList z = Gruppenzeilen(seed);
    ASSERT_EQ(z.size(), 6);
    EXPECT_EQ(z[0], QStringLiteral("  AAA BBB CCC  DDD EEE FFF"));
    EXPECT_EQ(z[3], QStringLiteral("  SSS TTT UUU  VVV WWW XXX"));
    // Groups 25 to 27; i % 26 starts again at A for i = 26.
    EXPECT_EQ(z[4], QStringLiteral("  YYY ZZZ AAA    "));
    EXPECT_EQ(z[5], leer);
}

TEST(Listendarstellung, APartGroupAndNonAsciiCountCharactersNotBytes)
{
    EXPECT_EQ(Gruppenzeilen(QStringLiteral("äöüß§"))[0], QStringLiteral("  äöü ß§     "));
    EXPECT_EQ(Gruppenzeilen(QString())[0], leer);
}
