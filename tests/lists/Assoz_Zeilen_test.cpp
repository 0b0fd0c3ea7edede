// The word groups as lines: list entries, the comma at the line end, sorting,
// empty lines and the lines of the association file.
#include "lists/logik/Assoz_Zeilen.h"

#include <gtest/gtest.h>

TEST(Assoz_Zeilen, AGroupSplitsAtEveryCommaIntoFramedUntrimmedWords)
{
    // Only the comma separates, so the semicolon stays inside its word. Empty pieces are dropped,
    // which leaves nothing of \",,,\", but a single space is a word of its own.
    const struct {
        const char* zeile;
        QStringList eintraege;
    } faelle[] = {
        {"Reise , Fahrt, Abstecher,Ausflug ,Exkursion,Navi,",
         {"|Reise |", "| Fahrt|", "| Abstecher|", "|Ausflug |", "|Exkursion|", "|Navi|"}},
        {"Urlaub , Ferien ,Erholung ,Rast ,Picknick ",
         {"|Urlaub |", "| Ferien |", "|Erholung |", "|Rast |", "|Picknick |"}},
        {",,,", {}},
        {"", {}},
        {"a,,b", {"|a|", "|b|"}},
        {" ", {"| |"}},
        {"Lektüre;x", {"|Lektüre;x|"}},
    };
    for (const auto& f : faelle) {
        const QStringList e = Assoz_Eintraege(QString::fromUtf8(f.zeile));
        EXPECT_EQ(e, f.eintraege) << f.zeile;
        // Framing a word again after Pfeile_entfernen must give the same entry, so the spaces
        // inside the frame survive.
        for (int i = 0; i < e.size(); ++i)
            EXPECT_EQ("|" + Pfeile_entfernen(e[i]) + "|", e[i]);
    }
    EXPECT_EQ(Pfeile_entfernen("| Fahrt|"), " Fahrt");
}

TEST(Assoz_Zeilen, OnlyNonEmptyLinesWithoutAFinalCommaGetOne)
{
    // A line holding one space is not empty and gets its comma; the line of length zero stays as
    // it is.
    EXPECT_EQ(Komma_am_Zeilenende({"Urlaub , Ferien ,Rast ", "Haus,", "", " ", "a,b"}),
              QStringList({"Urlaub , Ferien ,Rast ,", "Haus,", "", " ,", "a,b,"}));
}

TEST(Assoz_Zeilen, SortingIgnoresCaseAndOnlyZeroLengthLinesGo)
{
    // Lines that differ only in case keep their order here, Anwesen before anwesen. The two spaces
    // sort behind the empty lines and survive their removal.
    const QStringList zeilen = {"birke,", "", "Anwesen,", "  ", "Zwölf,", "BAUM,", "", "anwesen,"};
    EXPECT_EQ(Zeilen_sortieren(zeilen),
              QStringList({"", "", "  ", "Anwesen,", "anwesen,", "BAUM,", "birke,", "Zwölf,"}));
    EXPECT_EQ(Leere_Zeilen_entfernen(Zeilen_sortieren(zeilen)),
              QStringList({"  ", "Anwesen,", "anwesen,", "BAUM,", "birke,", "Zwölf,"}));
}

TEST(Assoz_Zeilen, FileLinesEndAtLineFeedsWithOrWithoutCarriageReturn)
{
    // A line feed ends a line and does not open another: \"\\n\" is one empty line, while an empty
    // text has none.
    const struct {
        const char* text;
        QStringList zeilen;
    } faelle[] = {
        {"a,\nb,\n", {"a,", "b,"}},
        {"a,\r\nb,\r\n", {"a,", "b,"}},
        {"a,\n\nb,", {"a,", "", "b,"}},
        {"", {}},
        {"\n", {""}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Assoz_Zeilen_lesen(QString::fromUtf8(f.text)), f.zeilen) << f.text;
}
