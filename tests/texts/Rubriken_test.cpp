// Categories: deleting one moves its texts to category 1; assigning one to
// all listed texts reaches exactly those.
#include "Schlagwort_Fixture.h"

#include "platform/Komponente.h"
#include "texts/Rubriken.h"

TEST_F(SchlagwortTest, DeletingACategoryMovesItsTextsToCategoryOneFirst)
{
    const QString obst = rubrik("Obst");
    einfuegen("UPDATE tText SET rFKRubrik = " + obst + " WHERE rID > 1");
    Rubriken_laden();
    waehlen(Form_DB_Init->QRubrik, "rRubrik", "Obst");

    // The same deletion runs twice, first refused and then confirmed. After the refusal the three
    // texts with ids 2 to 4 must still be in Obst.
    dialoge.antworten = {false};
    Rubrik_loeschen(obst, "Obst");
    EXPECT_EQ(wert("SELECT COUNT(*) FROM tText WHERE rFKRubrik = " + obst), "3");

    dialoge.antworten = {true};
    Rubrik_loeschen(obst, "Obst");
    // Index 1 is the second question, because the refused run has already logged one.
    EXPECT_EQ(dialoge.fragen().value(1), "Soll diese Rubrik:\n\"Obst\"\nwirklich dauerhaft gelöscht werden?");
    // One digit per text. All four end in category 1, so the row order cannot matter.
    EXPECT_EQ(wert("SELECT group_concat(rFKRubrik, '') FROM tText"), "1111");
    EXPECT_EQ(wert("SELECT COUNT(*) FROM tRubrik WHERE rID = " + obst), "0");
    EXPECT_TRUE(dialoge.fehler().isEmpty());
}

TEST_F(SchlagwortTest, ACategoryGoesToTheListedTextsOrToTheShownOne)
{
    const QString obst = rubrik("Obst");
    Rubriken_laden();
    waehlen(Form_DB_Init->QRubrik, "rRubrik", "Obst");
    Abfrage* q = Form_DB_Init->QText;
    q->Close();
    // Two of the four texts are listed, so texts 1 and 4 show whether the assignment strays beyond
    // the list.
    q->setSQL("SELECT * FROM tText WHERE rID IN (2, 3) ORDER BY rTitel");
    q->Open();
    ASSERT_TRUE(q->Locate("rID", "3"));

    dialoge.antworten = {true};
    Rubrik_an_alle_zuordnen(obst);
    // The inner select sorts by id, so the positions stand for texts 1 to 4.
    EXPECT_EQ(wert("SELECT group_concat(rFKRubrik, ',') FROM (SELECT rFKRubrik FROM tText ORDER BY rID)"),
              "1," + obst + "," + obst + ",1");
    EXPECT_EQ(q->AsString("rID"), "3");

    // One text: afterwards the list shows the texts of that category.
    ASSERT_TRUE(q->Locate("rID", "2"));
    dialoge.antworten = {true};
    Rubrik_zuordnen("1", "#keine Rubrik zugeordnet");
    EXPECT_EQ(dialoge.fragen().value(1), "Die Rubrik:\n\n\"#keine Rubrik zugeordnet\"\n\nwird dem aktuell aufgerufenen "
                                         "Titel:\n\n\"Alpha\"\n\nzugeordnet.  OK?");
    // Text 2 has left Obst, which leaves text 3, Beta, as the one text in the category chosen
    // above. Hence the list of one title.
    EXPECT_EQ(spalte("rFKRubrik", "2"), "1");
    EXPECT_EQ(titel(), (QStringList{"Beta"}));
}

TEST_F(SchlagwortTest, TextsOfACategoryAloneAmongTheListedOnesOrWithAKeyword)
{
    const QString obst = rubrik("Obst"), apfel = schlagwort("Apfel");
    einfuegen("UPDATE tText SET rFKRubrik = " + obst + " WHERE rID IN (2, 3)");
    // The category covers texts 2 and 3, the keyword texts 3 and 4. Text 3 is their overlap.
    verknuepfen("3", apfel);
    verknuepfen("4", apfel);
    Rubriken_laden();
    waehlen(Form_DB_Init->QRubrik, "rRubrik", "Obst");
    Abfrage* q = Form_DB_Init->QText;

    Texte_zur_Rubrik();
    EXPECT_EQ(titel(), (QStringList{"Alpha", "Beta"}));

    q->Close();
    // Alpha has the category but is not listed, and Gamma is listed without the category, so Beta
    // alone remains.
    q->setSQL("SELECT * FROM tText WHERE rID IN (3, 4) ORDER BY rTitel");
    q->Open();
    Texte_zur_Rubrik_in_Auswahl();
    EXPECT_EQ(titel(), (QStringList{"Beta"}));

    Texte_zu_SW_und_Rubrik(apfel, obst);
    EXPECT_EQ(titel(), (QStringList{"Beta"}));

    // A category without texts: all texts again, with the warning.
    waehlen(Form_DB_Init->QRubrik, "rRubrik", "MeineRubrik");
    Texte_zur_Rubrik();
    EXPECT_EQ(q->RecordCount(), 4);
    EXPECT_TRUE(Komponente<QLabel>(liste, "LbWarnung")->text().contains("Zu Ihrer Suche passte kein Datensatz!"));
}
