// The status line, caption and font line texts and the hover table.
#include "texts/logik/Textfenster_Texte.h"

#include <QSet>
#include <gtest/gtest.h>

// The cases fix two length limits. A text of fewer than three characters gives way to the star
// pattern, so "ab" is replaced and "abc" stays. An addition of one character is dropped, while two
// or more are appended as they are, even two blanks: "Text" becomes "Text  ".
TEST(Textfenster_Texte, StatusLineRules)
{
    const struct {
        const char* zusatz;
        const char* text;
        const char* zeile;
    } faelle[] = {
        {"", "Hinweis", "Hinweis"},  {"", "ab", "- * - * - * -     "},   {"", "abc", "abc"},
        {"x", "Hinweis", "Hinweis"}, {"[F2]", "Hinweis", "Hinweis[F2]"}, {"[F2]", "", "- * - * - * -     [F2]"},
        {"  ", "Text", "Text  "},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.zusatz) + "|" + f.text);
        EXPECT_EQ(Statuszeile_Text(f.zusatz, f.text), QString::fromUtf8(f.zeile));
    }
    EXPECT_EQ(Statuszeile_Datenbank("/d/t.reza"), "Pfad zur DB: /d/t.reza");
    EXPECT_EQ(Fenstertitel(Titelart::Textfeld, "/d/t.reza"), "Zettora:   Textfeld");
    EXPECT_EQ(Fenstertitel(Titelart::Datenbank, "/d/t.reza"), "Zettora:   Pfad zur DB: /d/t.reza");
}

TEST(Textfenster_Texte, FontLineHasItsPrefixOnlyWhenShort)
{
    // "Sans: 9 / Mono: 10" is 18 long, 30 is the limit.
    EXPECT_EQ(Font_Zeile("Sans", 9, "Mono", 10), "Font: Sans: 9 / Mono: 10");
    // 11 + 3 + 3 + 9 + 4 characters make exactly 30, which still gets the prefix; one letter more
    // makes 31 and drops it.
    EXPECT_EQ(Font_Zeile("DejaVu Sans", 9, "DejaVu Sa", 10), "Font: DejaVu Sans: 9 / DejaVu Sa: 10");
    EXPECT_EQ(Font_Zeile("DejaVu Sans", 9, "DejaVu San", 10), "DejaVu Sans: 9 / DejaVu San: 10");
}

TEST(Textfenster_Texte, EveryHoverControlIsNamedOnce)
{
    QSet<QString> namen;
    for (const Schwebetext& s : Schwebetexte()) {
        // The check has to come before the insert, because the set swallows a duplicate silently.
        EXPECT_FALSE(namen.contains(s.name)) << s.name;
        namen << s.name;
        EXPECT_GE(QString::fromUtf8(s.text).size(), 3) << s.name;
    }
    EXPECT_EQ(namen.size(), 15);
}
