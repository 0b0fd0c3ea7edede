// The free-space wipe: the seed, and whole runs with real gpg and an
// injected writer (full disk, another write error, cancel, existing folder).
#include "GPG_Umgebung.h"
#include "Wachhund.h"
#include "crypto/Form_HD_Saeubern.h"
#include "crypto/logik/Wipe.h"
#include "datastore/Globale_Routinen.h"
#include "platform/Desktop.h"
#include "platform/Komponente.h"
#include "program/Programmstart.h"
#include "support/Feste_Uhr.h"
#include "support/Skript_Dialoge.h"
#include "support/Testordner.h"
#include "support/Testpfade.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace {

// Writes real files; fails at one number with the given status, and runs a
// hook before each write.
class Skript_Schreiber final : public Wipe_Schreiber {
public:
    // The writer installs itself on construction and is taken out again on destruction, so no run
    // can call it after its test has ended.
    Skript_Schreiber() { Wipe_Schreiber_setzen(this); }
    ~Skript_Schreiber() override { Wipe_Schreiber_setzen(nullptr); }

    // Calls are counted from 1, so 0 means that no write fails.
    int fehler_bei = 0;
    Wipe_Schreibergebnis::Status fehler_art = Wipe_Schreibergebnis::Voll;
    // Gets the number of the write about to happen, before its file is created; tests use it to
    // act in the middle of a run.
    std::function<void(int)> vorher;
    int aufrufe = 0;
    // Only the data of the latest write is kept.
    QByteArray daten;

    // The order is count, hook, open, then fail or write. A failing write has already created its
    // file but puts nothing into it, so the run also has an empty file to clean up.
    Wipe_Schreibergebnis schreiben(const QString& pfad, const QByteArray& d) override
    {
        ++aufrufe;
        daten = d;
        if (vorher)
            vorher(aufrufe);
        QFile f(pfad);
        f.open(QIODevice::WriteOnly);
        if (aufrufe == fehler_bei)
            return {fehler_art, QStringLiteral("Keine Berechtigung")};
        f.write(d);
        return {};
    }
};

const QString Ordnername = QStringLiteral("R4_UAG4rFY3sqfVbxUIn");

// Each test gets the real window with a folder name filled in, a target folder queued as the
// answer to the folder choice, and a recording opener in place of the desktop. A click on the
// start button then performs the whole run before it returns.
class WipeTest : public GPG_Umgebung {
protected:
    void SetUp() override
    {
        Fenster_erzeugen();
        w = Form_HD_Saeubern;
        feld("Ed_Ordner_Intermitt")->setText(Ordnername);
        w->show();
        // Bytes gpg cannot compress, so the armour has many lines.
        QByteArray demo;
        quint32 x = 12345;
        for (int i = 0; i < 3000; ++i) {
            // The unsigned product wraps at 2^32, which is well defined, so the same 3000 bytes
            // come out on every machine.
            x = x * 1103515245u + 12345u;
            // The top byte is taken because the low bits of such a generator repeat after a short
            // period and would compress.
            demo.append(char(x >> 24));
        }
        ordner.schreiben("Dt/bt.b", demo);
        // The closing slash is needed, as wipe_ordner() and the tests append names directly.
        ziel = ordner.pfad() + "ziel/";
        QDir().mkdir(ziel);
        dialoge.dateien.push_back(ziel);
        // Paths are noted instead of opening a file manager; true tells the caller that opening
        // worked.
        Desktop_Oeffner_setzen([this](const QString& z) {
            geoeffnet << z;
            return true;
        });
    }
    void TearDown() override
    {
        // The opener captures this fixture, so it has to go before the fixture does.
        Desktop_Oeffner_setzen({});
        w->hide();
    }

    QString wipe_ordner() const { return ziel + Ordnername + "/"; }
    // The window's real controls.
    QPushButton* knopf(const char* name) const { return Komponente<QPushButton>(w, name); }
    QLineEdit* feld(const char* name) const { return Komponente<QLineEdit>(w, name); }
    QLabel* zaehler() const { return Komponente<QLabel>(w, "Lb_zaehler"); }

    // Declared first, it is destroyed last, so the bound of 120 seconds covers the set-up and the
    // clean-up of the other members too. When it runs out, the whole program ends with code 3.
    Wachhund wachhund{120};
    // The kept folder's stamp is made from this time: 15.12.2026 09:05 becomes 261215_0905.
    Feste_Uhr uhr_fest{QDateTime(QDate(2026, 12, 15), QTime(9, 5, 7))};
    Skript_Dialoge dialoge;
    Testordner ordner;
    // Must stay below ordner, whose path it takes when constructed.
    Testpfade pfade{ordner.pfad()};
    Skript_Schreiber schreiber;
    TForm_HD_Saeubern* w = nullptr;
    QString ziel;
    QStringList geoeffnet;
};

} // namespace

// The seed keeps the number of lines but empties the first four and the last three. Of the eight
// lines here only BBBB is left: four line breaks before it, its own and three more behind it. This
// text of 12 characters is repeated 32 times, which makes 384.
TEST(Wipe, SeedHoldsNoArmourLineAndThirtyTwoCopies)
{
    const QString armour =
        "-----BEGIN PGP MESSAGE-----\nComment: x\n\nAAAA\nBBBB\nCCCC\n=abcd\n-----END PGP MESSAGE-----\n";
    const QString saat = Wipe_Saat(armour);
    EXPECT_FALSE(saat.contains("PGP"));
    EXPECT_FALSE(saat.contains("=abcd"));
    EXPECT_EQ(saat, QString("\n\n\n\nBBBB\n\n\n\n").repeated(32));
}

TEST_F(WipeTest, FullDiskAtFile137EndsTheRunAndYesRemovesTheFolder)
{
    // The default status of the writer is Voll, so write 137 reports a full disk, the regular end
    // of a run.
    schreiber.fehler_bei = 137;
    // Yes to the question whether the folder is to be removed.
    dialoge.antworten = {true};
    knopf("Bt_Vorgang_starten")->click();

    EXPECT_EQ(schreiber.aufrufe, 137);
    EXPECT_EQ(zaehler()->text(), "137      Fertig!  :-) ");
    EXPECT_TRUE(dialoge.meldungen().contains("Festplatte voll! :-)")) << dialoge.protokoll.join(" | ").toStdString();
    EXPECT_FALSE(schreiber.daten.contains("PGP MESSAGE"));
    // Base64 turns 3 bytes into 4 characters, so each of the 32 copies is longer than the 3000 raw
    // bytes even without its emptied lines.
    EXPECT_GT(schreiber.daten.size(), 32 * 3000);
    EXPECT_FALSE(QFileInfo::exists(wipe_ordner()));
    EXPECT_EQ(dialoge.meldungen().last(), "Das intermittierend angelegte Verzeichnis sollte nun wieder gelöscht "
                                          "sein.\nDieses Unterprogramm wird nun beendet.");
    EXPECT_FALSE(w->isVisible());
}

TEST_F(WipeTest, NoKeepsTheFolderUnderAStampedNameAndOpensIt)
{
    // No answer is queued, which counts as no.
    schreiber.fehler_bei = 12;
    knopf("Bt_Vorgang_starten")->click();
    const QString behalten = ziel + "A" + Ordnername + "__261215_0905/";
    EXPECT_FALSE(QFileInfo::exists(wipe_ordner()));
    // A file of the run must be found under the new name, so the folder was renamed and not just
    // created again.
    EXPECT_TRUE(QFileInfo::exists(behalten + "Wipe_me_.txt_11"));
    EXPECT_EQ(geoeffnet, QStringList{behalten});
    EXPECT_EQ(feld("ED_Wipe_verzeichnis")->text(), behalten);
    EXPECT_TRUE(feld("Ed_Ordner_Intermitt")->text().isEmpty());
}

// An error other than a full disk is no success: the message carries the text of the writer,
// nothing is asked, the folder is removed, and the start button is free for another try.
TEST_F(WipeTest, OtherWriteErrorIsNoFullDisk)
{
    schreiber.fehler_bei = 5;
    schreiber.fehler_art = Wipe_Schreibergebnis::Fehler;
    knopf("Bt_Vorgang_starten")->click();

    EXPECT_FALSE(dialoge.meldungen().contains("Festplatte voll! :-)"));
    EXPECT_EQ(dialoge.meldungen().filter("Keine Berechtigung").size(), 1)
        << dialoge.protokoll.join(" | ").toStdString();
    EXPECT_TRUE(dialoge.fragen().isEmpty());
    EXPECT_FALSE(zaehler()->text().contains("Fertig"));
    EXPECT_FALSE(QFileInfo::exists(wipe_ordner()));
    EXPECT_TRUE(knopf("Bt_Vorgang_starten")->isEnabled());
}

TEST_F(WipeTest, CancelOpensThenRemovesTheFolderAtTheNextTenth)
{
    // The click falls inside write 25. The run looks for a cancel only at every tenth file, so
    // writes 26 to 30 still take place and the count ends at 30.
    schreiber.vorher = [this](int n) {
        if (n == 25)
            knopf("Bt_Vorgang_abbrechen")->click();
    };
    knopf("Bt_Vorgang_starten")->click();

    EXPECT_EQ(schreiber.aufrufe, 30);
    EXPECT_EQ(zaehler()->text(), "Geschriebene Files: 30   ..... bitte warten Sie!");
    // The folder was handed to the opener while it still existed; the next line shows that it is
    // gone afterwards.
    EXPECT_EQ(geoeffnet, QStringList{wipe_ordner()});
    EXPECT_FALSE(QFileInfo::exists(wipe_ordner()));
    EXPECT_EQ(dialoge.meldungen().last(), "Das intermittierend angelegte Verzeichnis sollte nun wieder gelöscht sein.");
    EXPECT_TRUE(dialoge.fragen().isEmpty());
}

TEST_F(WipeTest, ExistingFolderIsRefusedAndNothingIsWritten)
{
    // The folder is made before the start, so the run has to stop ahead of its first write and
    // leave the folder to its owner.
    QDir().mkdir(wipe_ordner());
    knopf("Bt_Vorgang_starten")->click();
    EXPECT_EQ(schreiber.aufrufe, 0);
    EXPECT_EQ(dialoge.meldungen(), QStringList{"Der Ordner : \n" + wipe_ordner()
                                               + "\nexistiert bereits. Löschen Sie diesen Ordner bitte zunächst diesen "
                                                 "Ordner oder benennen Sie ihn um."});
    EXPECT_EQ(geoeffnet, QStringList{wipe_ordner() + "Wipe_me_.txt"});
}

TEST_F(WipeTest, RemovingTheFolderSparesFilesTheRunDidNotMake)
{
    schreiber.fehler_bei = 4;
    schreiber.vorher = [this](int n) {
        // At the second write the folder is sure to exist. Any readable file would do as the
        // foreign one; its name is what counts.
        if (n == 2)
            QFile::copy(Datei_Demo_DB, wipe_ordner() + "fremd.txt");
    };
    dialoge.antworten = {true};
    knopf("Bt_Vorgang_starten")->click();
    // The answer was yes, yet the foreign file and therefore the folder remain: the run deletes
    // its own files and not the whole tree.
    EXPECT_EQ(QDir(wipe_ordner()).entryList(QDir::Files), QStringList{"fremd.txt"});
}

TEST_F(WipeTest, CancelledFolderChoiceChangesNothing)
{
    // Takes back the folder that SetUp queued, so the choice counts as cancelled.
    dialoge.dateien.clear();
    knopf("Bt_Vorgang_starten")->click();
    EXPECT_EQ(schreiber.aufrufe, 0);
    EXPECT_TRUE(knopf("Bt_Vorgang_starten")->isEnabled());
    EXPECT_FALSE(knopf("Bt_Vorgang_abbrechen")->isEnabled());
    // Without NoDotAndDotDot the entries . and .. would be listed and the list would never be
    // empty.
    EXPECT_EQ(QDir(ziel).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
}
