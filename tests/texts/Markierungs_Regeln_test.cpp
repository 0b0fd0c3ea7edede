// Recall states and dates, the recall notice's lines, the mark messages and
// the columns the column setter accepts.
#include "texts/logik/Markierungs_Regeln.h"

#include <gtest/gtest.h>

TEST(Markierungs_Regeln, RecallStateAgainstToday)
{
    // The levels are 0 for no recall, 1 for a later day and 2 for today or earlier. Values such as
    // "0" or "12345" are too short for a date and count as no recall.
    const struct {
        const char* t2;
        int stufe;
    } faelle[] = {
        {"20260305", 1}, // tomorrow: later
        {"20260304", 2}, // today is due
        {"20260303", 2}, // past
        {"0", 0},        {"", 0}, {"12345", 0},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Recall_Stufe(f.t2, "20260304"), f.stufe) << f.t2;
    // The stored form is year, month, day; the shown form turns it round and adds dots.
    EXPECT_EQ(Recall_Datum_aus("20260304"), "04.03.2026");
}

TEST(Markierungs_Regeln, RecallListMarksOnlyDaysBeforeTodayAsDue)
{
    const QString heute = "20260304";
    // The three lines that open every filled list: a blank one, the heading and another blank one.
    const QString kopf[] = {"", "  Ihre Recalls:", ""};
    const QString keine_faellig = "  Es sind Recalls eingetragen. Fällige Recalls gibt es aber noch nicht";
    const QString faellig = "  Es gibt fällige Recalls! Diese sind mit \"!!!\" gekennzeichnet";

    // Without recalls not even the heading is produced, so a caller can go by the answer alone.
    EXPECT_EQ(Recall_Zeilen({}, heute).antwort, 0);
    EXPECT_TRUE(Recall_Zeilen({}, heute).zeilen.isEmpty());

    // Today is not yet marked in the list (the text window counts it due).
    Recall_Ergebnis e = Recall_Zeilen({{"20260304", "Heute"}, {"20270101", "Später"}}, heute);
    EXPECT_EQ(e.antwort, 1);
    EXPECT_EQ(e.zeilen, QStringList({kopf[0], kopf[1], kopf[2], "     04.03.2026 : Heute", "     01.01.2027 : Später",
                                     "", keine_faellig}));

    // One day before today is enough to raise the answer to 2 and change the closing line.
    e = Recall_Zeilen({{"20260303", "Gestern"}, {"20260304", "Heute"}}, heute);
    EXPECT_EQ(e.antwort, 2);
    EXPECT_EQ(e.zeilen, QStringList({kopf[0], kopf[1], kopf[2], " !!! 03.03.2026 : Gestern !!!",
                                     "     04.03.2026 : Heute", "", faellig}));

    // A value that is no number is listed without the mark and changes nothing.
    e = Recall_Zeilen({{"2025x101", "Kaputt"}}, heute);
    EXPECT_EQ(e.antwort, 1);
    // Index 3 is the first entry after the three opening lines. The date is rearranged by position
    // only, so "2025x101" becomes "01.x1.2025".
    EXPECT_EQ(e.zeilen.value(3), "     01.x1.2025 : Kaputt");
}

TEST(Markierungs_Regeln, MarkMessageSaysNewOrRenewed)
{
    const QString rest = "Der Titel \n\"Alpha\"\n wird in die Liste der \"markierten Texte\" aufgenommen.\n"
                         "Falls der Text bereits in dieser Liste enthalten ist, wird er an die erste Position gesetzt."
                         "\n\nDadurch ist er jederzeit wieder besonders leicht aufzurufen!";
    // Five characters are still no mark, so the message says new, just as for an empty value.
    for (const char* t3 : {"0", "", "12345"})
        EXPECT_EQ(Markierung_Meldung(t3, "Alpha"), "Die Markierung ist neu gesetzt \n\n" + rest) << t3;
    EXPECT_EQ(Markierung_Meldung("2026030405:06:07", "Alpha"), "Die Markierung ist aktualisiert \n\n" + rest);
    EXPECT_EQ(Nicht_markiert_Meldung("Alpha"),
              "Der Texteintrag: \n   \" Alpha \"\nist in der Liste der markierten Texte nicht enthalten!");
}

TEST(Markierungs_Regeln, OnlyTheFixedColumnsMayBeSet)
{
    for (const char* ja : {"T2", "T3", "X3", "MC", "Y1", "Y2", "Y3", "Y4"})
        EXPECT_TRUE(Spalte_erlaubt(ja)) << ja;
    // The comparison is exact: "t2" fails by its case and "T2 = 1, rText" although it begins with
    // an accepted name. Z1 is a real column of tText but not one the setter may write.
    for (const char* nein : {"rTitel", "t2", "", "T2 = 1, rText", "Z1"})
        EXPECT_FALSE(Spalte_erlaubt(nein)) << nein;
}
