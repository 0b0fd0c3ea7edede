#include "datastore/Datenbank_Erstellung.h"

#include "datastore/Datenbank.h"
#include "datastore/Datenbank_Kopie.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Sicherung_Dateinamen.h"
#include "program/Programmstart.h"
#include "support/Skript_Dialoge.h"
#include "support/Testordner.h"
#include "support/Testpfade.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class Datenbank_ErstellungTest : public ::testing::Test {
protected:
    void SetUp() override { Fenster_erzeugen(); }
    void TearDown() override { Form_DB_Init->ZConn1->Disconnect(); }

    // The longest name the check lets pass in the data folder as it is now.
    static int Laengster_Name()
    {
        int n = 0;
        while (n < 1000 && Neue_Datenbank_Hindernis(QString(n + 1, 'n')).isEmpty())
            ++n;
        return n;
    }

    static QStringList Dateien_in(const QString& ordner)
    {
        return QDir(ordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }

    Skript_Dialoge dialoge;
    Testordner ordner;
};

} // namespace

// The limit is the one the file system and SQLite really have: a database
// of the longest name passing the check is made, and so is each of its
// backups (their names are the longest); one character more is refused
// before any file is made. Once with the name's limit binding, once the
// path's (folders deep enough that SQLite's limit on paths comes first).
TEST_F(Datenbank_ErstellungTest, TheLongestAcceptedNameMakesTheDatabaseAndEveryBackupAndOneMoreIsRefused)
{
    const QString tief = QString(120, 't') + "/" + QString(120, 'u') + "/" + QString(120, 'v') + "/";
    for (const QString& unterordner : {QString(), tief}) {
        SCOPED_TRACE(unterordner.size());
        const Testpfade pfade(ordner.pfad() + unterordner);
        ASSERT_TRUE(QDir().mkpath(Pfad_Dt));
        ASSERT_TRUE(QDir().mkpath(Pfad_Sicherung));
        const int n = Laengster_Name();
        ASSERT_GT(n, 20);
        ASSERT_LT(n, 250);

        dialoge.protokoll.clear();
        ASSERT_TRUE(Datenbank_erstellen(QString(n, 'n'), Erfolgsmeldung::Keine))
            << dialoge.protokoll.join(" | ").toStdString();
        const QString datei = Pfad_Dt + QString(n, 'n') + ".reza";
        EXPECT_EQ(Aktuelle_Datenbank, datei);
        for (Sicherungsart art : {Sicherungsart::Automatisch, Sicherungsart::Mit_Zeitangabe,
                                  Sicherungsart::Programmende, Sicherungsart::Zweiwoechentlich}) {
            const QString kopie =
                Pfad_Sicherung
                + Sicherung_Dateinamen(Sicherung_Suffix(art, QDateTime::currentDateTime()), datei).datenbank;
            EXPECT_TRUE(Datenbank_sicher_kopieren(datei, kopie)) << QFileInfo(kopie).fileName().size();
        }

        const QStringList vorher = Dateien_in(Pfad_Dt);
        EXPECT_FALSE(Datenbank_erstellen(QString(n + 1, 'n'), Erfolgsmeldung::Zeigen));
        EXPECT_EQ(dialoge.meldungen().value(0),
                  QString("Der Name der neuen Datenbank ist zu lang: er hat %1 Zeichen, erlaubt sind höchstens %2.\n\n"
                          "Die Dateinamen der Datenbank und ihrer Sicherungskopien dürfen nicht länger werden, als das "
                          "Dateisystem erlaubt.\nBitte wählen Sie einen kürzeren Namen.")
                      .arg(n + 1)
                      .arg(n));
        EXPECT_EQ(Dateien_in(Pfad_Dt), vorher);
        EXPECT_EQ(Aktuelle_Datenbank, datei);
        EXPECT_TRUE(Form_DB_Init->ZConn1->Connected());
    }
}
