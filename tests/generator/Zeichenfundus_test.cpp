#include "generator/Zeichenfundus.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

// Lets this process write no more than a few bytes into any file, as a full
// disk would; unlike file modes this also stops root. SIGXFSZ is ignored so
// the write merely fails.
class Volle_Platte {
public:
    Volle_Platte()
    {
        getrlimit(RLIMIT_FSIZE, &vorher);
        rlimit knapp = vorher;
        knapp.rlim_cur = 8;
        signal_vorher = std::signal(SIGXFSZ, SIG_IGN);
        gesetzt = setrlimit(RLIMIT_FSIZE, &knapp) == 0;
    }
    ~Volle_Platte()
    {
        setrlimit(RLIMIT_FSIZE, &vorher);
        std::signal(SIGXFSZ, signal_vorher);
    }
    bool gesetzt = false;

private:
    rlimit vorher{};
    void (*signal_vorher)(int) = nullptr;
};

QByteArray Inhalt(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<fehlt>");
}

} // namespace

TEST(Zeichenfundus, NonAsciiPoolRoundTripsAsOneUtf8LineAndIsOverwrittenSilently)
{
    QTemporaryDir ordner;
    const QString pool = QStringLiteral("äöü§€ABCxyz019!$&");
    ASSERT_TRUE(Zeichenfundus_speichern(ordner.path(), pool));

    QFile datei(QDir(ordner.path()).filePath(QStringLiteral("ZeichenFundus.txt")));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), pool.toUtf8() + '\n'); // one UTF-8 line

    const Zeichenfundus gelesen = Zeichenfundus_laden(ordner.path());
    EXPECT_EQ(gelesen.Stand, Zeichenfundus::Gelesen);
    EXPECT_EQ(gelesen.Zeile, pool);

    // Written over without a question.
    ASSERT_TRUE(Zeichenfundus_speichern(ordner.path(), QStringLiteral("kurz")));
    EXPECT_EQ(Zeichenfundus_laden(ordner.path()).Zeile, QStringLiteral("kurz"));
}

TEST(Zeichenfundus, OnlyTheFirstLineCounts)
{
    QTemporaryDir ordner;
    QFile datei(Zeichenfundus_Pfad(ordner.path()));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("ABCabc123\r\nzweite Zeile\n");
    datei.close();
    EXPECT_EQ(Zeichenfundus_laden(ordner.path()).Zeile, QStringLiteral("ABCabc123"));
}

TEST(Zeichenfundus, AMissingFileAndAnUnusableOneAreReportedAsSuch)
{
    QTemporaryDir ordner;
    EXPECT_EQ(Zeichenfundus_laden(ordner.path()).Stand, Zeichenfundus::Fehlt);

    // A folder in the file's place cannot be written nor read, not even by root.
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("ZeichenFundus.txt")));
    EXPECT_FALSE(Zeichenfundus_speichern(ordner.path(), QStringLiteral("ABCDEFG")));
    EXPECT_EQ(Zeichenfundus_laden(ordner.path()).Stand, Zeichenfundus::Unlesbar);
}

TEST(Zeichenfundus, AFailedSaveLeavesTheOldFileUntouched)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(Zeichenfundus_speichern(ordner.path(), QStringLiteral("ABCabc123")));
    const QByteArray alt = Inhalt(Zeichenfundus_Pfad(ordner.path()));
    {
        Volle_Platte platte;
        ASSERT_TRUE(platte.gesetzt);
        EXPECT_FALSE(Zeichenfundus_speichern(
            ordner.path(), QStringLiteral("ABCDEFGHKKLPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")));
    }
    EXPECT_EQ(Inhalt(Zeichenfundus_Pfad(ordner.path())), alt);
    // No fragment or temporary file is left beside it.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("ZeichenFundus.txt")});
}
