/*
 * Runs the word searches against six small texts and compares the ids left in the list. The
 * searches share one pattern: a hit narrows the list, a miss brings back all texts, and an empty
 * word changes nothing but may bring a message. They differ in where they look, which is all
 * texts, the listed ones, the hints or the start of a title. Because list, marks, log and warning
 * carry over from one call to the next, the loops reset what they compare.
 */
#include "datastore/Form_DB_Init.h"
#include "Such_Fixture.h"

#include "lists/Texte_neu_abfragen.h"
#include "lists/Wortsuchen.h"
#include "platform/Komponente.h"

#include <QLineEdit>
#include <QTest>

namespace {

class WortsuchenTest : public SuchTest {
protected:
    void SetUp() override
    {
        SuchTest::SetUp();
        // Ids 1 to 6 follow this order; the strings are title, text and hint. Several rows are
        // bait for unescaped LIKE wildcards: "5000" for "50%", "axb" for "a_b", and "%%%".
        Texte({
            {"Haus am See", "Ein Garten mit Äpfeln", "Miete 50% billiger", {}},
            {"Garten", "Haus und Hof", "alt", {}},
            {"Notiz", "5000 Einwohner", "Haus", {}},
            {"Rechnung", "nichts", "a_b", {}},
            {"Straße", "äpfel im Korb", "axb", {}},
            {"Leer", "%%%", "y", {}},
        });
        Komponente<QWidget>(FGrd, "Pn_Warnung")->hide();
    }
    // The result of a search without hits, since the list then falls back to all texts.
    const QSet<int> alle = Ids({1, 2, 3, 4, 5, 6});
};

} // namespace

TEST_F(WortsuchenTest, WordSearchFindsTheWordAsTypedInAnyCase)
{
    // "haus" sits in the title of 1, the text of 2 and the hint of 3. "ÄPFEL" needs case folding
    // beyond ASCII, which SQLite's built-in LIKE does not do. "50%" must spare text 3, whose
    // "5000" would match if % were a wildcard.
    const struct {
        const char* wort;
        QSet<int> ids;
        bool warnung;
    } faelle[] = {
        {"haus", Ids({1, 2, 3}), false},
        {"ÄPFEL", Ids({1, 5}), false},
        {"50%", Ids({1}), false},
        {"xyz", alle, true},
    };
    for (const auto& f : faelle) {
        Komponente<QWidget>(FGrd, "Pn_Warnung")->hide();
        protokoll.log.clear();
        Wortsuche(QString::fromUtf8(f.wort));
        EXPECT_EQ(Liste(), f.ids) << f.wort;
        EXPECT_EQ(Warnung_gezeigt(), f.warnung) << f.wort;
        EXPECT_EQ(protokoll.log.last(), "Datensatz_anzeigen(Teilweise)") << f.wort;
    }
    Wortsuche("");
    EXPECT_EQ(dialoge.meldungen(), QStringList{"Sie haben für die Wortsuche kein Wort eingegeben"});
}

TEST_F(WortsuchenTest, TwoWordSearchJoinsByAndOrOr)
{
    // "Haus" is in 1, 2, 3 and "Garten" in 1, 2, so And gives {1, 2}. An empty word drops out
    // instead of matching nothing: "" And "Notiz" gives {3}.
    const struct {
        const char* eins;
        const char* zwei;
        Wortverknuepfung verknuepfung;
        QSet<int> ids;
    } faelle[] = {
        {"Haus", "Garten", Wortverknuepfung::Und, Ids({1, 2})},
        {"Haus", "Einwohner", Wortverknuepfung::Oder, Ids({1, 2, 3})},
        {"", "Notiz", Wortverknuepfung::Und, Ids({3})},
        {"Korb", "", Wortverknuepfung::Oder, Ids({5})},
        {"Haus", "nirgends", Wortverknuepfung::Und, alle},
    };
    for (const auto& f : faelle) {
        Zwei_Worte_Suche(f.eins, f.zwei, f.verknuepfung);
        EXPECT_EQ(Liste(), f.ids) << f.eins << " " << f.zwei;
        // The total counts the table, not the narrowed list.
        EXPECT_EQ(Form_DB_Init->Anzahl_Texte_gesamt(), 6);
    }
    protokoll.log.clear();
    Zwei_Worte_Suche("", "", Wortverknuepfung::Und);
    // Still the full list from the last case, which had no hits; two empty words start no query.
    EXPECT_EQ(Liste(), alle);
    EXPECT_TRUE(protokoll.log.isEmpty());
}

TEST_F(WortsuchenTest, DifferentiatedSearchStaysInsideTheListedTexts)
{
    // "Hof" stands in text 2 alone, which is not listed, so this search misses and all six texts
    // return.
    const struct {
        const char* wort;
        Suchfelder felder;
        QSet<int> ids;
    } faelle[] = {
        // Text 2 holds "Haus" too, but is not listed.
        {"haus", Suchfelder::Alle, Ids({1, 3})},
        {"haus", Suchfelder::Hinweis, Ids({3})},
        {"Korb", Suchfelder::Alle, Ids({5})},
        {"Hof", Suchfelder::Alle, alle},
    };
    for (const auto& f : faelle) {
        // Selected anew in each round because the search before has changed the list.
        Auswahl({1, 3, 5});
        Differenzierte_Wortsuche(f.wort, f.felder);
        EXPECT_EQ(Liste(), f.ids) << f.wort << " " << int(f.felder);
        // The marks keep the selection and not the hits: "haus" in the hints lists {3}, yet 1, 3
        // and 5 stay marked.
        EXPECT_EQ(Markiert("Y1"), Ids({1, 3, 5})) << f.wort;
    }
}

TEST_F(WortsuchenTest, DifferentiatedSearchRefusesTheFullListAndAnEmptyWord)
{
    // A mark set beforehand shows whether a refused search touches Y1.
    Form_DB_Init->ZConn1->ExecuteDirect("UPDATE tText SET Y1 = '9' WHERE rID = 2");
    Alle_Texte_laden();
    Differenzierte_Wortsuche("haus", Suchfelder::Alle);
    // The full list is showing here too, yet the message is about the word, so the word is checked
    // first.
    Differenzierte_Wortsuche("", Suchfelder::Alle);
    EXPECT_EQ(dialoge.meldungen(), (QStringList{Meldung_alle_angezeigt, Meldung_kein_Wort}));
    EXPECT_EQ(Markiert("Y1"), Ids({2}));
    EXPECT_EQ(Liste(), alle);
}

TEST_F(WortsuchenTest, HintSearchReadsTheHintsOfAllTexts)
{
    // Text 3 lies outside this selection and is still found below.
    Auswahl({1});
    Hinweissuche("HAUS");
    EXPECT_EQ(Liste(), Ids({3}));
    Hinweissuche("a_b");
    EXPECT_EQ(Liste(), Ids({4}));
    // "Garten" occurs in a title and a text but in no hint, which counts as a miss.
    Hinweissuche("Garten");
    EXPECT_EQ(Liste(), alle);
    EXPECT_TRUE(Warnung_gezeigt());
    Hinweissuche("");
    EXPECT_EQ(dialoge.meldungen(), QStringList{Meldung_kein_Wort});
}

TEST_F(WortsuchenTest, TitlePrefixSearchFollowsTheTypedLetters)
{
    FGrd->show();
    QTest::keyClicks(Komponente<QLineEdit>(FGrd, "EditSuchTitel"), "ga");
    EXPECT_EQ(Liste(), Ids({2}));
    EXPECT_EQ(protokoll.log.last(), "Datensatz_anzeigen(Teilweise)");
    Komponente<QLineEdit>(FGrd, "EditSuchTitel")->clear();
    QTest::keyClicks(Komponente<QLineEdit>(FGrd, "EditSuchTitel"), "STRA");
    EXPECT_EQ(Liste(), Ids({5}));
    Komponente<QLineEdit>(FGrd, "EditSuchTitel")->clear();
    // As a wildcard "_" would match each title and also list all six; the emptied field and the
    // message tell the miss apart.
    QTest::keyClicks(Komponente<QLineEdit>(FGrd, "EditSuchTitel"), "_");
    EXPECT_EQ(Liste(), alle);
    EXPECT_TRUE(Komponente<QLineEdit>(FGrd, "EditSuchTitel")->text().isEmpty());
    EXPECT_EQ(dialoge.meldungen(), QStringList{"Einen Text-Titel mit Ihren Vorgaben gibt es nicht!\r\n\r\nEs werden "
                                               "deshalb wieder alle Datensätze angezeigt!!"});
}

TEST_F(WortsuchenTest, WordIntoHintsPrefixesTheListedTextsOnly)
{
    Wort_in_Hinweise("Neu");
    EXPECT_EQ(dialoge.meldungen(), QStringList{"Bitte selektieren Sie erst die gewünschten Datensätze!"});
    Auswahl({2, 3, 4});
    // Puts the cursor on a row that is not the first, to see that it is still there after the
    // hints are rewritten.
    Form_DB_Init->QText->Locate("rID", 3);
    Wort_in_Hinweise("N");
    // The second word takes the place of the first: the hint becomes "Neu  alt", not "Neu  N
    // alt".
    Wort_in_Hinweise("Neu");
    Anweisung a(*Form_DB_Init->ZConn1, "SELECT rHinweis FROM tText ORDER BY rID");
    QStringList hinweise;
    while (a.schritt())
        hinweise << QString::fromUtf8(a.text(0));
    EXPECT_EQ(hinweise, (QStringList{"Miete 50% billiger", "Neu  alt", "Neu  Haus", "Neu  a_b", "axb", "y"}));
    EXPECT_EQ(Form_DB_Init->QText->AsString("rID"), "3");
    EXPECT_EQ(Liste(), Ids({2, 3, 4}));
    EXPECT_EQ(protokoll.log.last(), "Datensatz_anzeigen(Voll)");
}

TEST_F(WortsuchenTest, MarksResetWritesOnlyTheMarkedRows)
{
    Form_DB_Init->ZConn1->ExecuteDirect("UPDATE tText SET Y1 = '9' WHERE rID = 2; UPDATE tText SET Y4 = '9' WHERE "
                                        "rID = 5");
    // Taken after the two marks are set, so the difference holds the reset's writes alone: one row
    // for Y1 and one for Y4, not six rows per column.
    const qint64 vorher = Form_DB_Init->ZConn1->Aenderungsstand();
    Suchmarken_zuruecksetzen();
    EXPECT_EQ(Form_DB_Init->ZConn1->Aenderungsstand() - vorher, 2);
    EXPECT_TRUE(Markiert("Y1").isEmpty());
    EXPECT_TRUE(Markiert("Y4").isEmpty());
}
