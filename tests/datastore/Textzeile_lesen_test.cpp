// Reading a row of tText into a Textzeile.
#include "datastore/Schema.h"
#include "datastore/Textzeile_lesen.h"
#include "platform/Abfrage.h"
#include "platform/Anweisung.h"
#include "support/Testordner.h"

#include <gtest/gtest.h>

namespace {

// Provides a database with one fully filled row of tText, number 7, and one with little more than
// a title, number 8.
class Textzeile_lesenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        v.setDatabase(ordner.datei("t.reza"));
        v.Connect(true);
        Tabellen_anlegen(&v);
        // Comes before the rows of tText, because row 7 points to it with rFKRubrik 1 and the join
        // further down needs a partner.
        v.ExecuteDirect("INSERT INTO tRubrik (rRubrik) VALUES ('Rubrik')");
        // A different value in every column, so a field read from its
        // neighbour shows.
        v.ExecuteDirect("INSERT INTO tText (rID, rTitel, rText, rHinweis, rFKRubrik, rDatumerstellt, "
                        "rDatumgeaendert, T1, T2, T3, T4, T5, X1, X2, X3, X4, X5, X6, Y1, Y2, Y3, Y4, MC, Z1) "
                        "VALUES (7, 'Titel', 'Körper', 'Hinweis', 1, '2026  01  02  03:04:05', "
                        "'2026  06  07  08:09:10', 't1', '20260101', '20260102030405', 't4', 't5', "
                        "'20260103  11:12:13', 'x2', '9', 4, 5, 6, 'y1', 'y2', 'y3', 'y4', 'https://a.b', 42)");
        v.ExecuteDirect("INSERT INTO tText (rID, rTitel) VALUES (8, 'Leer')");
    }

    // What row 7 must yield. Numbers come back as text, and columns such as T1 or X2 are filled in
    // the table but have no counterpart here.
    Textzeile voll() const
    {
        // Designated initialisers have to follow the order in which Textzeile declares its fields.
        return {.rID = "7",
                .rTitel = "Titel",
                .rText = "Körper",
                .rHinweis = "Hinweis",
                .rFKRubrik = "1",
                .rDatumerstellt = "2026  01  02  03:04:05",
                .rDatumgeaendert = "2026  06  07  08:09:10",
                .T2 = "20260101",
                .T3 = "20260102030405",
                .X1 = "20260103  11:12:13",
                .X3 = "9",
                .MC = "https://a.b",
                .Z1 = "42"};
    }

    Testordner ordner;
    // Declared after the folder and so destroyed before it: the connection goes first, then the
    // folder its file lies in.
    Verbindung v{"v"};
};

// Compares field by field through member pointers. EXPECT lets the loop run on, so one run names
// all the fields that differ. A new field of Textzeile has to be added to this table, or it goes
// unchecked.
void gleich(const Textzeile& ist, const Textzeile& soll)
{
    const struct {
        const char* name;
        QString Textzeile::*feld;
    } felder[] = {{"rID", &Textzeile::rID},
                  {"rTitel", &Textzeile::rTitel},
                  {"rText", &Textzeile::rText},
                  {"rHinweis", &Textzeile::rHinweis},
                  {"rFKRubrik", &Textzeile::rFKRubrik},
                  {"rDatumerstellt", &Textzeile::rDatumerstellt},
                  {"rDatumgeaendert", &Textzeile::rDatumgeaendert},
                  {"T2", &Textzeile::T2},
                  {"T3", &Textzeile::T3},
                  {"X1", &Textzeile::X1},
                  {"X3", &Textzeile::X3},
                  {"MC", &Textzeile::MC},
                  {"Z1", &Textzeile::Z1}};
    for (const auto& f : felder)
        EXPECT_EQ(ist.*f.feld, soll.*f.feld) << f.name;
}

} // namespace

TEST_F(Textzeile_lesenTest, EveryFieldComesFromItsOwnColumnOfAStatementOrAQuery)
{
    Anweisung a(v, "SELECT * FROM tText WHERE rID = 7");
    ASSERT_TRUE(a.schritt());
    gleich(Textzeile_lesen(a), voll());

    // A title list loads the narrow columns for all rows and the body of the
    // current row by its key.
    Abfrage q(&v, "q");
    q.setSQL("SELECT * FROM tText ORDER BY rID");
    // rText is left out of the list, so "Körper" can only arrive if the body is fetched separately
    // for the current row.
    q.setSchmaleFelder("tText", "rID",
                       {"rID", "rTitel", "rHinweis", "rFKRubrik", "rDatumerstellt", "rDatumgeaendert", "T2", "T3", "X1",
                        "X3", "MC", "Z1"});
    q.Open();
    gleich(Textzeile_lesen(q), voll());
}

TEST_F(Textzeile_lesenTest, ColumnsAreFoundByNameInAnyOrderAndCase)
{
    // Joined and out of order; a column of another table is no field, and a
    // field the statement does not select stays empty.
    Anweisung a(v, "SELECT tRubrik.rRubrik, tText.MC, RTITEL AS rtitel, tText.rID, Z1 FROM tText "
                   "JOIN tRubrik ON tRubrik.rID = tText.rFKRubrik ORDER BY tText.rID");
    // Built before the first step and then used for both rows, so the reader must not depend on a
    // current row.
    const Textzeile_Leser leser(a);
    ASSERT_TRUE(a.schritt());
    // The leading rRubrik shifts the positions, and the alias rtitel differs from rTitel in case;
    // reading by position or by exact spelling would fail here.
    gleich(leser.lesen(a), {.rID = "7", .rTitel = "Titel", .MC = "https://a.b", .Z1 = "42"});
    // NULL reads as empty.
    ASSERT_TRUE(a.schritt());
    // This row passes the inner join although its insert names no rFKRubrik, so the test relies on
    // the table filling that column in.
    gleich(leser.lesen(a), {.rID = "8", .rTitel = "Leer"});
}
