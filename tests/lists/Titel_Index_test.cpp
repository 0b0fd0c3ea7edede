// The title lists read the narrow index of tText, not the rows with their
// bodies, and list the same rows in the same order as without any index.
#include "Listen_Fixture.h"

#include "lists/Texte_neu_abfragen.h"
#include "platform/Anweisung.h"

#include <sqlite3.h>

namespace {

// Runs the list operations over 36 texts and records the SQL statements that the connection
// starts, so the tests can compare the lists and inspect the plans of their queries.
class TitelIndexTest : public ListenTest {
protected:
    void SetUp() override
    {
        ListenTest::SetUp();
        // Many ties in every sort key, titles that differ in case only,
        // bodies with and without the markers of the body modes.
        QList<Text> texte;
        // Text takes plain pointers, so the bytes need an owner that lives as long as the test.
        // speicher keeps them; the pointers stay valid while it grows, because a QByteArray has
        // its data on the heap.
        auto halten = [this](const QString& s) {
            speicher << s.toUtf8();
            return speicher.last().constData();
        };
        // The remainders give repeated and nearly equal keys: 0, 5 and 10 are all "gleich", while
        // 1 becomes "Titel 1" and 8 "titel 1".
        for (int i = 0; i < 36; ++i) {
            const char* koerper[] = {"x", "a -----BEGIN PGP MESSAGE----- b", "c #!!# d",
                                     "#!!# ---BEGIN PGP MESSAGE---"};
            texte << Text{halten(i % 5 == 0 ? "gleich" : (i % 2 ? "Titel " : "titel ") + QString::number(i % 7)),
                          halten(QString("2024  01  0%1  10:00:00").arg(1 + i % 3)),
                          halten(QString("2020  01  0%1  10:00:00").arg(1 + i % 4)),
                          i % 3 == 0 ? halten(QString("2026040%1").arg(i % 2)) : "0",
                          i % 4 == 0 ? halten(QString("202501011%1").arg(i % 3)) : "0",
                          i % 2 ? "20250101  10:00:00" : "0",
                          i % 3 == 1 ? "9" : "0",
                          i % 4,
                          i % 5 == 1 ? "https://x.de" : (i % 5 == 2 ? "ab" : ""),
                          koerper[i % 4]};
        }
        Datenbank(texte);
        Form_DB_Init->ZConn1->ExecuteDirect("INSERT INTO tSchlagw (rSchlagw) VALUES ('Alpha'), ('Beta')");
        // The links use 3 and 4 as the ids of the two new keywords. Text 10 gets 3 here and 4 from
        // the next statement, text 3 gets none.
        Form_DB_Init->ZConn1->ExecuteDirect("INSERT INTO tC (rFKText, rFKSchlagw) SELECT rID, 3 + rID % 2 FROM tText "
                                            "WHERE rID % 3 <> 0");
        Form_DB_Init->ZConn1->ExecuteDirect("INSERT INTO tC (rFKText, rFKSchlagw) SELECT rID, 4 FROM tText WHERE "
                                            "rID % 5 = 0");
        // Installed after the filling, so the INSERTs are not recorded. The callback holds a
        // pointer to this object, so TearDown must switch it off before the object goes away.
        sqlite3_trace_v2(Form_DB_Init->ZConn1->handle(), SQLITE_TRACE_STMT, &TitelIndexTest::notieren, this);
    }
    void TearDown() override
    {
        sqlite3_trace_v2(Form_DB_Init->ZConn1->handle(), 0, nullptr, nullptr);
        ListenTest::TearDown();
    }

    static int notieren(unsigned, void* selbst, void* st, void*)
    {
        if (const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(st)))
            static_cast<TitelIndexTest*>(selbst)->statements << QString::fromUtf8(sql);
        return 0;
    }

    static QList<qint64> ids(Abfrage* q)
    {
        QList<qint64> aus;
        for (int i = 0; i < q->RecordCount(); ++i)
            aus << q->Wert(i, "rID").toLongLong();
        return aus;
    }

    // Every list operation: the ids of each in list order.
    QList<QList<qint64>> Alle_Listen()
    {
        QList<QList<qint64>> aus;
        for (Listenmodus modus :
             {Sort_Alphabet, Sort_Aenderung, Sort_Erstellung, Sort_Wichtig, Sort_Recall, Sort_Haeufigkeit,
              Sort_Historie, Sort_Link, Sort_PGP, Sort_Cry_geplant, Sort_Gemerkt}) {
            Texte_neu_abfragen(modus, 0, "0");
            aus << ids(Form_DB_Init->QText);
        }
        // Every third text forms the selection. It is opened anew for each mode, as the mode
        // before has refilled QText.
        for (Listenmodus modus : {Sort_Alphabet, Sort_Aenderung, Sort_Erstellung}) {
            Abfrage* q = Form_DB_Init->QText;
            q->Close();
            q->setSQL("SELECT * FROM tText WHERE rID % 3 = 0 ORDER BY UPPER(RTitel)");
            q->Open();
            Texte_neu_abfragen(modus, 0, Auswahl_ID_Liste());
            aus << ids(q);
        }
        for (int schlagwort : {3, 4}) {
            Abfrage* sw = Form_DB_Init->QSchlagok;
            sw->Close();
            sw->setSQL(QString("Select * from tSchlagw WHERE rID = %1").arg(schlagwort));
            sw->Open(); // its change event lists the keyword's titles in QTextok
            aus << ids(Form_DB_Init->QTextok);
        }
        return aus;
    }

    QStringList statements;
    QList<QByteArray> speicher; // the texts of the fixture rows
};

QString Plan(sqlite3* db, const QString& sql)
{
    Anweisung a(db, ("EXPLAIN QUERY PLAN " + sql).toUtf8());
    // SQLite counts parameters from 1. Column 3 of a plan row is its readable detail text.
    for (int i = 1; i <= a.Parameterzahl(); ++i)
        a.binden(i, qint64(3));
    QStringList zeilen;
    while (a.schritt())
        zeilen << QString::fromUtf8(a.text(3));
    return zeilen.join(" / ");
}

} // namespace

TEST_F(TitelIndexTest, ListsAreTheSameWithAndWithoutTheIndexes)
{
    const QList<QList<qint64>> mit = Alle_Listen();
    // Eleven modes, three selections and two keywords make 16 lists. An empty one would equal its
    // counterpart without proving anything.
    ASSERT_EQ(mit.size(), 16);
    for (int i = 0; i < mit.size(); ++i)
        EXPECT_FALSE(mit[i].isEmpty()) << "list " << i;

    sqlite3* db = Form_DB_Init->ZConn1->handle();
    QStringList indizes;
    {
        // The names are collected and the statement closed before the drops, since SQLite refuses
        // to drop an index while a read is still running.
        Anweisung a(db, "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'tText'");
        while (a.schritt())
            indizes << QString::fromUtf8(a.text(0));
    }
    ASSERT_TRUE(indizes.contains("ix_tText_schmal"));
    for (const QString& name : indizes)
        Form_DB_Init->ZConn1->ExecuteDirect("DROP INDEX " + name);

    const QList<QList<qint64>> ohne = Alle_Listen();
    for (int i = 0; i < mit.size(); ++i)
        EXPECT_EQ(mit[i], ohne[i]) << "list " << i;
}

// Every statement of the title lists is answered from an index: the narrow
// one (scanned, or searched by rID), that of the remembered texts or that of
// a body mode.
TEST_F(TitelIndexTest, TitleListsReadNoRowOfTheTable)
{
    statements.clear();
    Alle_Listen();
    sqlite3* db = Form_DB_Init->ZConn1->handle();
    int geprueft = 0;
    for (const QString& sql : statements) {
        // Only queries that start like this are examined; the count at the end shows that the
        // filter did not skip them all.
        if (!sql.startsWith("SELECT tText.rID,"))
            continue;
        ++geprueft;
        const QString plan = Plan(db, sql);
        // COVERING means that the index alone supplies the columns. For the body modes, use of
        // their own index is enough.
        const bool schmal =
            plan.contains("COVERING INDEX ix_tText_schmal") || plan.contains("COVERING INDEX ix_tText_gemerkt");
        const bool koerper = plan.contains("INDEX ix_tText_pgp") || plan.contains("INDEX ix_tText_cry");
        EXPECT_TRUE(schmal || koerper) << qPrintable(sql) << "\n" << qPrintable(plan);
        // These words in a plan mean a search in the table itself by row id, which would read the
        // wide rows.
        EXPECT_FALSE(plan.contains("INTEGER PRIMARY KEY")) << qPrintable(sql) << "\n" << qPrintable(plan);
        // Selections and keyword links supply ids, so the narrow index has to be searched by rID,
        // not scanned.
        if (sql.contains("tAuswahl_ID") || sql.contains("tC")) {
            EXPECT_TRUE(plan.contains("ix_tText_schmal (rID=?)")) << qPrintable(sql) << "\n" << qPrintable(plan);
        }
    }
    EXPECT_GE(geprueft, 16);
}
