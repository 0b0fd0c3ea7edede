/*
 * Pins down how the query class behaves on a small SQLite table: binding, cursor moves, change
 * notices, rows read late, and errors. SQL and parameters are set first, Open fills the rows, and
 * a data source passes them to a grid, whose selection in turn moves the query. Replacing the SQL
 * discards its parameters, while closing and reopening keeps them. A re-query that fails under a
 * lock has to give back the old rows, unless the connection was renewed in between.
 */
#include "platform/Abfrage.h"
#include "platform/DatenGrid.h"
#include "support/Testordner.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

class AbfrageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        v.setDatabase(ordner.datei("t.db"));
        // The true lets the connection create the file; without it a missing file is an error, as
        // a later test shows.
        v.Connect(true);
        v.ExecuteDirect("CREATE TABLE tText (rID INTEGER PRIMARY KEY, rTitel TEXT, rText TEXT, Z1 INTEGER)");
        // The lower-case 'apfel' tells binary order from UPPER order, and NULL beside 0 in Z1
        // tells a missing value from a zero.
        v.ExecuteDirect("INSERT INTO tText VALUES (1, 'Birne', 'b', 3), (2, 'apfel', 'a', NULL), "
                        "(3, 'Citrus', 'c', 0)");
    }
    // Declared before the connection and therefore destroyed after it, so the folder outlives the
    // open database.
    Testordner ordner;
    Verbindung v{"v"};
};

} // namespace

TEST_F(AbfrageTest, NamedParametersAreBoundNotSpliced)
{
    Abfrage q(&v, "q");
    q.SQL_Add("SELECT * FROM tText");
    q.SQL_Add("WHERE rTitel LIKE :Such ORDER BY rID");
    // Spliced into the text, this value would close the string and make the condition true for all
    // rows. Bound, it is a pattern that fits no title.
    q.ParamByName("Such", "%' OR 1=1 --%");
    q.Open();
    EXPECT_EQ(q.RecordCount(), 0);
    q.Close();
    // The same SQL runs again with a new value; "%i%" fits Birne and Citrus.
    q.ParamByName("Such", "%i%");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.AsString("rtitel"), "Birne"); // field names ignore case
    EXPECT_TRUE(q.FieldByName("Z1").isValid());
}

TEST_F(AbfrageTest, NavigationStopsAtBothEnds)
{
    Abfrage q(&v, "q");
    q.setSQL("SELECT * FROM tText ORDER BY rID");
    q.Open();
    EXPECT_TRUE(q.Bof());
    q.Prior();
    EXPECT_TRUE(q.Bof());
    EXPECT_EQ(q.RecNo(), 0);
    q.Last();
    // Eof already holds on the last row itself, so its fields stay readable.
    EXPECT_TRUE(q.Eof());
    q.Next();
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.AsInteger("rID"), 3);
    // RecNo counts from 0, and a step past the start is cut off there: 2 - 10 ends at 0.
    q.MoveBy(-10);
    EXPECT_EQ(q.RecNo(), 0);
    q.MoveBy(1);
    EXPECT_EQ(q.AsString("rTitel"), "apfel");
    EXPECT_TRUE(q.FieldByName("Z1").isNull());
}

TEST_F(AbfrageTest, LocateHitAndMiss)
{
    Abfrage q(&v, "q");
    q.setSQL("SELECT * FROM tText ORDER BY rID");
    q.Open();
    EXPECT_TRUE(q.Locate("rID", 3));
    EXPECT_EQ(q.AsString("rTitel"), "Citrus");
    EXPECT_TRUE(q.Locate("rID", "2")); // as text
    EXPECT_EQ(q.RecNo(), 1);
    EXPECT_FALSE(q.Locate("rID", 99));
    EXPECT_EQ(q.RecNo(), 1); // a miss does not move
    // The third argument ignores case, the fourth accepts the beginning of a value; without them
    // the whole value must match exactly.
    EXPECT_FALSE(q.Locate("rTitel", "APFEL"));
    EXPECT_TRUE(q.Locate("rTitel", "APFEL", true));
    EXPECT_TRUE(q.Locate("rTitel", "Cit", false, true));
    EXPECT_EQ(q.AsInteger("rID"), 3);
}

TEST_F(AbfrageTest, ChangeNotificationAndSuppression)
{
    Abfrage q(&v, "q");
    q.setSQL("SELECT * FROM tText ORDER BY rID");
    // Attached before Open, so that opening is counted as well.
    QSignalSpy spy(&q, &Abfrage::DataChange);
    q.Open();
    EXPECT_EQ(spy.count(), 1); // open
    q.Next();
    EXPECT_EQ(spy.count(), 2); // move
    q.Close();
    q.Open();
    EXPECT_EQ(spy.count(), 4); // close and refill
    q.DisableControls();
    q.Next();
    q.Next();
    // Three moves in a row, all held back until the controls are enabled again.
    q.Locate("rID", 1);
    EXPECT_EQ(spy.count(), 4);
    q.EnableControls();
    EXPECT_EQ(spy.count(), 5); // one notice for all suppressed moves
    // Enabling without a matching disable announces nothing.
    q.EnableControls();
    EXPECT_EQ(spy.count(), 5);
}

TEST_F(AbfrageTest, NarrowRowsReadBodyOfCurrentRowOnly)
{
    Abfrage q(&v, "q");
    q.setFeldliste({"rID", "rTitel", "rText", "Z1"});
    // rText is left out of the narrow rows and fetched by rID when it is asked for, so lists need
    // not hold the long bodies.
    q.setSchmaleFelder("tText", "rID", {"rID", "rTitel", "Z1"});
    q.setSQL("Select * from tText ORDER BY UPPER(rTitel)");
    q.Open();
    EXPECT_EQ(q.AsString("rTitel"), "apfel");
    EXPECT_EQ(q.AsString("rText"), "a");
    q.Next();
    EXPECT_EQ(q.AsString("rText"), "b");
    // A change through another statement is seen at the next read.
    v.ExecuteDirect("UPDATE tText SET rText = 'neu' WHERE rID = 1");
    // The cursor is on Birne, rID 1, whose body was just read as "b"; a body kept from that read
    // would be out of date here.
    EXPECT_EQ(q.AsString("rText"), "neu");
}

TEST_F(AbfrageTest, ExecSqlErrorsAndMissingFile)
{
    Abfrage q(&v, "q");
    q.setSQL("UPDATE gibtsnicht SET a = 1");
    EXPECT_THROW(q.ExecSQL(), DbFehler);
    Verbindung fehlt("f");
    fehlt.setDatabase(ordner.datei("fehlt.db"));
    EXPECT_THROW(fehlt.Connect(), DbFehler);
    // SQLite can create a missing file when opening it, so the failed connect must also leave none
    // behind.
    EXPECT_FALSE(QFile::exists(ordner.datei("fehlt.db")));
}

TEST_F(AbfrageTest, DoubleQuotedValuesAreStrings)
{
    // SQLite takes a double-quoted word that names no column as a string only while that leniency
    // is enabled; SQL written this way relies on it.
    v.ExecuteDirect("UPDATE tText SET rText = \"0\" WHERE rID = 3");
    Abfrage q(&v, "q");
    q.setSQL("SELECT rText FROM tText WHERE rID = 3");
    q.Open();
    EXPECT_EQ(q.AsString("rText"), "0");
}

TEST_F(AbfrageTest, GridFollowsQueryAndQueryFollowsGrid)
{
    Abfrage q(&v, "q");
    q.setSQL("SELECT * FROM tText ORDER BY rID");
    Datenquelle ds(&q, "ds");
    ds.setEnabled(true);
    DatenGrid grid;
    grid.setDatenquelle(&ds);
    grid.setSpalten({{"rTitel", "Titel", 120}});
    // Opened after source and grid are wired, so the grid must pick up the rows from the query's
    // notices.
    q.Open();
    EXPECT_EQ(grid.model()->rowCount(), 3);
    q.Last();
    EXPECT_EQ(grid.currentIndex().row(), 2);
    grid.setCurrentIndex(grid.model()->index(1, 0));
    // Selecting a grid row moves the query's cursor, the reverse of Last above.
    EXPECT_EQ(q.RecNo(), 1);
    EXPECT_EQ(grid.model()->data(grid.model()->index(1, 0), Qt::DisplayRole).toString(), "apfel");
}

TEST_F(AbfrageTest, DeferredRowsAreCountedFirstAndReadOnUse)
{
    Abfrage q(&v, "q");
    q.setZeilen_bei_Bedarf(true);
    q.setSQL("SELECT * FROM tText WHERE rID > :ab ORDER BY rID");
    q.ParamByName("ab", 1);
    q.Open();
    // Rows 2 and 3 pass the condition; the count has to honour the bound value too.
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.RecNo(), 0);
    q.Last();
    EXPECT_EQ(q.AsInteger("rID"), 3);
    // Found although the cursor was already behind it, so late reading does not limit the search
    // to later rows.
    EXPECT_TRUE(q.Locate("rTitel", "apfel"));
    q.Close();
    EXPECT_EQ(q.RecordCount(), 0);
}

// Opened on demand once: rows are read at their first use; the next Open reads them at once again.
TEST_F(AbfrageTest, OpenOnDemandReadsRowsAtUseOnlyThisOnce)
{
    Abfrage q(&v, "q");
    q.setSQL("SELECT rTitel FROM tText WHERE rID = 1");
    q.Open_bei_Bedarf();
    EXPECT_EQ(q.RecordCount(), 1);
    v.ExecuteDirect("UPDATE tText SET rTitel = 'spaeter' WHERE rID = 1");
    // Open took just the count, so the update made before this first read is visible.
    EXPECT_EQ(q.AsString("rTitel"), "spaeter");
    q.Close();
    q.Open();
    v.ExecuteDirect("UPDATE tText SET rTitel = 'noch spaeter' WHERE rID = 1");
    // The plain Open had copied the row already, so the second update stays unseen.
    EXPECT_EQ(q.AsString("rTitel"), "spaeter");
}

TEST_F(AbfrageTest, AnEmptyStringIsBoundAsTextNotNull)
{
    v.ExecuteDirect("CREATE TABLE t (a TEXT NOT NULL)");
    Abfrage q(&v, "q");
    q.setSQL("INSERT INTO t (a) VALUES (:a)");
    // A null QString must arrive as '' and pass the NOT NULL column; an empty QVariant arrives as
    // NULL and is refused.
    q.ParamByName("a", QString());
    EXPECT_NO_THROW(q.ExecSQL());
    q.ParamByName("a", QVariant());
    EXPECT_THROW(q.ExecSQL(), DbFehler);
}

TEST(Ohne_Sortierung, DropsOnlyTheFinalTopLevelOrder)
{
    // The order goes only where it cannot change the rows, and the blank before it stays. It is
    // kept inside brackets, inside a string, and before LIMIT, where it decides which rows come.
    // "reorder_by" is a name and no order.
    const struct {
        const char* ein;
        const char* aus;
    } faelle[] = {
        {"Select * from tText ORDER BY UPPER(RTitel)", "Select * from tText "},
        {"SELECT * FROM tText \nWHERE T3 > 100 ORDER BY T3 DESC", "SELECT * FROM tText \nWHERE T3 > 100 "},
        {"SELECT * FROM t WHERE a IN (SELECT b FROM u ORDER BY b)",
         "SELECT * FROM t WHERE a IN (SELECT b FROM u ORDER BY b)"},
        {"SELECT * FROM t WHERE a = 'x ORDER BY y'", "SELECT * FROM t WHERE a = 'x ORDER BY y'"},
        {"SELECT * FROM t ORDER BY a LIMIT 5", "SELECT * FROM t ORDER BY a LIMIT 5"},
        {"SELECT reorder_by FROM t", "SELECT reorder_by FROM t"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Ohne_Sortierung(f.ein), QString(f.aus)) << f.ein;
}

TEST_F(AbfrageTest, NewSqlDropsTheParametersOfTheOldOne)
{
    Abfrage q(&v, "q");
    // Gives an empty string when nothing was thrown, so a missing error fails the comparison with
    // the message.
    const auto fehler = [&](const std::function<void()>& f) {
        try {
            f();
        } catch (const DbFehler& e) {
            return e.text();
        }
        return QString();
    };
    q.setSQL("SELECT * FROM tText WHERE rID = :id");
    q.ParamByName("id", 2);
    q.Open();
    q.Refresh(); // the same SQL keeps its values
    EXPECT_EQ(q.AsString("rTitel"), "apfel");
    q.Close();

    // Each way of replacing the SQL forgets "id", whether the new SQL runs as a query or a statement.
    const std::vector<std::pair<const char*, std::function<void()>>> ersetzen = {
        {"setSQL", [&] { q.setSQL("SELECT * FROM tText WHERE rID = :id"); }},
        {"SQL_Clear",
         [&] {
             q.SQL_Clear();
             q.SQL_Add("SELECT * FROM tText");
             q.SQL_Add("WHERE rID = :id");
         }},
    };
    for (const auto& [name, neu] : ersetzen) {
        SCOPED_TRACE(name);
        neu();
        // Were the old id 2 still bound, this Open would quietly succeed with a value meant for
        // the former SQL.
        EXPECT_EQ(fehler([&] { q.Open(); }), "Parameter :id ist nicht gesetzt");
        EXPECT_FALSE(q.Active());
        q.setZeilen_bei_Bedarf(true); // counting runs the SQL too
        EXPECT_EQ(fehler([&] { q.Open(); }), "Parameter :id ist nicht gesetzt");
        // The setting stays on the query, so it is taken back before the next round.
        q.setZeilen_bei_Bedarf(false);
    }
    q.setSQL("UPDATE tText SET rTitel = :titel WHERE rID = :id");
    q.ParamByName("titel", "neu");
    EXPECT_EQ(fehler([&] { q.ExecSQL(); }), "Parameter :id ist nicht gesetzt");
    // The failed run keeps :titel; adding the missing :id is enough.
    q.ParamByName("id", 1);
    q.ExecSQL();
    q.setSQL("SELECT rTitel FROM tText WHERE rID = 1");
    q.Open();
    EXPECT_EQ(q.AsString("rTitel"), "neu");
}

// A re-query that another program's lock breaks off leaves the rows, the SQL
// and the current row as they were; after a reconnect nothing old comes back.
TEST_F(AbfrageTest, AFailedRequeryUnderALockLeavesTheRowsAsTheyWere)
{
    Abfrage q(&v, "q");
    q.setSQL("SELECT * FROM tText ORDER BY rID");
    q.Open();
    // Row 2 is not the first one, so a lost cursor position would show.
    ASSERT_TRUE(q.Locate("rID", 2));
    sqlite3* anderes = nullptr;
    ASSERT_EQ(sqlite3_open(v.Database().toUtf8().constData(), &anderes), SQLITE_OK);
    // SQLite locks work between connections, so a second one in the same process can play the
    // other program; an exclusive lock shuts out readers as well.
    ASSERT_EQ(sqlite3_exec(anderes, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    v.Wartezeit_setzen(10);

    const std::vector<std::pair<const char*, std::function<void()>>> abfragen = {
        {"Refresh", [&] { q.Refresh(); }},
        {"neue SQL",
         [&] {
             // Harder than Refresh: the rows are closed and the SQL replaced before Open fails,
             // and both must still come back.
             q.Close();
             q.setSQL("SELECT * FROM tText WHERE rID = 3");
             q.Open();
         }},
    };
    for (const auto& [name, abfragen_neu] : abfragen) {
        SCOPED_TRACE(name);
        // A new spy per round, so notices of the round before do not count.
        QSignalSpy ersetzt(&q, &Abfrage::ZeilenErsetzt);
        EXPECT_THROW(abfragen_neu(), DbFehler);
        EXPECT_TRUE(q.Active());
        EXPECT_EQ(q.RecordCount(), 3);
        EXPECT_EQ(q.AsString("rTitel"), "apfel");
        EXPECT_EQ(q.SQL(), "SELECT * FROM tText ORDER BY rID");
        EXPECT_FALSE(q.ControlsDisabled());
        EXPECT_GE(ersetzt.count(), 1); // the grids read the rows again
    }

    // Closing the connection rolls back its open transaction and so frees the lock.
    sqlite3_close(anderes);
    q.Refresh();
    EXPECT_EQ(q.RecordCount(), 3);
    EXPECT_EQ(q.AsString("rTitel"), "apfel");

    // Rows of an earlier connect never come back.
    q.Close();
    v.Connect();
    // Set once more for the new connection, so the locked Open fails soon.
    v.Wartezeit_setzen(10);
    ASSERT_EQ(sqlite3_open(v.Database().toUtf8().constData(), &anderes), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(anderes, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    q.setSQL("SELECT * FROM tText");
    EXPECT_THROW(q.Open(), DbFehler);
    sqlite3_close(anderes);
    // Unlike above there is nothing to restore, since the earlier rows belong to the former
    // connection; the query stays closed and empty.
    EXPECT_FALSE(q.Active());
    EXPECT_EQ(q.RecordCount(), 0);
}
