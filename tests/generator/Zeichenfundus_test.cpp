#include "generator/Zeichenfundus.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Zeichenfundus, Hin_und_zurueck_mit_Nichtascii)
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

TEST(Zeichenfundus, Nur_die_erste_Zeile_zaehlt)
{
    QTemporaryDir ordner;
    QFile datei(Zeichenfundus_Pfad(ordner.path()));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("ABCabc123\r\nzweite Zeile\n");
    datei.close();
    EXPECT_EQ(Zeichenfundus_laden(ordner.path()).Zeile, QStringLiteral("ABCabc123"));
}

TEST(Zeichenfundus, Fehlende_und_unbenutzbare_Datei)
{
    QTemporaryDir ordner;
    EXPECT_EQ(Zeichenfundus_laden(ordner.path()).Stand, Zeichenfundus::Fehlt);

    // A folder in the file's place cannot be written nor read, not even by root.
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("ZeichenFundus.txt")));
    EXPECT_FALSE(Zeichenfundus_speichern(ordner.path(), QStringLiteral("ABCDEFG")));
    EXPECT_EQ(Zeichenfundus_laden(ordner.path()).Stand, Zeichenfundus::Unlesbar);
}
