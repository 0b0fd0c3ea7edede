// The checksum report: digests from one read, the report's lines, and the
// operation that writes it into the new-text mask.
#include "crypto/Hash_zeigen.h"
#include "crypto/logik/Pruefsummen.h"
#include "platform/Digests.h"
#include "platform/Komponente.h"
#include "program/Programmstart.h"
#include "support/Feste_Uhr.h"
#include "support/Skript_Dialoge.h"
#include "support/Testordner.h"
#include "texts/ZttUnitdb4a.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

// The new-text mask's real fields.
QLineEdit* maske_titel() { return Komponente<QLineEdit>(ZttUnitdb4a, "EdNotizenTitelA"); }
QPlainTextEdit* maske_memo(const char* name) { return Komponente<QPlainTextEdit>(ZttUnitdb4a, name); }

const QStringList Leere_Digests{"d41d8cd98f00b204e9800998ecf8427e", "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709",
                                "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855",
                                "9C1185A5C5E9FC54612808977EE8F548B2258D31",
                                "3293AC630C13F0245F92BBB1766E16167A4E58492DDE73F3"};

const QStringList Beschriftungen{"  MD5:", "  SHA_1:", "  SHA_256:", "  RP_160:", "  Tiger:"};

class PruefsummenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Fenster_erzeugen();
        ZttUnitdb4a->hide();
        maske_titel()->setText("vorher");
        Digest_Fehlermelder_setzen([this](const QString& t) { dialoge.Meldung(t); });
    }
    void TearDown() override
    {
        Digest_Fehlermelder_setzen([](const QString&) {});
    }

    QStringList zeilen() const { return maske_memo("MemoNotizenTextA")->toPlainText().split('\n'); }

    Feste_Uhr uhr_fest{QDateTime(QDate(2026, 12, 15), QTime(9, 5, 7))};
    Skript_Dialoge dialoge;
    Testordner ordner;
};

} // namespace

TEST_F(PruefsummenTest, EmptyFileGivesTheDigestsOfTheEmptyMessage)
{
    const QString datei = ordner.schreiben("leer.txt", QByteArray());
    dialoge.dateien.push_back(datei);
    Hash_zeigen();

    EXPECT_TRUE(ZttUnitdb4a->isVisible());
    EXPECT_EQ(maske_titel()->text(), "Prüfsummen   ( 15.12.2026 09:05:07 )");
    const QStringList z = zeilen();
    ASSERT_GE(z.size(), 19);
    EXPECT_EQ(z.mid(0, 4), (QStringList{".", "   Prüfsummen (Hash-Codes) der Datei:", "   -> " + datei,
                                        "   erstellt   : 15.12.2026 09:05:07    Datei-Größe: 0"}));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(z.mid(4 + 3 * i, 3), (QStringList{"", Beschriftungen[i], "  " + Leere_Digests[i]})) << i;
    EXPECT_EQ(z.last(), "");
    EXPECT_EQ(z[z.size() - 2], "  (Nach dem Abspeichern können Sie die genannten Wikipedia-Artikel einfach mit [F4] "
                               "aufrufen. [sh. Handbuch])");
    const QStringList hinweis = maske_memo("MemoNotizenHinweisA")->toPlainText().split('\n');
    ASSERT_EQ(hinweis.size(), 4);
    EXPECT_EQ(hinweis[0], "  Links:           (Mit Maus-Cursor anwählen und dann -> [F4])");
    EXPECT_TRUE(hinweis[1].contains("Pr%C3%BCfsumme ")) << hinweis[1].toStdString();
    EXPECT_EQ(dialoge.meldungen().size(), 1) << "the introduction only";
    ZttUnitdb4a->hide();
}

TEST_F(PruefsummenTest, UnreadableFileLeavesEveryDigestLineEmpty)
{
    dialoge.dateien.push_back(ordner.datei("fehlt.txt"));
    Hash_zeigen();
    const QStringList z = zeilen();
    ASSERT_GE(z.size(), 19);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(z.mid(4 + 3 * i, 3), (QStringList{"", Beschriftungen[i], "  "})) << i;
    EXPECT_EQ(dialoge.meldungen().filter("Unable to open file").size(), 1);
    ZttUnitdb4a->hide();
}

TEST_F(PruefsummenTest, CancelledChoiceLeavesTheMaskAlone)
{
    Hash_zeigen();
    EXPECT_EQ(dialoge.meldungen().last(), "Dateiwahl abgebrochen!");
    EXPECT_EQ(maske_titel()->text(), "vorher");
    EXPECT_FALSE(ZttUnitdb4a->isVisible());
}

TEST_F(PruefsummenTest, OneReadGivesWhatEachDigestGivesAlone)
{
    QByteArray inhalt;
    for (int i = 0; i < 200000; ++i)
        inhalt.append(char(i * 7 % 251));
    const QString datei = ordner.schreiben("gross.bin", inhalt);
    const std::optional<QStringList> d = Pruefsummen_berechnen(datei);
    ASSERT_TRUE(d);
    EXPECT_EQ(*d, (QStringList{MD5_Datei(datei).toLower(), SHA1_Datei(datei), SHA256_Datei(datei),
                               RIPEMD160_Datei(datei), Tiger_Datei(datei)}));
}
