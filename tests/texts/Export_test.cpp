// Exporting texts to files, the text copy, and reading an export back in.
#include "Wortdatenbank_Fixture.h"
#include "datastore/Angezeigter_Text.h"
#include "platform/Desktop.h"
#include "platform/Komponente.h"
#include "support/Schreibgrenze.h"
#include "texts/Schlagworte.h"
#include "texts/Textexport_Operationen.h"
#include "texts/logik/Dateipruefung.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <dlfcn.h>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

// Every sync of this test program passes here on its way to the C library,
// so a test can count the syncs of files in a folder and of whole file systems,
// or let the syncs of files in a folder fail as on a full disk.
namespace {

struct Syncs {
    QString ordner; // counted while not empty
    int dateien = 0;
    int dateisysteme = 0;
    int fehler = 0; // when set, a sync of a file in the folder fails with this error number
} syncs;

// 0, or the error number the sync fails with.
int datei_sync(int fd)
{
    if (syncs.ordner.isEmpty())
        return 0;
    char pfad[4096];
    const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), pfad, sizeof pfad - 1);
    if (n <= 0 || !QString::fromLocal8Bit(pfad, int(n)).startsWith(syncs.ordner))
        return 0;
    ++syncs.dateien;
    return syncs.fehler;
}

template <typename F>
F echt(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int fd)
{
    if (const int fehler = datei_sync(fd)) {
        errno = fehler;
        return -1;
    }
    return echt<int (*)(int)>("fsync")(fd);
}

extern "C" int fdatasync(int fd)
{
    if (const int fehler = datei_sync(fd)) {
        errno = fehler;
        return -1;
    }
    return echt<int (*)(int)>("fdatasync")(fd);
}

extern "C" int syncfs(int fd) noexcept
{
    if (!syncs.ordner.isEmpty())
        ++syncs.dateisysteme;
    return echt<int (*)(int)>("syncfs")(fd);
}

class Export : public WortdatenbankTest {
protected:
    void SetUp() override
    {
        WortdatenbankTest::SetUp();
        Form_DB_Init->ZConn1->ExecuteDirect(
            "INSERT INTO tRubrik (rID, rRubrik) VALUES (20, 'Garten'), (21, 'Haus');"
            "INSERT INTO tSchlagw (rID, rSchlagw) VALUES (20, 'Beet'), (21, 'Apfel');"
            "UPDATE tText SET rFKRubrik = 20 WHERE rID = 2; UPDATE tText SET rFKRubrik = 21 WHERE rID = 3;"
            "DELETE FROM tC; INSERT INTO tC (rFKText, rFKSchlagw) VALUES (2, 20), (2, 21), (3, 1), (4, 21);");
        Alle_Texte_laden();
        Desktop_Oeffner_setzen([this](const QString& ziel) {
            geoeffnet << ziel;
            return true;
        });
    }
    void TearDown() override
    {
        Desktop_Oeffner_setzen({});
        WortdatenbankTest::TearDown();
    }

    // Lists the texts 2, 3 and 4 (a selection) and shows text 3.
    void drei_auflisten()
    {
        Abfrage* q = Form_DB_Init->QText;
        q->Close();
        q->setSQL("SELECT * FROM tText WHERE rID IN (2, 3, 4) ORDER BY rTitel");
        q->Open();
        zeige("3");
    }

    static QString lesen(const QString& pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QStringList geoeffnet;
};

TEST_F(Export, ListedTextsGetOneFileEachWithTheirOwnCategoryAndKeywords)
{
    drei_auflisten();
    dialoge.antworten = {true};
    Auswahl_exportieren();

    EXPECT_EQ(dateien(Pfad_Druck),
              QStringList({"260304_0506_Alpha_.txt", "260304_0506_Beta_.txt", "260304_0506_Gamma_.txt"}));
    const QString alpha = lesen(Pfad_Druck + "260304_0506_Alpha_.txt");
    EXPECT_TRUE(alpha.contains("Rubrik      :  Garten\n<<<  Zugeordnete Schlagwörter:\n Apfel , Beet ,\n\n"))
        << qPrintable(alpha);
    EXPECT_TRUE(alpha.contains("gedruckt      am :  04.03.2026   05:06:07\n"));
    // Beta carries the default keyword: no keyword block.
    EXPECT_TRUE(lesen(Pfad_Druck + "260304_0506_Beta_.txt").contains("Rubrik      :  Haus\n\n\n<<<<<<<<<<\n"))
        << qPrintable(lesen(Pfad_Druck + "260304_0506_Beta_.txt"));
    EXPECT_TRUE(lesen(Pfad_Druck + "260304_0506_Gamma_.txt").contains(" Apfel ,\n"));

    EXPECT_EQ(dialoge.fragen().size(), 1);
    EXPECT_TRUE(dialoge.fragen().value(0).startsWith(" Ihr(e) Text(e) wurde(n) im folgenden Verzeichnis gesichert:"));
    EXPECT_EQ(geoeffnet, QStringList{Pfad_Druck});
    // The shown text stays current in the list.
    EXPECT_EQ(Form_DB_Init->QText->AsString("rID"), "3");
    EXPECT_EQ(Aktuelle_Text_ID, "3");
}

TEST_F(Export, AllTextsAreExportedOnlyAfterAsking)
{
    Alle_Texte_laden();
    zeige("2");
    Auswahl_exportieren();
    EXPECT_TRUE(dateien(Pfad_Druck).isEmpty());
    ASSERT_EQ(dialoge.fragen().size(), 1);
    EXPECT_TRUE(dialoge.fragen()[0].startsWith("Aktuell sind ALLE(!) Texte der gesamten Datenbank aufgelistet!"));

    dialoge.antworten = {true, false};
    Auswahl_exportieren();
    EXPECT_EQ(dateien(Pfad_Druck).size(), 4);
    EXPECT_TRUE(geoeffnet.isEmpty());
}

TEST_F(Export, TextsMarkedForEncryptionAreOnlyExportedAfterAsking)
{
    Form_DB_Init->ZConn1->ExecuteDirect("UPDATE tText SET rText = 'geheim #!!#' WHERE rID = 4");
    Alle_Texte_laden();
    drei_auflisten();
    dialoge.antworten = {false};
    Auswahl_exportieren();
    EXPECT_EQ(dateien(Pfad_Druck), QStringList({"260304_0506_Alpha_.txt", "260304_0506_Beta_.txt"}));
    EXPECT_TRUE(
        dialoge.fragen().value(0).startsWith("Unter den aufgelisteten Texten ist 1 mit der Zeichenfolge  #!!#"));

    zeige("4");
    dialoge.antworten = {false};
    Aktuellen_Text_exportieren(Exportquelle::Gespeicherte_Zeile);
    EXPECT_EQ(dateien(Pfad_Druck).size(), 2);
    dialoge.antworten = {true, false};
    Aktuellen_Text_exportieren(Exportquelle::Gespeicherte_Zeile);
    EXPECT_EQ(dateien(Pfad_Druck).size(), 3);

    const int texte = wert("SELECT count(*) FROM tText").toInt();
    dialoge.antworten = {false};
    Text_duplizieren();
    EXPECT_EQ(wert("SELECT count(*) FROM tText").toInt(), texte);
    EXPECT_TRUE(dateien(Pfad_Sicherung).isEmpty());
}

TEST_F(Export, ExportedTextIsReadBackAsAnExport)
{
    zeige("2");
    Komponente<QPlainTextEdit>(F_Text, "NMemoText")->setPlainText("Erster Text, noch nicht gespeichert\n\n");
    Aktuellen_Text_exportieren(Exportquelle::Textfenster);
    ASSERT_EQ(dateien(Pfad_Druck), QStringList{"260304_0506_Alpha_.txt"});
    const Funktions_Rueck_globl0 r =
        Datei_analysieren(Pfad_Druck + "260304_0506_Alpha_.txt", "260304_0507", false, "1Key_001");
    EXPECT_EQ(r.Dateiart, Art_Export);
    EXPECT_EQ(r.Titel, "0_Alpha__260304_0507");
    EXPECT_TRUE(r.Text.startsWith("Erster Text, noch nicht gespeichert\n\n<<<")) << qPrintable(r.Text);
}

TEST_F(Export, CopyOfTheShownText)
{
    Form_DB_Init->ZConn1->ExecuteDirect("UPDATE tText SET rFKRubrik = 21 WHERE rID = 2");
    Alle_Texte_laden();
    zeige("2");
    Komponente<QPlainTextEdit>(F_Text, "NMemoHinweis")->setPlainText("h1 neu");
    syncs = {Pfad_Sicherung, 0, 0};
    Text_duplizieren();
    const Syncs gezaehlt = syncs;
    syncs = {};
    // The file half of the copy is a backup: synced before its rename.
    EXPECT_EQ(gezaehlt.dateien, 1);

    const QString kopie = wert("SELECT rID FROM tText WHERE rTitel = '{_Alpha_20260304_050607'");
    ASSERT_FALSE(kopie.isEmpty());
    EXPECT_EQ(spalte("rText || '|' || rHinweis || '|' || rFKRubrik || '|' || ifnull(MC, '')", kopie),
              "Erster Text|h1 neu|21|");
    EXPECT_EQ(spalte("rHinweis", "2"), "h1 neu"); // the shown text was stored first
    EXPECT_EQ(wert("SELECT group_concat(rFKSchlagw) FROM tC WHERE rFKText = " + kopie), "1");
    EXPECT_EQ(dateien(Pfad_Sicherung), QStringList{"260304_0506_Alpha_.txt"});
    EXPECT_TRUE(lesen(Pfad_Sicherung + "260304_0506_Alpha_.txt").contains("Rubrik      :  Haus\n\n\nText erstellt"));
    EXPECT_TRUE(dialoge.meldungen().value(0).endsWith(Pfad_Sicherung));
    EXPECT_EQ(Aktuelle_Text_ID, "2");
    EXPECT_EQ(Komponente<QLineEdit>(F_Text, "NEditTitel")->text(), "Alpha");
}

// The copy button before any backup made the backup folder: the copy makes
// it, confirms, and the copied text is shown again.
TEST_F(Export, CopyButtonMakesTheMissingBackupFolderAndShowsTheCopiedTextAgain)
{
    ASSERT_TRUE(QDir(Pfad_Sicherung).removeRecursively());
    zeige("2");
    QTest::mouseClick(Komponente<QPushButton>(F_Text, "Sich__Kopie"), Qt::LeftButton);

    ASSERT_EQ(dialoge.meldungen().size(), 1) << dialoge.protokoll.join(" | ").toStdString();
    EXPECT_TRUE(dialoge.meldungen()[0].startsWith("Der aktuell aufgerufene Text wurde in der Datenbank"));
    EXPECT_EQ(dateien(Pfad_Sicherung), QStringList{"260304_0506_Alpha_.txt"});
    EXPECT_FALSE(wert("SELECT rID FROM tText WHERE rTitel = '{_Alpha_20260304_050607'").isEmpty());
    EXPECT_EQ(Aktuelle_Text_ID, "2");
    EXPECT_EQ(Komponente<QLineEdit>(F_Text, "NEditTitel")->text(), "Alpha");
}

// A copy whose file cannot be written (a file stands where the backup folder
// belongs, the disk is full) stays in the database: it is what was asked for.
// One error box says so and names the file and why, in German; the copy is
// shown and no part of its file is left.
TEST_F(Export, CopyWhoseFileCannotBeWrittenStaysInTheDatabaseAndIsShown)
{
    const struct {
        const char* was;
        std::function<void()> verderben;
        QString grund;
    } faelle[] = {
        {"disk full", [] { syncs = {.ordner = Pfad_Sicherung, .fehler = ENOSPC}; }, "Der Datenträger ist voll."},
        {"backup folder is a file",
         [] {
             ASSERT_TRUE(QDir(Pfad_Sicherung).removeRecursively());
             QFile versperrt(QDir::cleanPath(Pfad_Sicherung));
             ASSERT_TRUE(versperrt.open(QIODevice::WriteOnly));
         },
         "Ein Teil des Pfads ist kein Ordner, sondern eine Datei."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        uhr_fest.zeit = uhr_fest.zeit.addSecs(60); // a copy title of its own
        const QString titel = "{_Alpha_" + uhr_fest.zeit.toString("yyyyMMdd_hhmmss");
        const QString datei = Pfad_Sicherung + uhr_fest.zeit.toString("yyMMdd_hhmm") + "_Alpha_.txt";
        const int texte = wert("SELECT count(*) FROM tText").toInt();
        zeige("2");
        dialoge.protokoll.clear();
        f.verderben();
        QTest::mouseClick(Komponente<QPushButton>(F_Text, "Sich__Kopie"), Qt::LeftButton);
        syncs = {};

        ASSERT_EQ(dialoge.protokoll.size(), 1) << dialoge.protokoll.join(" | ").toStdString();
        const QString meldung = dialoge.fehler().value(0);
        EXPECT_TRUE(meldung.startsWith("Der aktuell aufgerufene Text wurde in der Datenbank, versehen mit einem "
                                       "Zeitstempel, gesichert.\n"))
            << meldung.toStdString();
        EXPECT_TRUE(meldung.contains("\n\n" + datei + "\n\nkonnte nicht geschrieben werden. " + f.grund + "\n\n"))
            << meldung.toStdString();
        const QString kopie = wert("SELECT rID FROM tText WHERE rTitel = '" + titel + "'");
        ASSERT_FALSE(kopie.isEmpty());
        EXPECT_EQ(wert("SELECT count(*) FROM tText").toInt(), texte + 1);
        EXPECT_EQ(spalte("rText", kopie), "Erster Text");
        EXPECT_EQ(wert("SELECT group_concat(rFKSchlagw) FROM tC WHERE rFKText = " + kopie), "1");
        EXPECT_EQ(Aktuelle_Text_ID, kopie);
        EXPECT_EQ(Komponente<QLineEdit>(F_Text, "NEditTitel")->text(), titel);
        EXPECT_TRUE(QDir(Pfad_Sicherung).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
}

TEST_F(Export, StoredCarriageReturnsEndNoLineOfTheFile)
{
    Form_DB_Init->ZConn1->ExecuteDirect("UPDATE tText SET rText = 'Zeile 1' || char(13, 10) || 'Zeile 2' || "
                                        "char(13) || 'Zeile 3' || char(13, 10), rHinweis = 'H1' || char(13, 10) || "
                                        "'H2' WHERE rID IN (2, 3)");
    Alle_Texte_laden();
    zeige("2");
    dialoge.antworten = {false};
    Aktuellen_Text_exportieren(Exportquelle::Gespeicherte_Zeile);
    drei_auflisten();
    dialoge.antworten = {false};
    Auswahl_exportieren();

    const QStringList namen = dateien(Pfad_Druck);
    ASSERT_EQ(namen.size(), 4) << qPrintable(namen.join(' '));
    for (const QString& name : namen) {
        SCOPED_TRACE(qPrintable(name));
        const QString inhalt = lesen(Pfad_Druck + name);
        EXPECT_FALSE(inhalt.contains('\r'));
        if (!name.contains("Gamma")) {
            EXPECT_TRUE(inhalt.contains("\n\nZeile 1\nZeile 2\nZeile 3\n\n<<<")) << qPrintable(inhalt);
            EXPECT_TRUE(inhalt.contains("\n\nH1\nH2\n\n<<<  Zugeordnete Rubrik")) << qPrintable(inhalt);
        }
    }
}

// A write that stops short (as on a full disk) is reported once, with its
// reason, and leaves no file; the export of the shown text and that of the
// listed texts alike.
TEST_F(Export, AFailedWriteNamesItsReasonOnceAndLeavesNoFile)
{
    for (const char* eintrag : {"Mn_akt_sel_Txt_abspeichern1", "Mn_Alle_sel_abspeichern1"}) {
        SCOPED_TRACE(eintrag);
        drei_auflisten();
        dialoge.protokoll.clear();
        {
            Schreibgrenze grenze(16);
            ASSERT_TRUE(grenze.gesetzt);
            Komponente<QAction>(FGrd, eintrag)->trigger();
        }
        ASSERT_EQ(dialoge.protokoll.size(), 1) << dialoge.protokoll.join(" | ").toStdString();
        EXPECT_EQ(dialoge.fehler().size(), 1);
        EXPECT_TRUE(dialoge.fehler().value(0).contains("Die Datei konnte nicht geschrieben werden:\n" + Pfad_Druck))
            << dialoge.fehler().value(0).toStdString();
        EXPECT_TRUE(dialoge.fehler().value(0).endsWith("\nDer Datenträger ist voll."))
            << dialoge.fehler().value(0).toStdString();
        EXPECT_TRUE(QDir(Pfad_Druck).entryList(QDir::Files | QDir::Hidden).isEmpty());
        // Nothing of the export is left showing.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(Arbeitsanzeige_Fenster(), nullptr);
    }
    dialoge.antworten = {false};
    Aktuellen_Text_exportieren(Exportquelle::Gespeicherte_Zeile);
    EXPECT_EQ(dateien(Pfad_Druck), QStringList{"260304_0506_Beta_.txt"});
}

// The listed texts are written without syncing the disk (copies to print,
// whose texts the database holds), under the busy cursor and a progress window.
TEST_F(Export, AListIsExportedWithoutASyncUnderAProgressWindow)
{
    drei_auflisten();
    uhr_fest.takt = 100; // the progress window appears at once
    struct {
        bool sichtbar = false;
        int maximum = 0;
        QString text;
    } gesehen;
    // The window is put on the screen with one pass of the event loop, where this fires.
    QTimer::singleShot(0, [&] {
        if (QWidget* anzeige = Arbeitsanzeige_Fenster()) {
            gesehen.sichtbar = anzeige->isVisible();
            gesehen.maximum = Komponente<QProgressBar>(anzeige, "Pb_Fortschritt")->maximum();
            gesehen.text = Komponente<QLabel>(anzeige, "Lb_Arbeit")->text();
        }
    });
    syncs = {Pfad_Druck, 0, 0};
    cursor.leeren();
    dialoge.antworten = {false};
    Auswahl_exportieren();
    const Syncs gezaehlt = syncs;
    syncs = {};

    EXPECT_EQ(dateien(Pfad_Druck).size(), 3);
    EXPECT_EQ(gezaehlt.dateien, 0);
    EXPECT_EQ(gezaehlt.dateisysteme, 0);
    EXPECT_TRUE(gesehen.sichtbar);
    EXPECT_EQ(gesehen.maximum, 1000);
    EXPECT_EQ(gesehen.text, "Die Texte werden exportiert ...");
    EXPECT_TRUE(cursor.beschaeftigt_bei("temp.tExport_ID"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Arbeitsanzeige_Fenster(), nullptr);
}
