// The link list: its file and opening the link at the caret.
#include "datastore/Globale_Routinen.h"
#include "platform/Desktop.h"
#include "platform/Komponente.h"
#include "program/Programmstart.h"
#include "program/Programmzustand.h"
#include "support/Doppelklick.h"
#include "support/Schreibgrenze.h"
#include "support/Skript_Dialoge.h"
#include "support/Testordner.h"
#include "support/Testpfade.h"
#include "texts/Links_Form.h"
#include "texts/Linkliste.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The link window's real controls.
QPushButton* knopf(const char* name) { return Komponente<QPushButton>(Links_Form, name); }
QWidget* suchleiste() { return Komponente<QWidget>(Links_Form, "Pn_Wortsuche_Links"); }

class LinklisteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window has to exist before its memo can be looked up.
        Fenster_erzeugen();
        Programmzustand_zuruecksetzen();
        memo = Komponente<QPlainTextEdit>(Links_Form, "Mm_Links");
        // Points the program's paths at the test folder. This has to come before mkpath, which
        // uses Pfad_Dt.
        pfade.emplace(ordner.pfad());
        QDir().mkpath(Pfad_Dt);
        // Returning true reports the link as opened.
        Desktop_Oeffner_setzen([this](const QString& ziel) {
            geoeffnet << ziel;
            return true;
        });
        Links_Form->show();
    }
    void TearDown() override
    {
        Links_Form->hide();
        // The opener holds a pointer to this fixture and must be taken out before the fixture is
        // destroyed.
        Desktop_Oeffner_setzen({});
        Programmzustand_zuruecksetzen();
    }
    // A missing file gives a marker text, so that it can be told from an empty one.
    QByteArray datei() const
    {
        QFile f(Pfad_Dt + "Links.txt");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(keine Datei)");
    }
    void caret(int position)
    {
        // textCursor() hands out a copy; the caret moves only when the copy is set back.
        QTextCursor c = memo->textCursor();
        c.setPosition(position);
        memo->setTextCursor(c);
    }

    Testordner ordner;
    // Optional, so that the paths can be switched in SetUp after the windows exist. Members are
    // destroyed in reverse order, so the paths are dropped before the folder they point to.
    std::optional<Testpfade> pfade;
    Skript_Dialoge dialoge;
    QStringList geoeffnet;
    QPlainTextEdit* memo = nullptr;
};

} // namespace

TEST_F(LinklisteTest, TheListSurvivesEscAndALoadAndAMissingFileIsWrittenFromTheMemo)
{
    // The memo's own starting text. There is no file yet, so loading writes this text out instead
    // of clearing the memo.
    const QString erklaerung = memo->toPlainText();
    Links_Form->Links_laden();
    EXPECT_EQ(datei(), (erklaerung + "\n").toUtf8());
    EXPECT_EQ(memo->toPlainText(), erklaerung);

    // Umlauts, a blank inside a path and an empty line have to come back unchanged.
    const QString liste = "https://a.example\nÄrger /home/ich/Bild 1.png\n\nletzte Zeile";
    memo->setPlainText(liste);
    QTest::keyClick(memo, Qt::Key_Escape);
    EXPECT_FALSE(Links_Form->isVisible());
    EXPECT_EQ(datei(), (liste + "\n").toUtf8());

    // This change is not saved, so loading replaces it with the list in the file.
    memo->setPlainText("anders");
    Links_Form->Links_laden();
    EXPECT_EQ(memo->toPlainText(), liste);

    // Windows line ends are read as plain line breaks, and the last one adds no empty line.
    ordner.schreiben("Dt/Links.txt", "eins\r\nzwei\r\n");
    Links_Form->Links_laden();
    EXPECT_EQ(memo->toPlainText(), "eins\nzwei");

    // A list that cannot be written whole (a full disk) leaves the old file and says nothing.
    memo->setPlainText("eine Liste, die nicht mehr auf die Platte passt");
    Links_Form->show();
    {
        // Writing is limited to 8 bytes, less than the list needs, so saving fails part of the
        // way. The block lifts the limit before the file is checked.
        Schreibgrenze grenze(8);
        ASSERT_TRUE(grenze.gesetzt);
        knopf("Bt_Links_ende")->click();
    }
    EXPECT_FALSE(Links_Form->isVisible());
    EXPECT_EQ(dialoge.protokoll, QStringList());
    EXPECT_EQ(datei(), "eins\r\nzwei\r\n");
}

TEST_F(LinklisteTest, F4AndADoubleClickOpenTheTokenAtTheCaretAndNothingForAnEmptyOne)
{
    memo->setPlainText("siehe http://x.example/a?b=1 und\n\n/home/ich/Notizen");
    // The link covers positions 6 to 28, so 12 lies inside it.
    caret(12);
    QTest::keyClick(memo, Qt::Key_F4);
    caret(33); // the empty line
    QTest::keyClick(memo, Qt::Key_F4);
    // One entry for two key presses: the empty line opened nothing.
    EXPECT_EQ(geoeffnet, QStringList{"http://x.example/a?b=1"});
    EXPECT_EQ(memo->toPlainText(), "siehe http://x.example/a?b=1 und\n\n/home/ich/Notizen"); // F4 consumed

    geoeffnet.clear();
    memo->resize(600, 400);
    // Block 2 is the third line. The click goes 20 pixels right of its start, so that it hits the
    // path and not the edge.
    const QRect ort = memo->cursorRect(QTextCursor(memo->document()->findBlockByNumber(2)));
    Doppelklick(memo->viewport(), ort.center() + QPoint(20, 0));
    EXPECT_EQ(geoeffnet, QStringList{"/home/ich/Notizen"});
    // A double click normally selects a word; here it opens the link and leaves no selection.
    EXPECT_FALSE(memo->textCursor().hasSelection());
}

TEST_F(LinklisteTest, CtrlFShowsTheSearchAndEachSearchGoesOn)
{
    memo->setPlainText("Alpha beta ALPHA"); // the search the text window shares starts at 1
    EXPECT_FALSE(suchleiste()->isVisible());
    // Lays the window out first, so that the geometry taken next is a fair measure for the
    // comparisons below.
    Links_Form->Groesse_resize();
    const QRect ohne_suche = memo->geometry();
    QTest::keyClick(memo, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(suchleiste()->isVisible());
    // The search covers no line of the list: the list gives way below it.
    EXPECT_FALSE(suchleiste()->geometry().intersects(memo->geometry()));
    // The lower edge stays where it was: the memo gives up room at its top.
    EXPECT_EQ(memo->geometry().bottom(), ohne_suche.bottom());
    Komponente<QLineEdit>(Links_Form, "Ed_Wort_suchen_cry")->setText("alpha");
    knopf("Bt_Wort__suchen")->click();
    const int erster = memo->textCursor().selectionStart();
    // The second click goes on behind the first match at position 0 and finds ALPHA at 11, so
    // letter case does not matter.
    knopf("Bt_Wort__suchen")->click();
    EXPECT_EQ(memo->textCursor().selectedText(), "ALPHA");
    EXPECT_GT(memo->textCursor().selectionStart(), erster);
    knopf("Bt_Wort__suchen_Ende")->click();
    EXPECT_FALSE(suchleiste()->isVisible());
    EXPECT_EQ(memo->geometry(), ohne_suche);
}
