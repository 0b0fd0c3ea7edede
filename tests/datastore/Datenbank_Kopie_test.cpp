// Copies of database files through SQLite.
#include "datastore/Datenbank_Kopie.h"
#include "platform/Verbindung.h"
#include "support/Testordner.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

QByteArray Dateiinhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Quelle_anlegen(const Testordner& ordner)
{
    const QString quelle = ordner.datei("quelle.reza");
    Verbindung v("Quelle");
    v.setDatabase(quelle);
    v.Connect(true);
    v.ExecuteDirect("CREATE TABLE t (x TEXT); INSERT INTO t VALUES ('eins')");
    return quelle;
}

mode_t Rechte(const QString& pfad)
{
    struct stat st {};
    return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

} // namespace

// A damaged source is found by the check of the copy: the old copy stays.
TEST(Datenbank_Kopie, DamagedSourceLeavesTheOldCopyAndNoTemporaryFile)
{
    Testordner ordner;
    const QString quelle = ordner.datei("quelle.reza");
    {
        Verbindung v("Quelle");
        v.setDatabase(quelle);
        v.Connect(true);
        v.ExecuteDirect("CREATE TABLE t (x TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                        "WHERE i < 2000) INSERT INTO t SELECT hex(randomblob(40)) FROM n");
    }
    const QString ziel = ordner.datei("kopie.reza");
    ASSERT_TRUE(Datenbank_sicher_kopieren(quelle, ziel));
    const QByteArray alt = Dateiinhalt(ziel);

    // A cell pointer of a leaf page of the table points outside its page.
    QFile f(quelle);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(3 * 4096 + 8));
    f.write("\xff\xff");
    f.close();

    EXPECT_FALSE(Datenbank_sicher_kopieren(quelle, ziel));
    EXPECT_EQ(Dateiinhalt(ziel), alt);
    EXPECT_EQ(QDir(ordner.pfad()).entryList(QDir::Files), (QStringList{"kopie.reza", "quelle.reza"}));
}

// The copy is readable by whoever may read the database: it keeps the
// permissions of its source, not those of a private temporary file.
TEST(Datenbank_Kopie, CopyKeepsThePermissionsOfItsSource)
{
    for (const mode_t rechte : {mode_t(0644), mode_t(0640), mode_t(0664), mode_t(0600)}) {
        SCOPED_TRACE(rechte);
        Testordner ordner;
        const QString quelle = Quelle_anlegen(ordner);
        ASSERT_EQ(::chmod(QFile::encodeName(quelle).constData(), rechte), 0);
        const QString ziel = ordner.datei("kopie.reza");
        ASSERT_TRUE(Datenbank_sicher_kopieren(quelle, ziel));
        EXPECT_EQ(Rechte(ziel), rechte);
        EXPECT_EQ(Rechte(quelle), rechte);
    }
}
