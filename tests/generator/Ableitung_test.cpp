/*
 * Checks how a password or seed is derived from a word, a length and a pool of characters. The
 * main test runs a table of cases through Passwort_erzeugen and compares text, number of messages
 * and their wording, while Gesammelt takes the messages that would otherwise reach the user. The
 * other tests look at single steps: the repeated seed run, trimming, digit extraction, hashing and
 * byte counting.
 */
#include "Vardex_Testdaten.h"

#include "generator/Ableitung.h"
#include "generator/Zeichenwahl.h"

#include <gtest/gtest.h>

namespace {

struct Gesammelt {
    QStringList Texte;
    // The returned function keeps a pointer to this object, so the object must stay in place for
    // as long as the function may be called.
    Melder melder()
    {
        return [this](const QString& t) { Texte << t; };
    }
};

} // namespace

// Expected outputs come from the independent implementation in data/.
TEST(Ableitung, EveryTableCaseMatchesTheIndependentImplementation)
{
    const QList<Ableitungsfall> faelle = Ableitungstabelle();
    // Without this an empty or cut table would let the loop pass without checking anything.
    ASSERT_GE(faelle.size(), 15);
    for (const Ableitungsfall& f : faelle) {
        SCOPED_TRACE(f.Name.toStdString());
        Gesammelt meldungen;
        const QString aus = Passwort_erzeugen(f.Wort, f.Laenge, f.Pool, Seed_Alphabet_Text, meldungen.melder());
        EXPECT_EQ(aus, f.Erwartet);
        EXPECT_EQ(meldungen.Texte.size(), f.Meldungen);
        // A short word is refused first; otherwise a pool with nothing to draw.
        const QString meldung = Wort_zu_kurz(f.Wort, f.Laenge) ? QStringLiteral("Mindestlänge des Passworts: 4 Zeichen")
                                                               : Meldung_keine_Passwort_Zeichen;
        for (const QString& t : meldungen.Texte)
            EXPECT_EQ(t, meldung);
        // Only characters of the pool with codes 32 to 122 are ever drawn.
        for (const QChar c : aus) {
            EXPECT_TRUE(f.Pool.contains(c));
            EXPECT_GE(c.unicode(), 32);
            EXPECT_LE(c.unicode(), 122);
        }
        // Determinism: a second run gives the same.
        EXPECT_EQ(Passwort_erzeugen(f.Wort, f.Laenge, f.Pool, Seed_Alphabet_Text, [](const QString&) {}), aus);
    }
}

TEST(Ableitung, ASeedWithoutANineInTheFirstRunIsGeneratedOnceMore)
{
    const Ableitungsfall f = Ableitungsfall_namens(QStringLiteral("seed_mit_wiederholung"));
    Gesammelt meldungen;
    // Passwort_generieren makes one run and leaves the result as it is; the decision to run again
    // lies in Passwort_erzeugen, called below with the same word.
    const QString erster =
        Passwort_generieren(f.Wort, Byte_Laenge(f.Wort) + 4, 81, Seed_Alphabet_Text, meldungen.melder());
    EXPECT_EQ(erster, f.Erster_Durchgang);
    EXPECT_FALSE(erster.contains(u'9'));
    const QString endgueltig =
        Passwort_erzeugen(f.Wort, 81, Seed_Alphabet_Text, Seed_Alphabet_Text, meldungen.melder());
    EXPECT_EQ(endgueltig, f.Erwartet);
    EXPECT_NE(endgueltig, erster);
    EXPECT_EQ(endgueltig.size(), 81);
}

TEST(Ableitung, TrimmingRemovesOnlyCodesUpTo32AtTheEnds)
{
    // The limit is the character code, not the notion of white space: code 31 is cut, while the
    // no-break space, code 160, stays. QString::trimmed would treat both the other way round.
    const struct {
        QString wort, erwartet;
    } faelle[] = {
        {QStringLiteral(" \t\r\n abc \x1f"), QStringLiteral("abc")},
        {QStringLiteral("a b"), QStringLiteral("a b")},
        {QStringLiteral("!abc!"), QStringLiteral("!abc!")},
        {QStringLiteral("\u00A0abc\u00A0"), QStringLiteral("\u00A0abc\u00A0")},
        {QStringLiteral("   "), QString()},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Wort_trimmen(f.wort), f.erwartet) << f.wort.toStdString();
}

TEST(Ableitung, HelpersExtractDigitsHashAndCountUtf8Bytes)
{
    EXPECT_EQ(ExtractNumbers(QStringLiteral("A1b22ä3§")), QStringLiteral("1223"));
    EXPECT_EQ(ExtractNumbers(QStringLiteral("ABC")), QString());
    // The published SHA-256 example for "abc", expected in upper-case hex.
    EXPECT_EQ(XxString_SHA_256(QStringLiteral("abc")),
              QStringLiteral("BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"));
    // An empty text gives an empty result, not the hash of an empty message.
    EXPECT_EQ(XxString_SHA_256(QString()), QString());
    // "ö" and "§" take two bytes each and the other three letters one: 3 + 4 = 7.
    EXPECT_EQ(Byte_Laenge(QStringLiteral("Löwe§")), 7);
    EXPECT_EQ(Laengen_Zusatz.size(), 4);
}
