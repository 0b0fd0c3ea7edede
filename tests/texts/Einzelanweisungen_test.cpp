// Statements that store a text, a link or a keyword link run on their own
// queries: the shared all-texts and links queries keep their rows; and a
// column set for an id list reaches exactly the listed texts.
#include "Textfenster_Fixture.h"

#include "lists/logik/Listenmodus.h"
#include "platform/Komponente.h"
#include "texts/Markierungen.h"
#include "texts/Schlagworte.h"

#include <QTest>

TEST_F(TextfensterTest, StoringLeavesTheSharedQueriesAsTheyWere)
{
    Abfrage* alle = Form_DB_Init->QText_ID;
    Abfrage* links = Form_DB_Init->QC;
    const QString alle_sql = alle->SQL(), links_sql = links->SQL();
    ASSERT_TRUE(alle->Active());
    ASSERT_TRUE(links->Active());
    const int texte = alle->RecordCount();
    const int verknuepfungen = links->RecordCount();
    ASSERT_EQ(texte, 4);

    const std::vector<std::pair<const char*, std::function<void()>>> schritte = {
        {"text saved",
         [] {
             Komponente<QLineEdit>(F_Text, "NEditTitel")->setText("Alpha neu");
             Datensatz_anzeigen(Anzeige::Voll);
         }},
        {"link saved",
         [] {
             QTest::keyClicks(Komponente<QLineEdit>(F_Text, "Ed_Bild_Link"), "/z");
             Datensatz_anzeigen(Anzeige::Voll);
         }},
        {"keyword link removed", [] { Schlagwort_loesen("2", "1"); }},
        {"default keyword added", [] { Default_SW_zuordnen("3"); }},
    };
    for (const auto& [name, schritt] : schritte) {
        SCOPED_TRACE(name);
        schritt();
        EXPECT_EQ(alle->SQL(), alle_sql);
        EXPECT_TRUE(alle->Active());
        EXPECT_EQ(alle->RecordCount(), texte);
        EXPECT_EQ(links->SQL(), links_sql);
        EXPECT_TRUE(links->Active());
    }
    EXPECT_EQ(links->RecordCount(), verknuepfungen); // the rows read before the changes
    EXPECT_EQ(spalte("rTitel", "2"), "Alpha neu");
    EXPECT_EQ(spalte("MC", "2"), "http://a.example/z");
    EXPECT_EQ(wert("SELECT COUNT(*) FROM tC WHERE rFKText = 3 AND rFKSchlagw = 1"), "1");
}

TEST_F(TextfensterTest, AColumnSetForAnIdListReachesExactlyTheListedTexts)
{
    const struct {
        QString liste;
        QString y1; // Y1 of the texts 1..4 afterwards
    } faelle[] = {
        {ID_Liste_bilden({2, 4, 77}), "0909"},
        {"3", "0090"},
        {"alles", "9999"},
        {"", "0000"}, // no text shown: nothing to set
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.liste.toStdString());
        anweisungen.clear();
        Spalte_setzen("Y1", "9", f.liste, {.alle_nullen = true});
        EXPECT_EQ(wert("SELECT group_concat(Y1, '') FROM (SELECT Y1 FROM tText ORDER BY rID)"), f.y1);
        const QStringList gesetzt = anweisungen.filter("UPDATE tText SET Y1 = :Wert");
        ASSERT_EQ(gesetzt.size(), 1);
        if (f.liste != "alles" && !f.liste.isEmpty()) {
            EXPECT_FALSE(gesetzt.first().contains(f.liste)) << gesetzt.first().toStdString(); // bound, not written
        }
    }
    EXPECT_THROW(Spalte_setzen("Y1", "9", "2) OR (1=1", {.alle_nullen = true}), DbFehler);
}
