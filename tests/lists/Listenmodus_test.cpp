/*
 * Checks the SQL text built for the title list and the id list that can restrict it.
 * Sortierung_SQL gives the clause for a mode, and Titel_SQL_Zeilen joins it to the SELECT and, for
 * a selection, to a condition on a temporary table. ID_Liste_bilden writes ids as text, and
 * ID_Liste_lesen turns that text back into numbers. The comparisons are literal, blanks included,
 * and need no database.
 */
#include "lists/logik/Listenmodus.h"
#include "platform/DbFehler.h"

#include <gtest/gtest.h>

TEST(Listenmodus, EveryModeHasItsClauseExactly)
{
    // The numbers 5 and 12 have no clause of their own and must give an empty string rather than
    // an error.
    const struct {
        Listenmodus modus;
        const char* klausel;
    } faelle[] = {
        {Sort_Alphabet, "ORDER BY UPPER(RTitel) "},
        {Sort_Aenderung, "ORDER BY rDatumgeaendert DESC"},
        {Sort_Erstellung, "ORDER BY rDatumerstellt DESC"},
        {Sort_Wichtig, "WHERE T3 > 100 ORDER BY T3 DESC"},
        {Sort_Recall, "WHERE T2 > 200 ORDER BY T2 ASC"},
        {Sort_Haeufigkeit, "ORDER BY Z1 DESC , UPPER(RTitel) "},
        {Sort_Historie, "ORDER BY X1 DESC , rDatumgeaendert DESC "},
        {Sort_Link, "WHERE length(MC) > 2                             ORDER BY rDatumgeaendert DESC"},
        {Sort_PGP, "WHERE rText like \"%---BEGIN PGP MESSAGE---%\" ORDER BY rDatumgeaendert DESC"},
        {Sort_Cry_geplant, "WHERE rText like \"%#!!#%\"                        ORDER BY rDatumgeaendert DESC"},
        {Sort_Gemerkt, "WHERE X3 = \"9\"                                   ORDER BY UPPER(RTitel)"},
        {Listenmodus(5), ""},
        {Listenmodus(12), ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Sortierung_SQL(f.modus), QString::fromUtf8(f.klausel)) << "mode " << f.modus;
    // The blank runs as counted.
    const QString link = Sortierung_SQL(Sort_Link), geplant = Sortierung_SQL(Sort_Cry_geplant),
                  gemerkt = Sortierung_SQL(Sort_Gemerkt);
    // From the position of ORDER the position of the "2" is taken, and one more for the digit
    // itself, which leaves the number of blanks between them. The next two lines count from the
    // closing quote in the same way.
    EXPECT_EQ(link.indexOf("ORDER") - link.indexOf("2 ") - 1, 29);
    EXPECT_EQ(geplant.indexOf("ORDER") - geplant.indexOf("\" ") - 1, 24);
    EXPECT_EQ(gemerkt.indexOf("ORDER") - gemerkt.indexOf("\" ") - 1, 35);
}

TEST(Listenmodus, IdListRestrictsOnlyASelectionAndKeepsWhereModesValid)
{
    // The ids themselves are bound through the temporary table, never written into the SQL.
    const QString auswahl = " Where tText.rId in ( SELECT id FROM temp.tAuswahl_ID ) ";
    EXPECT_EQ(Titel_SQL_Zeilen(Sort_Aenderung, " 99999889,4,7", true),
              (QStringList{"SELECT * FROM tText ", auswahl, "ORDER BY rDatumgeaendert DESC"}));
    EXPECT_EQ(Titel_SQL_Zeilen(Sort_Aenderung, " 99999889,4,7", false),
              (QStringList{"SELECT * FROM tText ", "ORDER BY rDatumgeaendert DESC"}));
    // The list "0" means no restriction, even when a selection is asked for.
    EXPECT_EQ(Titel_SQL_Zeilen(Sort_Alphabet, "0", true),
              (QStringList{"SELECT * FROM tText ", "ORDER BY UPPER(RTitel) "}));
    // The selection already brings a WHERE, so the mode's own WHERE has to turn into AND for the
    // statement to stay valid.
    EXPECT_EQ(Titel_SQL_Zeilen(Sort_Wichtig, " 99999889,4", true),
              (QStringList{"SELECT * FROM tText ", auswahl, "AND T3 > 100 ORDER BY T3 DESC"}));
}

TEST(Listenmodus, IdListStartsWithTheNeverUsedId)
{
    // Even without ids the list has one entry, so it is never empty text.
    EXPECT_EQ(ID_Liste_bilden({}), " 99999889");
    EXPECT_EQ(ID_Liste_bilden({17, 4, 250}), " 99999889,17,4,250");
}

TEST(Listenmodus, IdListReadsBackItsIdsAndRejectsAnythingElse)
{
    EXPECT_EQ(ID_Liste_lesen(ID_Liste_bilden({17, 4, 250})), (QList<qint64>{99999889, 17, 4, 250}));
    EXPECT_EQ(ID_Liste_lesen("12"), QList<qint64>{12}); // a single rID
    EXPECT_TRUE(ID_Liste_lesen("").isEmpty());
    // A list with a foreign character, an empty place or letters is refused as a whole; no partial
    // result comes back.
    for (const char* falsch : {" 99999889,4) OR (1=1", "1,,2", "abc"})
        EXPECT_THROW(ID_Liste_lesen(falsch), DbFehler) << falsch;
}
