// The word at the caret, the fragment search and the window layout.
#include "program/Programmstart.h"
#include "support/Skript_Dialoge.h"
#include "support/Startzustand.h"
#include "texts/F_Text.h"
#include "texts/logik/Allgemeinwoerter.h"
#include "texts/logik/Textfenster_Layout.h"
#include "texts/logik/Wortroutinen.h"

#include <gtest/gtest.h>

// Digits, hyphens, blanks and line breaks end the word; an underscore stays inside it but goes at
// the end, so "a_b_" gives "a_b". A caret directly behind the last letter still belongs to the
// word: in "eins, zwei;drei" caret 4 gives "eins", while caret 5, between comma and blank, gives
// nothing.
TEST(Wortroutinen, WordAroundTheCaret)
{
    const struct {
        const char* text;
        int caret;
        const char* wort;
    } faelle[] = {
        {"Haus-Tür", 2, "Haus"},
        {"abc123def", 2, "abc"},
        {"\u201EHaus\u201C", 3, "Haus"},
        {"Größe über alles", 0, "Größe"},
        {"Größe über alles", 16, "alles"},
        {"Größe über alles", 8, "über"},
        {"eins, zwei;drei", 4, "eins"},
        {"eins, zwei;drei", 5, ""},
        {"eins, zwei;drei", 11, "drei"},
        {"Zeile1\nZeile2", 7, "Zeile"},
        {"(Klammer)", 4, "Klammer"},
        {"a_b_", 1, "a_b"},
        {"x", 0, "x"},
        {"", 0, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        // The caret counts characters of the QString, not UTF-8 bytes: in "Größe über alles" 16 is
        // the end of the text, though it takes 19 bytes.
        EXPECT_EQ(Wort_an_Position(QString::fromUtf8(f.text), f.caret), QString::fromUtf8(f.wort));
    }
}

TEST(Wortroutinen, PunctuationIsCutAtBothEnds)
{
    // Cutting stops at the first character from each end that may stay. The exclamation mark
    // stays, and with it the bracket in front of it, while the opening bracket at the start goes.
    EXPECT_EQ(Satzzeichen_abschneiden("--[Wort]!.,"), "Wort]!");
    EXPECT_EQ(Satzzeichen_abschneiden("\"/home/a_b.pdf,\""), "home/a_b.pdf");
    EXPECT_EQ(Satzzeichen_abschneiden(" .;: "), "");
    EXPECT_EQ(Satzzeichen_abschneiden(""), "");
}

TEST(Wortroutinen, WordExtractionReadsEditsAndMemos)
{
    QLineEdit e("Titel mit Wort");
    QPlainTextEdit m("Erste Zeile\nzweite Zeile");
    EXPECT_EQ(TF_Text::Wort_extrahieren(&e, 11), "Wort");
    EXPECT_EQ(TF_Text::Wort_extrahieren(&m, 14), "zweite");
}

TEST(Wortroutinen, FragmentSearchStepsThroughTheHits)
{
    Skript_Dialoge dialoge;
    QPlainTextEdit memo(QString::fromUtf8("Bär und bär"));
    Fenster_erzeugen();         // the text window keeps the search position
    const Startzustand zustand; // the search starts at position 1
    const auto markiert = [&] { return memo.textCursor().selectedText(); };

    F_Text->Wort_Such_Prozedur(&memo, QString::fromUtf8("bär"));
    EXPECT_EQ(markiert(), QString::fromUtf8("Bär"));
    // The hit covers positions 1 to 3, counted from 1, and the stored position is its last
    // character, not the one behind it. The next search runs from 3 and finds the hit at 9, which
    // is selection start 8.
    EXPECT_EQ(F_Text->Wortsuche_Position(), 3);
    F_Text->Wort_Such_Prozedur(&memo, QString::fromUtf8("BÄR"));
    EXPECT_EQ(memo.textCursor().selectionStart(), 8);
    EXPECT_EQ(markiert(), QString::fromUtf8("bär"));
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
    F_Text->Wort_Such_Prozedur(&memo, QString::fromUtf8("bär"));
    EXPECT_EQ(dialoge.meldungen(), QStringList{"Wort nicht gefunden!\n(Die Suche begann ab der Cursorposition!))"});
    // A miss leaves 0, which the search reads as 1, so the next call starts again at the top and
    // finds the first hit.
    EXPECT_EQ(F_Text->Wortsuche_Position(), 0);
    F_Text->Wort_Such_Prozedur(&memo, QString::fromUtf8("bär"));
    EXPECT_EQ(memo.textCursor().selectionStart(), 0);
}

// Positions count from 1, and 0 means no hit, also for an empty word or a start behind the end.
// The lower case of İ is two characters long, so a position taken from a lowered copy would be 15
// for "kiel" and not 14.
TEST(Wortroutinen, FragmentSearchTable)
{
    const struct {
        const char* text;
        const char* wort;
        int ab;
        int fund;
    } faelle[] = {
        {"aaaa", "aa", 1, 1},
        {"aaaa", "aa", 3, 3}, // overlapping hit two characters later
        {"abab", "ab", 2, 3},
        {"Ende.", "ende.", 0, 1}, // 0 reads as 1
        {"kurz", "kurz", 2, 0},
        {"text", "", 1, 0},
        {"text", "x", 9, 0},
        // positions of the text itself, also after a letter whose lower case is longer
        {"İstanbul und Kiel", "kiel", 1, 14},
        {"İstanbul und Kiel", "UND", 1, 10},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(Fragment_finden(f.text, f.wort, f.ab), f.fund);
    }
}

TEST(Textfenster, LayoutFollowsTheWindowSize)
{
    const Textfenster_Masse m = Textfenster_Layout(600, 400);
    EXPECT_EQ(m.NEditTitel, QRect(64, 6, 340, 29));
    EXPECT_EQ(m.NMemoText, QRect(8, 40, 584, 221));
    EXPECT_EQ(m.Pn_Hinweise, QRect(4, 265, 588, 129));
    EXPECT_EQ(m.BtAndereRubrik, QRect(405, 1, 176, 19));
    EXPECT_EQ(m.Ed_Rubrik, QRect(405, 20, 176, 19));
    EXPECT_EQ(m.Pn_Ende, QRect(402, 6, 178, 96));
    EXPECT_EQ(m.Ed_Maus_Hinweis, QRect(8, 106, 572, 20));
    EXPECT_EQ(m.Pn_Text_Buttons, QRect(8, 199, 390, 63));
    EXPECT_EQ(m.Pn_Bild_Link, QRect(32, 136, 540, 128));
    EXPECT_EQ(m.Ed_Bild_Link, QRect(8, 64, 524, 29));
    // Too narrow for undo and copy beside the tooltip switch, and for the info
    // panel beside the buttons.
    EXPECT_EQ(m.Pn_UpdUrsp, QRect(294, 26, 104, 46));
    // 8 + 282 ends at 290, four pixels before the undo panel at 294, which itself ends at 398,
    // four before Pn_Ende at 402.
    EXPECT_EQ(m.NMemoHinweis, QRect(8, 26, 282, 70));
    EXPECT_EQ(m.Pn_Auswahl, QRect(354, 118, 242, 78));
    // Wide enough for the design places.
    const Textfenster_Masse breit = Textfenster_Layout(1000, 700);
    EXPECT_EQ(breit.Pn_UpdUrsp, QRect(370, 2, 210, 23));
    EXPECT_EQ(breit.Sich__Kopie, QRect(106, 1, 100, 21));
    EXPECT_EQ(breit.NMemoHinweis, QRect(8, 26, 792, 70));
    EXPECT_EQ(breit.Pn_Auswahl, QRect(737, 484, 242, 78));
}

// At every width the window allows, the panels with buttons lie beside each
// other, never on top of one another, and inside their panels.
TEST(Textfenster, NoPanelOfTheLowerPartCoversAnotherAtAnyWidth)
{
    for (int w = 550; w <= 1700; ++w) {
        SCOPED_TRACE(w);
        const Textfenster_Masse m = Textfenster_Layout(w, 600);
        // The rectangles below are relative to Pn_Hinweise, so the panel is moved to the origin
        // before the comparison.
        const QRect hinweise(QPoint(0, 0), m.Pn_Hinweise.size());
        for (const QRect& r : {m.NMemoHinweis, m.Pn_Ende, m.Ed_Maus_Hinweis, m.PnTooltipsanzeige, m.Pn_UpdUrsp})
            EXPECT_TRUE(hinweise.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        const QRect oben[] = {QRect(8, 6, 170, 18), m.PnTooltipsanzeige, m.Pn_UpdUrsp, m.NMemoHinweis, m.Pn_Ende};
        // Elements are told apart by address, so two panels that got the same rectangle still
        // count as an overlap.
        for (const QRect& a : oben)
            for (const QRect& b : oben)
                if (&a != &b) {
                    EXPECT_FALSE(a.intersects(b));
                }
        EXPECT_GE(m.PnTooltipsanzeige.width(), 150);
        EXPECT_TRUE(QRect(QPoint(0, 0), m.Pn_UpdUrsp.size()).contains(m.Bt__ursprung_Undo.united(m.Sich__Kopie)));
        EXPECT_FALSE(m.Bt__ursprung_Undo.intersects(m.Sich__Kopie));
        EXPECT_FALSE(m.Pn_Auswahl.intersects(m.Pn_Text_Buttons));
        EXPECT_TRUE(m.Pn_Textausgabe_Gesamtfeld.contains(m.Pn_Auswahl));
    }
}

// Each separator closes an entry, so two in a row, such as comma and blank or carriage return and
// line feed, leave an empty one between them, and an empty text gives one empty entry. A caller
// that wants words only has to drop these itself.
TEST(Wortroutinen, SplittingKeepsFullStopsHyphensAndTabsInTheWord)
{
    const struct {
        const char* text;
        QStringList worte;
    } faelle[] = {
        {"Haus, Maus", {"Haus", "", "Maus"}},
        {"a(b)c", {"a", "b", "c"}},
        {"Ende. Anfang-2\tx", {"Ende.", "Anfang-2\tx"}},
        {"x=y+z*w/v\\u;t:s!r?q\"p", {"x", "y", "z", "w", "v", "u", "t", "s", "r", "q", "p"}},
        {"Zeile\r\nzwei", {"Zeile", "", "zwei"}},
        {"Größe", {"Größe"}},
        {"", {""}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        QStringList liste{"vorher"};
        Text_in_Worte_teilen(QString::fromUtf8(f.text), liste);
        EXPECT_EQ(liste, QStringList{"vorher"} + f.worte);
    }
}

// The comparison is case-sensitive, so "a" and "A" both stay, and the empty string counts as a
// value like the others.
TEST(Wortroutinen, DuplicatesGoAndFirstOccurrencesKeepTheirOrder)
{
    const struct {
        QStringList liste, ergebnis;
    } faelle[] = {
        {{"b", "a", "b", "c", "a", "A"}, {"b", "a", "c", "A"}},
        {{"", "x", ""}, {"", "x"}},
        {{}, {}},
    };
    for (const auto& f : faelle) {
        QStringList l = f.liste;
        Liste_entdoppeln(l);
        EXPECT_EQ(l, f.ergebnis);
    }
}

// The length is counted in UTF-8 bytes: "äh" has two letters but three bytes and stays, "ab" goes.
// Entries beginning with a digit are dropped, and duplicates too, so "(Haus)" adds nothing after
// "Haus", while "Das" and "das" are two words.
TEST(Wortroutinen, AnalysisKeepsWordsOfAtLeastThreeBytes)
{
    const struct {
        const char* text;
        QStringList worte;
    } faelle[] = {
        // Title Test, a body with Das, Haus, das, (Haus), a year, a word beginning with a digit and ok at the end.
        {"Test Das Haus das (Haus) 2026 3fach ok. ", {"Test", "Das", "Haus", "das"}},
        {"Ein Satz. Noch einer", {"Ein", "Satz.", "Noch", "einer"}},
        {"äh ab -12 +7 007 x1y", {"äh", "x1y"}},
        {"", {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(Worte_des_Textes(QString::fromUtf8(f.text), 3), f.worte);
    }
}

TEST(Wortroutinen, BuiltInGeneralWordsAre413UniqueLowerCaseWords)
{
    const QString text = QString::fromUtf8(Allgemeinwoerter_Text);
    EXPECT_EQ(text.toUtf8().size(), 2640);
    QStringList worte;
    Text_in_Worte_teilen(text, worte);
    ASSERT_EQ(worte.size(), 413);
    QStringList einmal = worte;
    Liste_entdoppeln(einmal);
    EXPECT_EQ(einmal.size(), 413);
    // Eleven words carry a soft hyphen, which is easily overlooked because it is often not
    // displayed. Each takes two of the 2640 bytes, and a word without it is a different string, so
    // this count notices when an edit of the list has swallowed one.
    int weich = 0;
    for (const QString& w : worte) {
        EXPECT_FALSE(w.isEmpty());
        EXPECT_EQ(w, w.toLower()) << qPrintable(w);
        weich += w.contains(QChar(0x00AD)) ? 1 : 0;
    }
    EXPECT_EQ(weich, 11);
    EXPECT_TRUE(worte.contains("der"));
    EXPECT_TRUE(worte.contains("das"));
}
