// LIKE on every connection: case-insensitive for all letters, and the same
// as SQLite's own LIKE wherever the pattern is ASCII.
#include "platform/Anweisung.h"
#include "platform/Like_Unicode.h"
#include "platform/Verbindung.h"
#include "support/Testordner.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// The lengths passed on are UTF-8 bytes, not characters: "ä" counts as 2. An escape of 0 means
// that no character escapes.
bool passt(const char* muster, const char* text, char32_t escape = 0)
{
    return Like_passt(muster, int(strlen(muster)), text, int(strlen(text)), escape);
}

} // namespace

TEST(Like_Unicode, MatchesByTheRulesOfLike)
{
    // The underscore takes one character, not one byte, so "a_c" fits "aäc" but not "ac". In
    // "xxAyyCzzB" no c is left after the b, so "%a%b%c%" fails. With the escape set, "50\%%" needs
    // a real percent sign after 50, and a pattern that ends in a lone escape character matches
    // nothing.
    const struct {
        const char* muster;
        const char* text;
        char32_t escape;
        bool erwartet;
    } faelle[] = {
        {"%äpfel%", "Drei Äpfel", 0, true},
        {"%ÄPFEL%", "drei äpfel", 0, true},
        {"%straße%", "STRAßE", 0, true},
        {"%ε%", "ΑΒΓΔΕ", 0, true},
        {"%apfel%", "Apfelbaum", 0, true},
        {"%apfel%", "Äpfel", 0, false},
        {"k%", "\u212Aelvin", 0, false},   // the Kelvin sign is no "k"
        {"i%", "\u0130stanbul", 0, false}, // nor the dotted capital I an "i"
        {"ab%", "Abc", 0, true},
        {"ab%", "xab", 0, false},
        {"a_c", "aäc", 0, true},
        {"a_c", "ac", 0, false},
        {"%a%b%c%", "xxAyyBzzC", 0, true},
        {"%a%b%c%", "xxAyyCzzB", 0, false},
        {"", "", 0, true},
        {"%", "", 0, true},
        {"%50\\%%", "nur 50% heute", '\\', true},
        {"%50\\%%", "5000 Einwohner", '\\', false},
        {"%a\\_b%", "a_b", '\\', true},
        {"%a\\_b%", "axb", '\\', false},
        {"%\\\\%", "C:\\x", '\\', true},
        {"%\\", "x", '\\', false},
        {"%haus%", "Gartenhaus", 0, true},
        {"%haus%", "hau", 0, false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(passt(f.muster, f.text, f.escape), f.erwartet) << f.muster << " / " << f.text;
}

// Every pattern of ASCII characters gives what SQLite's own LIKE gives, so
// indexes stored with such patterns stay valid under either function.
TEST(Like_Unicode, AsciiPatternsMatchAsSqlitesOwnLike)
{
    // Opened directly through SQLite and not through Verbindung, so that the built-in LIKE is the
    // one being compared with.
    sqlite3* eigen = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &eigen), SQLITE_OK);
    const char* muster[] = {"%haus%", "Haus%", "%h_us%", "%#!!#%", "%---BEGIN PGP MESSAGE---%", "%", "_", "%s%e%",
                            "%K%",    "%i%",   "%a\\%%", "%\\_%"};
    const char* texte[] = {"Haus",    "GARTENHAUS", "hAUs und Hof", "x #!!# y",  "-----BEGIN PGP MESSAGE-----",
                           "Maßstab", "\u212A",     "\u0130",       "ä",         "",
                           "a%",      "x_y",        "Haüs",         "HAUS\nzwei"};
    // 12 patterns, 14 texts and 2 escape settings give 336 comparisons. Without the escape the
    // backslash is an ordinary character, so "%a\%%" then asks for a real backslash in the text.
    for (const char* m : muster)
        for (const char* t : texte)
            for (char32_t escape : {char32_t(0), char32_t('\\')}) {
                Anweisung a(eigen,
                            escape ? QByteArray("SELECT ?1 LIKE ?2 ESCAPE '\\'") : QByteArray("SELECT ?1 LIKE ?2"));
                // SQL puts the text before LIKE and the pattern after it, the reverse of the
                // argument order of passt.
                a.binden(1, QString::fromUtf8(t));
                a.binden(2, QString::fromUtf8(m));
                ASSERT_TRUE(a.schritt());
                EXPECT_EQ(passt(m, t, escape), a.ganzzahl(0) == 1) << m << " / " << t << " escape " << int(escape);
            }
    // Each statement has left its scope by now; sqlite3_close refuses to close while one is still
    // unfinalized.
    sqlite3_close(eigen);
}

TEST(Like_Unicode, EveryConnectionUsesIt)
{
    Testordner ordner;
    Verbindung v("like");
    v.setDatabase(ordner.datei("t.db"));
    v.Connect(true);
    // Three columns for three rules: the first matches only if Ä and ä count as equal, which the
    // built-in LIKE does not do; a NULL pattern must give NULL and not 0; and the escaped percent
    // sign must be taken literally.
    Anweisung a(v, "SELECT 'Äpfel und Birnen' LIKE :m, 'x' LIKE NULL, '50%' LIKE :e ESCAPE '\\'");
    a.binden(":m", QStringLiteral("%äpfel%"));
    a.binden(":e", QStringLiteral("50\\%"));
    ASSERT_TRUE(a.schritt());
    EXPECT_EQ(a.ganzzahl(0), 1);
    EXPECT_EQ(a.Spaltenart(1), SQLITE_NULL);
    EXPECT_EQ(a.ganzzahl(2), 1);
    // SQL allows just one escape character. Preparing and stepping both stand inside the check, so
    // an error from either satisfies it.
    EXPECT_THROW(Anweisung(v, "SELECT 'a' LIKE 'a' ESCAPE 'xy'").schritt(), DbFehler);
}
