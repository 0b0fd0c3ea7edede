/*
 * Writes two rows of mixed values into a new database, reads them through Abfrage and compares
 * each by row index and column name. The rows are there from Open until Close, after which the
 * count is 0.
 */
#include "platform/Abfrage.h"
#include "support/Testordner.h"

#include <gtest/gtest.h>

// The compact row buffer gives back every kind of value as it was read.
TEST(Zeilenspeicher, ValuesComeBackAsTheyWereRead)
{
    Testordner ordner;
    Verbindung v("v");
    v.setDatabase(ordner.datei("z.db"));
    v.Connect(true);
    v.ExecuteDirect("CREATE TABLE t (a, b, c, d)");
    const QString lang = QString::fromUtf8("Überlänge ").repeated(40); // length needs two bytes
    // The columns have no declared type, so SQLite keeps 7 a number and '0' a text. -9000000000
    // does not fit into 32 bits.
    v.ExecuteDirect("INSERT INTO t VALUES (NULL, 7, 2.5, ''), (-9000000000, '0', 'äö€', '" + lang + "')");
    Abfrage q(&v, "q");
    q.setSQL("SELECT * FROM t ORDER BY rowid");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 2);
    EXPECT_TRUE(q.Wert(0, "a").isNull());
    EXPECT_EQ(q.Wert(0, "b"), QVariant(qint64(7)));
    EXPECT_EQ(q.Wert(0, "c").toDouble(), 2.5);
    EXPECT_EQ(q.Wert(0, "d"), QVariant(QString("")));
    EXPECT_FALSE(q.Wert(0, "d").isNull());
    EXPECT_EQ(q.Wert(1, "a").toLongLong(), -9000000000LL);
    EXPECT_EQ(q.Wert(1, "b"), QVariant(QString("0")));
    EXPECT_EQ(q.Wert(1, "c").toString(), QString::fromUtf8("äö€"));
    EXPECT_EQ(q.Wert(1, "d").toString(), lang);
    EXPECT_TRUE(q.Locate("c", QString::fromUtf8("äö€")));
    // Rows count from 0, so the match in the second row gives 1.
    EXPECT_EQ(q.RecNo(), 1);
    q.Close();
    EXPECT_EQ(q.RecordCount(), 0);
}
