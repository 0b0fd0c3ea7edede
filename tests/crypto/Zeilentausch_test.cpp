// The paranoid line scramble and the small line routines around it.
// Expected swaps come from data/erwartete_werte.py.
#include "crypto/Zeilentausch_anwenden.h"
#include "crypto/logik/Zeilen.h"
#include "crypto/logik/Zeilentausch.h"
#include "support/Skript_Dialoge.h"
#include "support/Testordner.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// 64 different characters, so each one shows its place in the line and a moved segment can be read
// straight from the result.
const QString Zeile64 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");

// BEGIN line (index 0), then 40 lines of 64 characters, a short one, the checksum, END.
QStringList block()
{
    QStringList b{QStringLiteral("-----BEGIN PGP MESSAGE-----")};
    for (int i = 1; i <= 40; ++i)
        b << Zeile64;
    // The block has 44 lines: BEGIN at 0, the full lines at 1 to 40, then the short one, the
    // checksum and END at 41 to 43.
    b << QStringLiteral("short") << QStringLiteral("=U8Vu") << QStringLiteral("-----END PGP MESSAGE-----");
    return b;
}

} // namespace

TEST(Zeilentausch, SwapsSegmentsInTheFixedLinesOnly)
{
    // The pass phrase decides which two neighbouring segments of equal length change places. For
    // the first, the 10 characters from position 7 (H to Q) swap with the 10 behind them (R to a);
    // for the second, the 12 from position 12 (M to X) swap with Y to j.
    struct Fall {
        QString passphrase;
        QString getauscht;
    } const faelle[] = {
        {QStringLiteral("Pässwörd€ 1"),
         QStringLiteral("ABCDEFGRSTUVWXYZaHIJKLMNOPQbcdefghijklmnopqrstuvwxyz0123456789+/")},
        {QStringLiteral("ffggf-test"),
         QStringLiteral("ABCDEFGHIJKLYZabcdefghijMNOPQRSTUVWXklmnopqrstuvwxyz0123456789+/")},
    };
    // Line numbers within the block, counted from the BEGIN line at 0. They are the same for both
    // pass phrases; only the segments differ.
    const QList<int> indizes{1, 2, 3, 4, 6, 8, 11, 14, 19, 24, 32, 40};
    for (const Fall& f : faelle) {
        Skript_Dialoge dialoge;
        const std::optional<QString> neu = Paranoid_Text_tauschen(f.passphrase, Zeilen_verbinden(block()));
        ASSERT_TRUE(neu.has_value());
        const QStringList z = Zeilen_teilen(*neu);
        // Checked before the loop, since the loop reads the original block at the same index.
        ASSERT_EQ(z.size(), block().size());
        for (int i = 0; i < z.size(); ++i)
            EXPECT_EQ(z.at(i), indizes.contains(i) ? f.getauscht : block().at(i)) << "line " << i;
        EXPECT_TRUE(dialoge.protokoll.isEmpty());
    }
}

// Swapping two segments of equal length is its own inverse, so the same call both scrambles and
// restores, provided the pass phrase is the same.
TEST(Zeilentausch, AppliedTwiceRestoresTheBlockAndDropsTheLeadIn)
{
    Skript_Dialoge dialoge;
    QStringList b = block();
    for (int i = 1; i <= 40; ++i) // distinct lines, so a wrong swap would show
        b[i] = Zeile64.mid(i % 64) + Zeile64.left(i % 64);
    const QString armour = Zeilen_verbinden(b);
    // A stored body's header, whose title holds the words of the armour line.
    const QString mit_vorspann = QStringLiteral("...\r\n_Titel_     :  X -----BEGIN PGP MESSAGE----- X\n\n") + armour;
    // The null pass phrase is included: it must be accepted and must change the block as well.
    for (const QString& pp : {QStringLiteral("abc"), QStringLiteral("Pässwörd€ 1"), QString()}) {
        const std::optional<QString> einmal = Paranoid_Text_tauschen(pp, mit_vorspann);
        ASSERT_TRUE(einmal);
        EXPECT_NE(*einmal, armour);
        EXPECT_TRUE(einmal->startsWith("-----BEGIN PGP MESSAGE-----\n"));
        const std::optional<QString> zweimal = Paranoid_Text_tauschen(pp, *einmal);
        ASSERT_TRUE(zweimal);
        // The comparison is with the bare block, as the lead-in was dropped by the first call and
        // does not come back.
        EXPECT_EQ(*zweimal, armour);
    }
}

TEST(Zeilentausch, AFileWithoutArmourOrTooShortStaysUnchangedWithAMessage)
{
    // The first text has three hyphens instead of five, so it holds no armour line. The second has
    // a proper one, but nothing follows it that could be swapped.
    struct Fall {
        QByteArray inhalt;
        const char* meldung;
    } const faelle[] = {
        {"nur Text\n---BEGIN PGP MESSAGE---\n", "Es liegt keine verschlüsselte Datei vor!!!"},
        {"Kopf\n-----BEGIN PGP MESSAGE-----", "Paranoide Ver-/Entschlüsselung fehlerhaft?"},
    };
    for (const Fall& f : faelle) {
        Testordner ordner;
        Skript_Dialoge dialoge;
        const QString pfad = ordner.schreiben(QStringLiteral("a.asc"), f.inhalt);
        EXPECT_FALSE(Paranoid_Zeilen_tauschen(QStringLiteral("pw"), pfad));
        EXPECT_EQ(dialoge.meldungen(), QStringList{QString::fromUtf8(f.meldung)});
        QFile d(pfad);
        // Opened without the text flag, so line ends are not translated and the comparison is byte
        // for byte.
        ASSERT_TRUE(d.open(QIODevice::ReadOnly));
        EXPECT_EQ(d.readAll(), f.inhalt);
    }
}

TEST(Zeilentausch, AFileIsRewrittenInPlace)
{
    Testordner ordner;
    Skript_Dialoge dialoge;
    // The leading line with \r\n is not part of the block. The first pass cuts it off and the
    // second undoes the swap, so the plain block is left in the file.
    const QString pfad = ordner.schreiben(QStringLiteral("a.asc"), ("vorher\r\n" + Zeilen_verbinden(block())).toUtf8());
    ASSERT_TRUE(Paranoid_Zeilen_tauschen(QStringLiteral("pw"), pfad));
    ASSERT_TRUE(Paranoid_Zeilen_tauschen(QStringLiteral("pw"), pfad));
    QFile d(pfad);
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(d.readAll()), Zeilen_verbinden(block()));
}

TEST(Zeilen, HelpersKeepDigitsFindTheBlockAndSplitAndJoinLines)
{
    // The Arabic five is a digit to QChar::isDigit() but must be dropped here; only 0 to 9 are
    // kept.
    EXPECT_EQ(Nur_Ziffern_behalten(QStringLiteral("A1b2-3ä4٥ 5")), "12345");
    EXPECT_EQ(Nur_Ziffern_behalten(QStringLiteral("abc")), "");

    // The block starts at the armour line, not at a line that only holds its words.
    const QStringList l{"x", "_Titel_     :  y -BEGIN PGP MESSAGE- z", "a", "-----BEGIN PGP MESSAGE-----", "b"};
    // Index 3 is the real armour line, and everything from there to the end is returned, whether
    // or not an END line follows.
    EXPECT_EQ(PGP_Block_extrahieren(l), l.mid(3));
    EXPECT_TRUE(PGP_Block_extrahieren({"a", "-BEGIN PGP MESSAGE-"}).isEmpty());

    // \r\n, a lone \r and \n each count as one line break, and two breaks in a row give an empty
    // line between them.
    EXPECT_EQ(Zeilen_teilen(QStringLiteral("a\r\nb\rc\n\nd")), (QStringList{"a", "b", "c", "", "d"}));
    // A break at the end closes the last line and opens no new one; only a second break adds an
    // empty line.
    EXPECT_EQ(Zeilen_teilen(QStringLiteral("a\n")), QStringList{"a"});
    EXPECT_EQ(Zeilen_teilen(QStringLiteral("a\n\n")), (QStringList{"a", ""}));
    EXPECT_TRUE(Zeilen_teilen(QString()).isEmpty());
    // Each line gets its own \n, the last one too, so splitting the result gives the same list
    // back.
    EXPECT_EQ(Zeilen_verbinden({"a", ""}), "a\n\n");
}

// Zeilentausch_berechnen() only returns a status and a text. Paranoid_Text_tauschen() turns the
// same outcome into a message or a notification, and this test holds the two against each other.
TEST(Zeilentausch, TheCalculationShowsNothingWhileTheOperationReportsAndNotifies)
{
    int benachrichtigt = 0;
    // Keeps the hook that was set before and puts it back at the end, also when an ASSERT leaves
    // the test early. Declared after the counter, it is destroyed first, so the lambda that refers
    // to the counter is removed while the counter still exists.
    struct Haken {
        std::function<void()> vorher = nach_zeilentausch();
        ~Haken() { Nach_Zeilentausch_setzen(vorher); }
    } haken;
    Nach_Zeilentausch_setzen([&] { ++benachrichtigt; });

    struct Fall {
        QString text;
        Zeilentausch_Ergebnis::Status status;
        QStringList meldungen;
    } const faelle[] = {
        {Zeilen_verbinden(block()), Zeilentausch_Ergebnis::Getauscht, {}},
        {QStringLiteral("nur Text\n---BEGIN PGP MESSAGE---\n"),
         Zeilentausch_Ergebnis::Keine_Armour,
         {QStringLiteral("Es liegt keine verschlüsselte Datei vor!!!")}},
        {QStringLiteral("Kopf\n-----BEGIN PGP MESSAGE-----"),
         Zeilentausch_Ergebnis::Block_zu_kurz,
         {QStringLiteral("Paranoide Ver-/Entschlüsselung fehlerhaft?")}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text.left(10).toStdString());
        Skript_Dialoge dialoge;
        // Set back for each row, so that the count of 1 or 0 below belongs to this row alone.
        benachrichtigt = 0;
        const Zeilentausch_Ergebnis e = Zeilentausch_berechnen(QStringLiteral("pw"), f.text);
        EXPECT_EQ(e.status, f.status);
        EXPECT_TRUE(dialoge.protokoll.isEmpty());
        EXPECT_EQ(benachrichtigt, 0);

        const bool getauscht = f.status == Zeilentausch_Ergebnis::Getauscht;
        const std::optional<QString> neu = Paranoid_Text_tauschen(QStringLiteral("pw"), f.text);
        // On success the operation returns exactly the calculated text; otherwise it returns
        // nullopt, not the unchanged input.
        EXPECT_EQ(neu, getauscht ? std::optional<QString>(e.text) : std::nullopt);
        EXPECT_EQ(dialoge.meldungen(), f.meldungen);
        EXPECT_EQ(benachrichtigt, getauscht ? 1 : 0);
    }
}
