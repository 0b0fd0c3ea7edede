// The statement object and the transaction guard: nothing stays prepared or
// open after an error, and SQLite's errors arrive with their code.
#include "platform/Abfrage.h"
#include "platform/Anweisung.h"
#include "platform/Transaktion.h"
#include "support/Testordner.h"

#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>
#include <stdexcept>

namespace {

class AnweisungTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        v.setDatabase(ordner.datei("t.db"));
        v.Connect(true);
        v.ExecuteDirect("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT UNIQUE)");
        v.ExecuteDirect("INSERT INTO t VALUES (1, 'eins'), (2, 'zwei'), (3, 'drei')");
    }

    sqlite3* db() const { return v.handle(); }
    bool keine_offene_anweisung() const { return sqlite3_next_stmt(db(), nullptr) == nullptr; }
    qint64 anzahl()
    {
        Anweisung a(v, "SELECT COUNT(*) FROM t");
        a.schritt();
        return a.ganzzahl(0);
    }

    Testordner ordner;
    Verbindung v{"v"};
};

} // namespace

TEST_F(AnweisungTest, EveryWayOutOfAScopeFinalisesTheStatement)
{
    // Left early while rows remain.
    [&] {
        Anweisung a(v, "SELECT name FROM t ORDER BY id");
        ASSERT_TRUE(a.schritt());
        EXPECT_EQ(QString(a.text(0)), "eins");
        EXPECT_FALSE(keine_offene_anweisung());
    }();
    EXPECT_TRUE(keine_offene_anweisung());

    // An exception of the caller's own while stepping.
    EXPECT_THROW(
        {
            Anweisung a(v, "SELECT id FROM t");
            while (a.schritt())
                if (a.ganzzahl(0) == 2)
                    throw std::runtime_error("Abbruch");
        },
        std::runtime_error);
    EXPECT_TRUE(keine_offene_anweisung());

    // An error of SQLite in the middle of the rows (integer overflow on row 2).
    EXPECT_THROW(
        {
            Anweisung a(v, "SELECT abs(CASE id WHEN 2 THEN -9223372036854775807 - 1 ELSE id END) FROM t ORDER BY id");
            while (a.schritt()) {
            }
        },
        DbFehler);
    EXPECT_TRUE(keine_offene_anweisung());

    // The query class: a failing row read, and the second of several statements failing.
    Abfrage q(&v, "q");
    q.setSQL("SELECT abs(CASE id WHEN 3 THEN -9223372036854775807 - 1 ELSE id END) AS x FROM t ORDER BY id");
    EXPECT_THROW(q.Open(), DbFehler);
    EXPECT_EQ(q.RecordCount(), 0);
    q.setSQL("UPDATE t SET name = 'x' || name; UPDATE t SET name = 'xeins'");
    EXPECT_THROW(q.ExecSQL(), DbFehler);
    EXPECT_TRUE(keine_offene_anweisung());
}

TEST_F(AnweisungTest, MovingHandsOverTheStatementOnce)
{
    std::optional<Anweisung> ziel;
    {
        Anweisung a(v, "SELECT name FROM t WHERE id = ?");
        Anweisung b = std::move(a);
        EXPECT_TRUE(a.leer());
        b.binden(1, qint64(3));
        ziel.emplace(std::move(b));
    }
    ASSERT_TRUE(ziel->schritt()); // still prepared after both names are gone
    EXPECT_EQ(ziel->wert(0), QVariant("drei"));

    Anweisung c(v, "SELECT 1");
    c = Anweisung(v, "SELECT 2"); // the first statement is finalised here
    ASSERT_TRUE(c.schritt());
    EXPECT_EQ(c.ganzzahl(0), 2);
    ziel.reset();
    sqlite3_stmt* offen = sqlite3_next_stmt(db(), nullptr);
    ASSERT_NE(offen, nullptr);
    EXPECT_STREQ(sqlite3_sql(offen), "SELECT 2");
    EXPECT_EQ(sqlite3_next_stmt(db(), offen), nullptr);
}

TEST_F(AnweisungTest, ErrorsCarrySqlitesCodeAndMessage)
{
    const struct {
        const char* sql;
        int code;
        const char* meldung;
    } faelle[] = {
        {"SELECT * FROM gibtsnicht", SQLITE_ERROR, "no such table: gibtsnicht"},
        {"INSERT INTO t (name) VALUES ('eins')", SQLITE_CONSTRAINT, "UNIQUE constraint failed: t.name"},
        {"SELEKT 1", SQLITE_ERROR, "syntax error"},
    };
    for (const auto& f : faelle) {
        try {
            v.ExecuteDirect(f.sql);
            ADD_FAILURE() << f.sql << " did not fail";
        } catch (const DbFehler& e) {
            EXPECT_EQ(e.code(), f.code) << f.sql;
            EXPECT_TRUE(e.text().startsWith(QString("SQLite-Fehler %1: ").arg(f.code))) << e.what();
            EXPECT_TRUE(e.text().contains(f.meldung)) << e.what();
        }
    }
    // Errors the layer finds itself have no SQLite code.
    Verbindung fehlt("f");
    try {
        fehlt.handle();
        ADD_FAILURE();
    } catch (const DbFehler& e) {
        EXPECT_EQ(e.code(), 0);
        EXPECT_EQ(e.text(), "Keine Verbindung zur Datenbank");
    }
}

TEST_F(AnweisungTest, AParameterLeftUnboundIsAnError)
{
    Anweisung a(v, "UPDATE t SET name = :name WHERE id = ?2");
    EXPECT_EQ(a.Parameterzahl(), 2);
    a.binden(":name", QVariant("neu"));
    try {
        a.ausfuehren();
        ADD_FAILURE();
    } catch (const DbFehler& e) {
        EXPECT_EQ(e.text(), "Parameter ?2 ist nicht gesetzt");
    }
    a.binden(2, qint64(1));
    a.ausfuehren();
    a.zuruecksetzen();
    a.bindungen_loeschen(); // values must be bound again
    EXPECT_THROW(a.ausfuehren(), DbFehler);
    EXPECT_THROW(a.binden(":gibtsnicht", QVariant(1)), DbFehler);
    // Executing text: a parameter there is never bound.
    EXPECT_THROW(v.ExecuteDirect("DELETE FROM t WHERE id = :id"), DbFehler);
    EXPECT_EQ(anzahl(), 3);
}

TEST_F(AnweisungTest, TransactionRollsBackUnlessCommitted)
{
    // An error thrown inside undoes what ran before it.
    EXPECT_THROW(
        {
            Transaktion t(v);
            v.ExecuteDirect("DELETE FROM t WHERE id = 1");
            v.ExecuteDirect("INSERT INTO t (name) VALUES ('zwei')"); // unique: fails
            t.commit();
        },
        DbFehler);
    EXPECT_EQ(anzahl(), 3);
    EXPECT_TRUE(sqlite3_get_autocommit(db())); // nothing left open

    // Leaving without commit also rolls back.
    {
        Transaktion t(v);
        v.ExecuteDirect("DELETE FROM t");
    }
    EXPECT_EQ(anzahl(), 3);

    {
        Transaktion t(v);
        v.ExecuteDirect("DELETE FROM t WHERE id = 3");
        t.commit();
    }
    EXPECT_EQ(anzahl(), 2);
    EXPECT_TRUE(sqlite3_get_autocommit(db()));
}

TEST_F(AnweisungTest, AFailedCommitLeavesTheRollbackToTheGuard)
{
    v.ExecuteDirect("PRAGMA foreign_keys = ON");
    v.ExecuteDirect("CREATE TABLE k (id INTEGER PRIMARY KEY, t_id INTEGER REFERENCES t(id) DEFERRABLE INITIALLY "
                    "DEFERRED)");
    {
        Transaktion t(v);
        v.ExecuteDirect("INSERT INTO k (t_id) VALUES (99)"); // checked only at COMMIT
        v.ExecuteDirect("DELETE FROM t");
        try {
            t.commit();
            ADD_FAILURE();
        } catch (const DbFehler& e) {
            EXPECT_EQ(e.code(), SQLITE_CONSTRAINT);
        }
        EXPECT_FALSE(sqlite3_get_autocommit(db())); // still open until the guard goes
        // A second guard inside the first one is refused.
        EXPECT_THROW(Transaktion innen(v), DbFehler);
    }
    EXPECT_TRUE(sqlite3_get_autocommit(db()));
    EXPECT_EQ(anzahl(), 3);
}

TEST_F(AnweisungTest, IdTableIsReplacedAtEveryFillAndSurvivesAReconnectEmpty)
{
    const auto ids = [&] {
        QList<qint64> aus;
        Anweisung a(v, "SELECT id FROM temp.tIds ORDER BY id");
        while (a.schritt())
            aus << a.ganzzahl(0);
        return aus;
    };
    v.ID_Tabelle_fuellen("tIds", {3, 1, 3, 2});
    EXPECT_EQ(ids(), (QList<qint64>{1, 2, 3})); // a repeated id is kept once
    v.ID_Tabelle_fuellen("tIds", {2});
    EXPECT_EQ(ids(), QList<qint64>{2});
    Abfrage q(&v, "q");
    q.setSQL("SELECT name FROM t WHERE id IN (SELECT id FROM temp.tIds)");
    q.Open();
    EXPECT_EQ(q.AsString("name"), "zwei");
    q.Close();

    v.Connect();
    EXPECT_TRUE(ids().isEmpty());
    q.Open(); // its SQL stays valid on the new connection
    EXPECT_EQ(q.RecordCount(), 0);
    EXPECT_TRUE(keine_offene_anweisung());
}
