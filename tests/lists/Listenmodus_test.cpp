#include "lists/Listenmodus.h"
#include "platform/DbFehler.h"

#include <gtest/gtest.h>

TEST(Listenmodus, EveryModeHasItsClauseExactly)
{
    const struct {
        int modus;
        const char* klausel;
    } faelle[] = {
        {0, "ORDER BY UPPER(RTitel) "},
        {1, "ORDER BY rDatumgeaendert DESC"},
        {2, "ORDER BY rDatumerstellt DESC"},
        {3, "WHERE T3 > 100 ORDER BY T3 DESC"},
        {4, "WHERE T2 > 200 ORDER BY T2 ASC"},
        {6, "ORDER BY Z1 DESC , UPPER(RTitel) "},
        {7, "ORDER BY X1 DESC , rDatumgeaendert DESC "},
        {8, "WHERE length(MC) > 2                             ORDER BY rDatumgeaendert DESC"},
        {9, "WHERE rText like \"%---BEGIN PGP MESSAGE---%\" ORDER BY rDatumgeaendert DESC"},
        {10, "WHERE rText like \"%#!!#%\"                        ORDER BY rDatumgeaendert DESC"},
        {11, "WHERE X3 = \"9\"                                   ORDER BY UPPER(RTitel)"},
        {5, ""},
        {12, ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Sortierung_SQL(f.modus), QString::fromUtf8(f.klausel)) << "mode " << f.modus;
    // The blank runs as counted.
    EXPECT_EQ(Sortierung_SQL(8).indexOf("ORDER") - Sortierung_SQL(8).indexOf("2 ") - 1, 29);
    EXPECT_EQ(Sortierung_SQL(10).indexOf("ORDER") - Sortierung_SQL(10).indexOf("\" ") - 1, 24);
    EXPECT_EQ(Sortierung_SQL(11).indexOf("ORDER") - Sortierung_SQL(11).indexOf("\" ") - 1, 35);
}

TEST(Listenmodus, IdListRestrictsOnlyASelectionAndKeepsWhereModesValid)
{
    // The ids themselves are bound through the temporary table, never written into the SQL.
    const QString auswahl = " Where tText.rId in ( SELECT id FROM temp.tAuswahl_ID ) ";
    EXPECT_EQ(Titel_SQL_Zeilen(1, " 99999889,4,7", true),
              (QStringList{"SELECT * FROM tText ", auswahl, "ORDER BY rDatumgeaendert DESC"}));
    EXPECT_EQ(Titel_SQL_Zeilen(1, " 99999889,4,7", false),
              (QStringList{"SELECT * FROM tText ", "ORDER BY rDatumgeaendert DESC"}));
    EXPECT_EQ(Titel_SQL_Zeilen(0, "0", true), (QStringList{"SELECT * FROM tText ", "ORDER BY UPPER(RTitel) "}));
    EXPECT_EQ(Titel_SQL_Zeilen(3, " 99999889,4", true),
              (QStringList{"SELECT * FROM tText ", auswahl, "AND T3 > 100 ORDER BY T3 DESC"}));
}

TEST(Listenmodus, IdListStartsWithTheNeverUsedId)
{
    EXPECT_EQ(ID_Liste_bilden({}), " 99999889");
    EXPECT_EQ(ID_Liste_bilden({17, 4, 250}), " 99999889,17,4,250");
}

TEST(Listenmodus, IdListReadsBackItsIdsAndRejectsAnythingElse)
{
    EXPECT_EQ(ID_Liste_lesen(ID_Liste_bilden({17, 4, 250})), (QList<qint64>{99999889, 17, 4, 250}));
    EXPECT_EQ(ID_Liste_lesen("12"), QList<qint64>{12}); // a single rID
    EXPECT_TRUE(ID_Liste_lesen("").isEmpty());
    for (const char* falsch : {" 99999889,4) OR (1=1", "1,,2", "abc"})
        EXPECT_THROW(ID_Liste_lesen(falsch), DbFehler) << falsch;
}
