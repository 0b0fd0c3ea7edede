// Listing a folder's files and importing them as texts.
#include "Wortdatenbank_Fixture.h"
#include "datastore/Angezeigter_Text.h"
#include "platform/Komponente.h"
#include "texts/Form_Import.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Drives the import window through its real controls: files are made below a source folder, listed
// into the table w_pfad by the folder button, and imported into tText by the import buttons. The
// file dialogs and questions are answered from scripted queues, so a test fills the answers before
// it clicks and reads the logged messages afterwards. The checks then compare table rows,
// counters, button states and message texts. The list lives in the words database and the texts in
// the main one, hence the two query helpers wort_wert and wert.
class Import : public WortdatenbankTest {
protected:
    void SetUp() override
    {
        WortdatenbankTest::SetUp();
        fenster = Form_Import;
        // The window is a global object, so the boxes and the key word get fixed values here and
        // nothing set by an earlier test counts.
        box("CheckBox_mit_Unterordner")->setChecked(false);
        box("CheckBox_nur_Textdateien")->setChecked(false);
        feld("Ed_Kennung")->setText("1Key_001");
        // The path ends in a slash because names are appended to it directly, as in quelle +
        // "unter/c.txt".
        quelle = ordner.datei("quelle/");
        // One mkpath makes both the source folder and its sub-folder.
        QDir().mkpath(quelle + "unter");
    }

    // Writes the bytes as they are and returns the full path. QFile creates no folders, so a name
    // with a folder part, such as unter/c.txt, needs that folder beforehand. The file is closed
    // when f goes out of scope.
    QString datei(const QString& name, const QByteArray& inhalt)
    {
        QFile f(quelle + name);
        f.open(QIODevice::WriteOnly);
        f.write(inhalt);
        return quelle + name;
    }

    // Gives the listed names sorted by name. group_concat yields NULL for an empty table; ifnull
    // turns that into an empty string, and SkipEmptyParts turns the string into an empty list.
    // Names with a comma would be split in two, so the tests use none.
    QStringList gelistet()
    {
        return wort_wert("SELECT ifnull(group_concat(rw_FileName, ','), '') FROM (SELECT rw_FileName FROM w_pfad "
                         "ORDER BY rw_FileName)")
            .split(',', Qt::SkipEmptyParts);
    }

    // Tests compare this count before and after an import, because the database holds texts from
    // the start.
    int texte() { return wert("SELECT count(*) FROM tText").toInt(); }

    // The window's real controls.
    QPushButton* knopf(const char* name) const { return Komponente<QPushButton>(fenster, name); }
    QCheckBox* box(const char* name) const { return Komponente<QCheckBox>(fenster, name); }
    QLineEdit* feld(const char* name) const { return Komponente<QLineEdit>(fenster, name); }
    QLabel* zahl(const char* name) const { return Komponente<QLabel>(fenster, name); }
    // Lists a folder through the folder button and its dialog.
    void auflisten(const QString& pfad)
    {
        // The path is the scripted answer of the folder dialog, so it has to be set before the
        // click that opens the dialog.
        dialoge.dateien = {pfad};
        knopf("Bt_Importverzeichnis_waehlen")->click();
    }
    // Empties the list and lists the folder anew with the mouse, with or without sub-folders.
    void neu_auflisten(const QString& pfad, bool unterordner)
    {
        // Listing adds to what is already there, so the old rows must go first for a result that
        // shows this listing alone.
        knopf("BT_Datei_Liste_leeren")->click();
        box("CheckBox_mit_Unterordner")->setChecked(unterordner);
        // Ticking the sub-folder box logs a message of its own. Clearing the log after it leaves
        // just the messages of the listing.
        dialoge.protokoll.clear();
        dialoge.dateien = {pfad};
        QTest::mouseClick(knopf("Bt_Importverzeichnis_waehlen"), Qt::LeftButton);
    }

    TForm_Import* fenster = nullptr;
    QString quelle;
};

TEST_F(Import, FolderListsRegularFilesOnlyAndEachPathOnce)
{
    datei("a.txt", "A");
    datei(".versteckt", "V");
    datei("unter/c.txt", "C");
    // A named pipe is no regular file, and opening one for reading can block until somebody writes
    // to it; it must stay out of the list.
    ASSERT_EQ(mkfifo((quelle + "rohr").toLocal8Bit().constData(), 0600), 0);
    // A link is judged by what it leads to, so the link to the pipe is left out as well.
    ASSERT_TRUE(QFile::link(quelle + "rohr", quelle + "zum_rohr"));
    // A link to a file is listed like the file.
    ASSERT_TRUE(QFile::link(quelle + "a.txt", quelle + "verweis.txt"));

    {
        // Records the cursor shape at the statements of the words database. The block ends the
        // observation before the later listings run.
        const Cursor_Beobachter beobachter(Form_DB_Init->ZWords->handle());
        auflisten(quelle);
        // The folder is listed under the busy cursor, which is gone afterwards.
        EXPECT_EQ(beobachter.bei("INSERT INTO w_Pfad"), (QList<int>{Qt::WaitCursor, Qt::WaitCursor, Qt::WaitCursor}));
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Hidden files count. The pipe and its link are missing, and so is c.txt, because sub-folders
    // are not asked for yet.
    EXPECT_EQ(gelistet(), QStringList({".versteckt", "a.txt", "verweis.txt"}));
    // The stored path is that of the link itself, not the path of a.txt behind it.
    EXPECT_EQ(wort_wert("SELECT rw_FilePfad FROM w_pfad WHERE rw_FileName = 'verweis.txt'"), quelle + "verweis.txt");
    EXPECT_EQ(zahl("Lb_ImpExp_Zahl")->text(), "3");
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
    EXPECT_TRUE(knopf("Bt_Alle_Files_in_DB_einlesen")->isEnabled());
    EXPECT_TRUE(knopf("Bt_Importverzeichnis_waehlen")->isEnabled());

    dialoge.antworten = {};
    // The warning is a plain message, not a question: with no scripted answer the box still stays
    // ticked, as the listing of c.txt below shows.
    box("CheckBox_mit_Unterordner")->setChecked(true);
    EXPECT_EQ(dialoge.meldungen().value(0), QStringLiteral("Sicher? Das können evtl. sehr, sehr viele Dateien sein!"));
    // The list is not emptied before this second run. The three paths already in it are not
    // entered twice; c.txt is the one new row.
    auflisten(quelle);
    EXPECT_EQ(gelistet(), QStringList({".versteckt", "a.txt", "c.txt", "verweis.txt"}));
    EXPECT_EQ(wort_wert("SELECT rw_FilePfad FROM w_pfad WHERE rw_FileName = 'c.txt'"), quelle + "unter/c.txt");

    // The scripted path was used up by the listing before, so the dialog has nothing to return.
    knopf("Bt_Importverzeichnis_waehlen")->click(); // cancelled
    EXPECT_EQ(dialoge.meldungen().last(), "Eingabe abgebrochen...");
    knopf("BT_Datei_Liste_leeren")->click();
    EXPECT_TRUE(gelistet().isEmpty());
    // The import button follows the list: enabled once something is listed, disabled when the list
    // is empty.
    EXPECT_FALSE(knopf("Bt_Alle_Files_in_DB_einlesen")->isEnabled());
}

// Of 122 listed entries 120 become texts: the empty file and the folder entry do not. The run asks
// once before it starts and again after 50 and after 100 files.
TEST_F(Import, AllFilesAreImportedWithQuestionsAfter50And100Files)
{
    // The number is padded to three digits, so 7 gives t007.txt, the name looked up in a title
    // further down.
    for (int i = 0; i < 120; ++i)
        datei(QString("t%1.txt").arg(i, 3, 10, QChar('0')), "Text " + QByteArray::number(i));
    // An empty file is listed but makes no text, and it is not reported as unreadable either.
    datei("leer.txt", "");
    // The listing leaves folders out, so this one gets into the list through the direct insert
    // below.
    QDir().mkdir(quelle + "ordner.txt");
    auflisten(quelle);
    // A path that cannot be read (here a folder) is skipped and counted.
    Form_DB_Init->ZWords->ExecuteDirect("INSERT INTO w_pfad (rw_FileName, rw_FilePfad) VALUES ('ordner.txt', '" + quelle
                                        + "ordner.txt')");
    // Listing another folder adds no file here but brings the window up to date with the row
    // inserted by hand: 120 + leer.txt + ordner.txt = 122.
    auflisten(ordner.datei("leer/"));
    ASSERT_EQ(zahl("Lb_ImpExp_Zahl")->text(), "122");

    const int vorher = texte();
    bool gesperrt = false;
    QList<int> fortschritt;
    // Called when a dialog is logged, that is, in the middle of the import. This is how the test
    // sees the locked buttons and the progress bar, which are back to normal once the click
    // returns.
    dialoge.bei_eintrag = [&](const QString& e) {
        if (!e.contains("fortfahren"))
            return;
        gesperrt = !knopf("Bt_Alle_Files_in_DB_einlesen")->isEnabled() && !knopf("Bt_sel_Import")->isEnabled();
        // The progress window exists only during the run, so it is looked up at each question; -1
        // records that it was missing or hidden.
        QWidget* anzeige = Arbeitsanzeige_Fenster();
        fortschritt << (anzeige && anzeige->isVisible() ? Komponente<QProgressBar>(anzeige, "Pb_Fortschritt")->value()
                                                        : -1);
    };
    uhr_fest.takt = 100; // the progress window appears at once
    // One Yes for the warning about many files, one after 50 files and one after 100.
    dialoge.antworten = {true, true, true};
    // Drops the statements recorded so far, so that the cursor check below sees the inserts of
    // this import.
    cursor.leeren();
    knopf("Bt_Alle_Files_in_DB_einlesen")->click();
    // A bar of the files read (of 1000 parts) and the busy cursor, both gone afterwards.
    EXPECT_EQ(fortschritt, (QList<int>{49 * 1000 / 122, 99 * 1000 / 122}));
    // At the two questions the bar stood at 49 and 99 of 122 files, in whole numbers 49000 / 122 =
    // 401 and 99000 / 122 = 811.
    EXPECT_TRUE(cursor.beschaeftigt_bei("INSERT INTO tText"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Arbeitsanzeige_Fenster(), nullptr);
    EXPECT_EQ(texte() - vorher, 120);
    EXPECT_EQ(dialoge.fragen(),
              QStringList({QStringLiteral("Es sind 122 Dateien für den Eintrag in die Datenbank vorgesehen.\r\nDies "
                                          "sind recht viele! Sind Sie sicher?"),
                           QStringLiteral("Möchten Sie fortfahren?"), QStringLiteral("Möchten Sie fortfahren?")}));
    // The one skipped entry is the folder, whose contents cannot be read as a file.
    EXPECT_EQ(dialoge.meldungen(),
              QStringList{QStringLiteral("1 Datei(en) konnte(n) nicht gelesen werden und wurde(n) übersprungen.")});
    EXPECT_TRUE(gesperrt);
    EXPECT_TRUE(knopf("Bt_Alle_Files_in_DB_einlesen")->isEnabled());
    // The first counter holds the entries gone through, the second the texts made from them; the
    // difference of 2 is the empty file and the folder.
    EXPECT_EQ(zahl("Lb_ImpExp_zaehlen")->text(), "122");
    EXPECT_EQ(zahl("Lb_ImpExp_zaehlen2")->text(), "120");
    // Every new text carries the default keyword, the key word and the stamp.
    EXPECT_EQ(wert("SELECT count(*) FROM tText JOIN tC ON tC.rFKText = tText.rID AND tC.rFKSchlagw = 1 "
                   "WHERE rTitel LIKE '0_t%'"),
              "120");
    // The title is built as 0_, the file name, two underscores and the stamp of the fixed clock.
    // The file held "Text 7" without a line end, so the newline comes from the import.
    EXPECT_EQ(wert("SELECT rText FROM tText WHERE rTitel = '0_t007.txt__260304_0506'"), "Text 7\n");
    EXPECT_EQ(wert("SELECT count(*) FROM tText WHERE rHinweis LIKE '%Keywort: **->  1Key_001  <-**%'"), "120");
    // Newest first.
    EXPECT_EQ(Form_DB_Init->QText->RecordCount(), texte());
}

TEST_F(Import, NoAfter50FilesKeepsThe50Texts)
{
    for (int i = 0; i < 120; ++i)
        datei(QString("t%1.txt").arg(i, 3, 10, QChar('0')), "Text");
    auflisten(quelle);
    const int vorher = texte();
    // Yes to the warning about many files, then No to the first question whether to go on.
    dialoge.antworten = {true, false};
    knopf("Bt_Alle_Files_in_DB_einlesen")->click();
    // Stopping does not undo anything: the 50 texts written before the question stay.
    EXPECT_EQ(texte() - vorher, 50);
    // The question after 100 files is never reached.
    EXPECT_EQ(dialoge.fragen().size(), 2);
}

TEST_F(Import, OneFileIsImportedAndShown)
{
    datei("notiz.txt", "Inhalt der Notiz");
    // 300 control bytes under a picture's name stand for a file that is no text.
    datei("bild.png", QByteArray(300, '\x01'));
    auflisten(quelle);
    // Ticked after the listing, so bild.png is in the list and it is the import that has to turn
    // it away.
    box("CheckBox_nur_Textdateien")->setChecked(true);
    // The single import takes the current row of the list, so moving the row chooses the file.
    ASSERT_TRUE(Form_DB_Init->QWords_File->Locate("rw_FileName", "bild.png"));
    const int vorher = texte();
    knopf("Bt_Nur_ein_File_in_DB_einlesen")->click();
    EXPECT_EQ(texte(), vorher);

    ASSERT_TRUE(Form_DB_Init->QWords_File->Locate("rw_FileName", "notiz.txt"));
    // The path field is tied to the list and follows its current row.
    EXPECT_EQ(feld("DBEd_Pfad")->text(), quelle + "notiz.txt");
    knopf("Bt_Nur_ein_File_in_DB_einlesen")->click();
    EXPECT_EQ(texte(), vorher + 1);
    EXPECT_EQ(Komponente<QLineEdit>(F_Text, "NEditTitel")->text(), "0_notiz.txt__260304_0506");
    // The new text has the highest rID, and the import makes it the shown text.
    EXPECT_EQ(Aktuelle_Text_ID, wert("SELECT max(rID) FROM tText"));
}

TEST_F(Import, ARunIsListedAgainByItsKeyWord)
{
    Form_DB_Init->ZConn1->ExecuteDirect("UPDATE tText SET rHinweis = 'Keywort: Äpfel_1' WHERE rID = 3;"
                                        "UPDATE tText SET rHinweis = 'keywort: KEN' WHERE rID = 4");
    // KEYWORT occurs in both notes, whatever the letter case, so it finds 2; Äpfel_1 occurs in
    // text 3 alone. Ke is contained in both notes too, yet this short key starts no search: 0
    // stands for an untouched list, not for an empty result.
    const struct {
        const char* kennwort;
        int treffer; // 0: the list stays as it was
    } faelle[] = {{"Äpfel_1", 1}, {"KEYWORT", 2}, {"Ke", 0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.kennwort);
        // Each case starts from the full list; otherwise a list narrowed by the case before could
        // pass for the new result.
        Alle_Texte_laden();
        feld("Ed_Kennung")->setText(QString::fromUtf8(f.kennwort));
        knopf("Bt_sel_Import")->click();
        EXPECT_EQ(Form_DB_Init->QText->RecordCount(), f.treffer == 0 ? texte() : f.treffer);
    }
}

TEST_F(Import, ChoosingAFile)
{
    dialoge.dateien = {"/daten/notiz.txt"};
    EXPECT_EQ(Datei_waehlen(), "/daten/notiz.txt");
    // The one scripted path is used up, so this call counts as cancelled: it returns an empty
    // string and logs the message.
    EXPECT_EQ(Datei_waehlen(), "");
    EXPECT_EQ(dialoge.meldungen(), QStringList{"Eingabe abgebrochen!"});
}

// Names that are no valid UTF-8 cannot be listed; the listing says how many files it left out.
TEST_F(Import, FilesWhoseNamesAreNoUtf8AreCountedInAMessage)
{
    datei("gut.txt", "G");
    // The bad names are built as raw bytes and handled with system calls, because a QString cannot
    // carry bytes that are no valid UTF-8.
    const QByteArray q = QFile::encodeName(quelle);
    // The bytes ff and fe occur in no valid UTF-8. A hex escape takes in all hex digits that
    // follow, so it has to be followed by a character such as a dot or slash. The second path has
    // a good file name in a badly named folder.
    const QList<QByteArray> schlecht = {q + "schlecht\xff.txt", q + "ordner\xfe/innen.txt", q + "unter/auch\xfe.txt"};
    ASSERT_EQ(::mkdir((q + "ordner\xfe").constData(), 0700), 0);
    for (const QByteArray& pfad : schlecht) {
        const int fd = ::open(pfad.constData(), O_CREAT | O_WRONLY, 0600);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }

    struct Fall {
        bool unterordner;
        QStringList gelistet;
        QString meldung;
    };
    // Without sub-folders just the file directly in the source folder is left out. With them it is
    // 3: that file, the one inside the bad folder and the one in unter. The bad folder itself is
    // not counted.
    for (const Fall& f : {Fall{false, {"gut.txt"}, "1 Datei(en) wurde(n) nicht aufgelistet"},
                          Fall{true, {"gut.txt"}, "3 Datei(en) wurde(n) nicht aufgelistet"}}) {
        SCOPED_TRACE(f.unterordner);
        neu_auflisten(quelle, f.unterordner);
        EXPECT_EQ(gelistet(), f.gelistet);
        // Stops here if there is no message, since the next line reads the first one.
        ASSERT_EQ(dialoge.meldungen().size(), 1);
        EXPECT_TRUE(dialoge.meldungen()[0].startsWith(f.meldung)) << qPrintable(dialoge.meldungen()[0]);
    }

    // The files go first, because rmdir removes only an empty folder.
    for (const QByteArray& pfad : schlecht)
        ::unlink(pfad.constData());
    ::rmdir((q + "ordner\xfe").constData());
    dialoge.protokoll.clear();
    dialoge.dateien = {quelle};
    // The sub-folder box is still ticked from the last case, so the whole tree is searched again
    // and now gives no message.
    QTest::mouseClick(knopf("Bt_Importverzeichnis_waehlen"), Qt::LeftButton);
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
}

// A link to a file is listed like the file, under its own name and path, and
// imports as the file. A link that leads nowhere (no target, a loop of links)
// is named in the message as a file whose name cannot be read is. A link to a
// folder is not searched, and the message says so when sub-folders are asked
// for; so a link to a folder above ends no listing in a loop.
TEST_F(Import, LinksToFilesAreListedAndLinksThatLeadNowhereAreNamed)
{
    datei("a.txt", "Inhalt von a");
    datei("unter/c.txt", "C");
    const QByteArray q = QFile::encodeName(quelle);
    ASSERT_EQ(::symlink("../a.txt", (q + "unter/zu_a.txt").constData()), 0);
    ASSERT_EQ(::symlink("weg.txt", (q + "ins_leere.txt").constData()), 0);
    // This link names itself, so following it never reaches a file.
    ASSERT_EQ(::symlink("kreis", (q + "kreis").constData()), 0);
    ASSERT_EQ(::symlink("unter", (q + "ordnerlink").constData()), 0);
    // Leads from unter back up to the source folder; a search that followed it would come round to
    // unter again and again.
    ASSERT_EQ(::symlink("..", (q + "unter/oben").constData()), 0);

    // The 2 are ins_leere.txt and kreis. Both lie directly in the source folder, so the number is
    // the same with and without sub-folders.
    const QString ins_leere = "2 Verknüpfung(en) wurde(n) nicht aufgelistet: ihr Ziel gibt es nicht oder es ist nicht "
                              "erreichbar und kann deshalb nicht gelesen werden.";
    struct Fall {
        bool unterordner;
        QStringList gelistet;
        QString ordnerlinks; // empty: not named
    };
    // With sub-folders, c.txt appears once although ordnerlink leads to its folder too. The 2
    // folder links are ordnerlink and unter/oben.
    for (const Fall& f :
         {Fall{false, {"a.txt"}, ""},
          Fall{true, {"a.txt", "c.txt", "zu_a.txt"}, "2 Verknüpfung(en) zu Ordnern wurde(n) nicht durchsucht"}}) {
        SCOPED_TRACE(f.unterordner);
        neu_auflisten(quelle, f.unterordner);
        EXPECT_EQ(gelistet(), f.gelistet);
        // Both kinds of links share a single message; the part about folders follows after a blank
        // line.
        ASSERT_EQ(dialoge.meldungen().size(), 1) << dialoge.protokoll.join(" | ").toStdString();
        const QString meldung = dialoge.meldungen()[0];
        EXPECT_TRUE(meldung.startsWith(ins_leere)) << qPrintable(meldung);
        EXPECT_EQ(meldung.contains("zu Ordnern"), !f.ordnerlinks.isEmpty()) << qPrintable(meldung);
        if (!f.ordnerlinks.isEmpty()) {
            EXPECT_TRUE(meldung.contains("\n\n" + f.ordnerlinks)) << qPrintable(meldung);
        }
    }

    // The linked file imports as the file it leads to.
    ASSERT_TRUE(Form_DB_Init->QWords_File->Locate("rw_FileName", "zu_a.txt"));
    EXPECT_EQ(feld("DBEd_Pfad")->text(), quelle + "unter/zu_a.txt");
    QTest::mouseClick(knopf("Bt_Nur_ein_File_in_DB_einlesen"), Qt::LeftButton);
    EXPECT_EQ(Komponente<QLineEdit>(F_Text, "NEditTitel")->text(), "0_zu_a.txt__260304_0506");
    // The title takes the name of the link, the text comes from a.txt, with a newline added at the
    // end.
    EXPECT_EQ(wert("SELECT rText FROM tText WHERE rTitel = '0_zu_a.txt__260304_0506'"), "Inhalt von a\n");
}
