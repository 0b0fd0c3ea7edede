// The checksum report: digests from one read, the report's lines, and the
// operation that writes it into the new-text mask.
#include "crypto/Hash_zeigen.h"
#include "crypto/logik/Pruefsummen.h"
#include "platform/Digests.h"
#include "platform/Komponente.h"
#include "program/Programmstart.h"
#include "support/Arbeitsanzeige_Beobachter.h"
#include "support/Fenster_Maengel.h"
#include "support/Feste_Uhr.h"
#include "support/Skript_Dialoge.h"
#include "support/Testordner.h"
#include "texts/ZttUnitdb4a.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The new-text mask's real fields.
QLineEdit* maske_titel() { return Komponente<QLineEdit>(ZttUnitdb4a, "EdNotizenTitelA"); }
// The control is looked up anew at each call, so Fenster_erzeugen() must have run before the first
// use.
QPlainTextEdit* maske_memo(const char* name) { return Komponente<QPlainTextEdit>(ZttUnitdb4a, name); }

// These are the digests of zero bytes, in the order of the report. MD5 is in lower case and the
// other four in upper case, and the comparison is exact, so the case is part of what is checked.
const QStringList Leere_Digests{"d41d8cd98f00b204e9800998ecf8427e", "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709",
                                "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855",
                                "9C1185A5C5E9FC54612808977EE8F548B2258D31",
                                "3293AC630C13F0245F92BBB1766E16167A4E58492DDE73F3"};

// Entry i labels digest i of Leere_Digests; the two lists must keep the same order and length.
const QStringList Beschriftungen{"  MD5:", "  SHA_1:", "  SHA_256:", "  RP_160:", "  Tiger:"};

// Every test starts with a hidden mask whose title is a marker text, a fixed clock and scripted
// dialogs. Digest errors are led into the same log as the other messages, so a test can count both
// in one place.
class PruefsummenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This comes first because the lines below already use the mask.
        Fenster_erzeugen();
        ZttUnitdb4a->hide();
        // A marker: if it is still there after a run, the report did not touch the mask.
        maske_titel()->setText("vorher");
        Digest_Fehlermelder_setzen([this](const QString& t) { dialoge.Meldung(t); });
    }
    void TearDown() override
    {
        // The reporter set in SetUp holds a pointer to this fixture. It is replaced here, before
        // the fixture and its dialogs are destroyed, so that a later digest error cannot reach
        // them.
        Digest_Fehlermelder_setzen([](const QString&) {});
    }

    // Empty parts are kept by split, so a memo that ends in a line break gives an empty last
    // entry.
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
    // Four head lines and five groups of three make 19. The ASSERT stops the test before a shorter
    // list is indexed.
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
    // %C3%BC is the ü in UTF-8, percent-encoded, as a link needs it.
    EXPECT_TRUE(hinweis[1].contains("Pr%C3%BCfsumme ")) << hinweis[1].toStdString();
    EXPECT_EQ(dialoge.meldungen().size(), 1) << "the introduction only";
    ZttUnitdb4a->hide();
}

// The report is still written when the file cannot be opened, with its labels and nothing but the
// two leading blanks where each digest would be.
TEST_F(PruefsummenTest, UnreadableFileLeavesEveryDigestLineEmpty)
{
    // This gives only the path; no file of that name is created.
    dialoge.dateien.push_back(ordner.datei("fehlt.txt"));
    Hash_zeigen();
    const QStringList z = zeilen();
    ASSERT_GE(z.size(), 19);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(z.mid(4 + 3 * i, 3), (QStringList{"", Beschriftungen[i], "  "})) << i;
    // Five digests are missing, but the failure is reported once.
    EXPECT_EQ(dialoge.meldungen().filter("Unable to open file").size(), 1);
    ZttUnitdb4a->hide();
}

// No file is queued here, which the script answers as a cancelled choice.
TEST_F(PruefsummenTest, CancelledChoiceLeavesTheMaskAlone)
{
    Hash_zeigen();
    EXPECT_EQ(dialoge.meldungen().last(), "Dateiwahl abgebrochen!");
    EXPECT_EQ(maske_titel()->text(), "vorher");
    EXPECT_FALSE(ZttUnitdb4a->isVisible());
}

TEST_F(PruefsummenTest, OneReadGivesWhatEachDigestGivesAloneAndReportsItsProgress)
{
    // Several blocks and a short last one.
    QByteArray inhalt;
    // 3158073 bytes whose pattern repeats every 251 bytes. As 251 is odd, the pattern does not
    // line up with blocks of a power of two, so a block that was skipped, doubled or swapped would
    // change the digests.
    for (int i = 0; i < 3 * 1024 * 1024 + 12345; ++i)
        inhalt.append(char(i * 7 % 251));
    const QString datei = ordner.schreiben("gross.bin", inhalt);
    const std::unique_ptr<QFile> f = Datei_fuer_Digests(datei);
    ASSERT_TRUE(f);
    QList<qint64> stand;
    // The total must be the file size at every report, while the bytes read so far are collected
    // for the checks below.
    const Digest_Verlauf verlauf{[&](qint64 gelesen, qint64 gesamt) {
                                     EXPECT_EQ(gesamt, inhalt.size());
                                     stand << gelesen;
                                 },
                                 nullptr};
    // The five single functions each read the file on their own and serve as the reference for the
    // one shared read. MD5 is lowered first because the report shows it in lower case.
    EXPECT_EQ(Pruefsummen_lesen(*f, f->size(), verlauf),
              (QStringList{MD5_Datei(datei).toLower(), SHA1_Datei(datei), SHA256_Datei(datei), RIPEMD160_Datei(datei),
                           Tiger_Datei(datei)}));
    // Four reports fit three full blocks of 1 MiB and a last one of 12345 bytes.
    ASSERT_EQ(stand.size(), 4);
    EXPECT_TRUE(std::is_sorted(stand.begin(), stand.end()));
    EXPECT_EQ(stand.last(), inhalt.size());
}

// A large file: the report runs away from the window thread under a progress
// window whose "Abbrechen" (or its close) ends it with nothing filled in.
TEST_F(PruefsummenTest, CancelledReportLeavesNoMaskAndNoBusyState)
{
    QFile gross(ordner.datei("gross.bin"));
    ASSERT_TRUE(gross.open(QIODevice::WriteOnly) && gross.resize(qint64(1) << 30)); // sparse: no disk used
    gross.close();
    uhr_fest.takt = 100; // the progress window appears at its first report

    // Both ways out must end alike. The second pass also shows that the first left nothing behind
    // that hinders a new report.
    for (const bool schliessen : {false, true}) {
        SCOPED_TRACE(schliessen ? "window closed" : "Abbrechen pressed");
        dialoge.dateien.push_back(gross.fileName());
        // The values are taken while the window is open, because it no longer exists once
        // Hash_zeigen() has returned.
        struct Gesehen {
            int stand = 0;
            const QCursor* cursor = nullptr;
            bool modal = false;
            QStringList maengel;
        } gesehen;
        // The windows answer while the digests run: this timer fires and presses.
        QTimer beobachter;
        beobachter.setInterval(5);
        QObject::connect(&beobachter, &QTimer::timeout, [&] {
            QWidget* fenster = Arbeitsanzeige_Fenster();
            // The window appears only after the run has begun; until then the timer simply tries
            // again at its next tick.
            if (!fenster || !fenster->isVisible())
                return;
            const int stand = Komponente<QProgressBar>(fenster, "Pb_Fortschritt")->value();
            // Waiting for a value above 0 makes sure the cancel hits a calculation that is under
            // way.
            if (stand == 0)
                return;
            // Stopped before the press, so that events handled during the click or close cannot
            // start this block a second time.
            beobachter.stop();
            gesehen = {stand, QApplication::overrideCursor(), fenster->isModal(), Fenster_Maengel(fenster)};
            if (schliessen)
                fenster->close();
            else
                QTest::mouseClick(Komponente<QPushButton>(fenster, "Bt_Abbrechen"), Qt::LeftButton);
        });
        // It has to run before Hash_zeigen(), which returns only when the report is finished or
        // cancelled.
        beobachter.start();
        Hash_zeigen();

        // The value stays 0 if the timer never found the window, so this also proves that the
        // cancel came from the observer.
        EXPECT_GT(gesehen.stand, 0);
        ASSERT_TRUE(gesehen.cursor);
        EXPECT_EQ(gesehen.cursor->shape(), Qt::BusyCursor);
        EXPECT_TRUE(gesehen.modal);
        EXPECT_EQ(gesehen.maengel, QStringList{}); // every control inside the window, every caption fits
        EXPECT_EQ(dialoge.meldungen().last(), "Prüfsummenberechnung abgebrochen!");
        EXPECT_EQ(maske_titel()->text(), "vorher");
        EXPECT_FALSE(ZttUnitdb4a->isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(Arbeitsanzeige_Fenster(), nullptr);
    }
}
