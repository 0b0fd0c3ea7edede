// The keyword sheets and the search-word list of Form_Haeufige_Suchworte.
#include "Listen_Fixture.h"

#include "lists/Form_Haeufige_Suchworte.h"
#include "lists/logik/Blattdateien.h"
#include "platform/Anweisung.h"
#include "platform/Komponente.h"
#include "texts/F_Autokeys.h"
#include "texts/ZttUnitdb4a.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

QByteArray Lesen(const QString& pfad)
{
    QFile f(pfad);
    // A file that cannot be opened yields "<fehlt>", so it is not mistaken for an empty one, which
    // the saving test expects for blank sheets.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// The window's real controls.
template <typename T>
T* teil(const char* name)
{
    return Komponente<T>(Form_Haeufige_Suchworte, name);
}
QPushButton* knopf(const char* name) { return teil<QPushButton>(name); }
QLineEdit* feld(const char* name) { return teil<QLineEdit>(name); }
// Sheet 1 to 9.
QPlainTextEdit* blatt(int nummer)
{
    return teil<QPlainTextEdit>(QStringLiteral("M_Key%1").arg(nummer).toLatin1().constData());
}
QList<QPlainTextEdit*> blaetter()
{
    QList<QPlainTextEdit*> alle;
    for (int i = 1; i <= 9; ++i)
        alle << blatt(i);
    return alle;
}
// The sheet menu's entry that stores the word field's word in the search-word list.
void Eintragen(const QString& wort)
{
    feld("Ed_Zwischenspeicher")->setText(wort);
    teil<QAction>("Mn_Key_haeufige_Suchbegriffe")->trigger();
}

class BlaetterTest : public ListenTest {
protected:
    void SetUp() override
    {
        ListenTest::SetUp();
        f = Form_Haeufige_Suchworte;
        QDir().mkpath(Pfad_Keywords);
        for (QPlainTextEdit* m : blaetter())
            m->clear();
    }
    TForm_Haeufige_Suchworte* f = nullptr;
};

class SuchwortlisteTest : public ListenTest {
protected:
    void SetUp() override
    {
        ListenTest::SetUp();
        f = Form_Haeufige_Suchworte;
        F_Autokeys->Autokeys_DB_initialisieren(); // a new word database: the search word "Zettora"
    }
    QStringList Woerter()
    {
        QStringList aus;
        // Reads the table itself, in the order of the ids; Gelistet() reads the list query
        // instead, which the filter narrows.
        Anweisung a(*Form_DB_Init->ZWords, "SELECT rw_key FROM w_key ORDER BY rID");
        while (a.schritt())
            aus << QString::fromUtf8(a.text(0));
        return aus;
    }
    QStringList Gelistet()
    {
        QStringList aus;
        Abfrage* q = Form_DB_Init->QWords_3;
        for (int i = 0; i < q->RecordCount(); ++i)
            aus << q->Wert(i, "rw_key").toString();
        return aus;
    }
    TForm_Haeufige_Suchworte* f = nullptr;
};

} // namespace

// Loading turns CR LF and a lone CR into a line break and drops the one at the end; the blank line
// inside sheet 6 stays. Sheet 7 has an empty file and ends up empty, whereas sheet 3 has no file
// and is left alone. Missing files cause no message.
TEST_F(BlaetterTest, SheetsLoadWhateverLineEndsTheirFilesHave)
{
    const struct {
        int blatt;
        QByteArray datei;
        const char* text;
    } faelle[] = {
        {1, "Haus, Garten\nReise\n", "Haus, Garten\nReise"},
        {2, "eins\r\nzwei\r\n", "eins\nzwei"},
        {4, "a\rb\r", "a\nb"},
        {5, "ohne Ende", "ohne Ende"},
        {6, "Äpfel\n\nleer davor\n", "Äpfel\n\nleer davor"},
        {7, "", ""},
    };
    blatt(3)->setPlainText("bleibt");
    for (const auto& c : faelle)
        ordner.schreiben("Dt/Keyword_Pfad/" + Blatt_Dateiname(c.blatt), c.datei);
    f->Keywords_laden();
    for (const auto& c : faelle)
        EXPECT_EQ(blatt(c.blatt)->toPlainText(), QString::fromUtf8(c.text)) << c.blatt;
    // No file: the sheet keeps what it has.
    EXPECT_EQ(blatt(3)->toPlainText(), "bleibt");
    EXPECT_TRUE(blatt(9)->toPlainText().isEmpty());
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
}

TEST_F(BlaetterTest, SavingWritesEverySheetAndReadsBackTheSame)
{
    blatt(1)->setPlainText("Haus Garten\nReise");
    blatt(8)->setPlainText(QStringLiteral("Straße\n\nÄpfel"));
    EXPECT_TRUE(f->Keywords_speichern());
    // A sheet with text is written with one line end added, a blank sheet as a file of 0 bytes.
    // Loading takes the line end off again, so the text survives the round trip.
    EXPECT_EQ(Lesen(Pfad_Keywords + "M_Key1.txt"), "Haus Garten\nReise\n");
    EXPECT_EQ(Lesen(Pfad_Keywords + "M_Key8.txt"), QStringLiteral("Straße\n\nÄpfel\n").toUtf8());
    for (int i = 2; i <= 7; ++i)
        EXPECT_EQ(Lesen(Pfad_Keywords + Blatt_Dateiname(i)), "") << i;
    for (QPlainTextEdit* m : blaetter())
        m->setPlainText("anders");
    f->Keywords_laden();
    EXPECT_EQ(blatt(1)->toPlainText(), "Haus Garten\nReise");
    EXPECT_EQ(blatt(8)->toPlainText(), QStringLiteral("Straße\n\nÄpfel"));
    EXPECT_TRUE(blatt(2)->toPlainText().isEmpty());
}

TEST_F(BlaetterTest, OneFailingSheetDoesNotStopTheOthers)
{
    // A folder in the place of sheet 2's file cannot be written over.
    QDir().mkpath(Pfad_Keywords + "M_Key2.txt");
    // Sheet 3 comes right after the failing one and starts with old content, so finding "neu"
    // there later proves that saving went on.
    ordner.schreiben("Dt/Keyword_Pfad/M_Key3.txt", "alt\n");
    for (QPlainTextEdit* m : blaetter())
        m->setPlainText("neu");
    f->show();
    knopf("Bt_Key_schliessen")->click();
    EXPECT_EQ(Lesen(Pfad_Keywords + "M_Key1.txt"), "neu\n");
    EXPECT_EQ(Lesen(Pfad_Keywords + "M_Key3.txt"), "neu\n");
    EXPECT_EQ(Lesen(Pfad_Keywords + "M_Key9.txt"), "neu\n");
    // The close button saves first. The failure gives a single message that names the failed file,
    // and the window stays open, so the unsaved text is still there.
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen()[0].contains("M_Key2.txt"));
    EXPECT_FALSE(dialoge.meldungen()[0].contains("M_Key3.txt"));
    EXPECT_TRUE(f->isVisible());
    f->hide();
}

TEST_F(BlaetterTest, WordGoesInFrontOfTheActiveSheet)
{
    blatt(3)->setPlainText("Reise");
    // Tab indexes count from 0, so 2 is sheet 3. The word is put in front with three spaces after
    // it.
    teil<QTabWidget>("PageControl1")->setCurrentIndex(2);
    feld("Ed_Zwischenspeicher")->setText("Urlaub");
    knopf("Bt_Wort_in_Blatt_einfuegen")->click();
    EXPECT_EQ(blatt(3)->toPlainText(), "Urlaub   Reise");
    f->hide();
}

TEST_F(BlaetterTest, SheetMenuNamesTheWordAtTheCaret)
{
    // Tab in the sheet opens the menu.
    QPlainTextEdit* m = blatt(5);
    QAction* titel = teil<QAction>("Mn_Key_zeigen_Keywort");
    m->setPlainText("Haus, Garten und ab");
    QTextCursor c = m->textCursor();
    // Position 8 lies between the a and the r of "Garten"; the comma and spaces around it are not
    // part of the word.
    c.setPosition(8);
    m->setTextCursor(c);
    QTest::keyClick(m, Qt::Key_Tab);
    EXPECT_EQ(titel->text(), "\"Garten\" ist Ihr angewähltes Wort");
    EXPECT_EQ(protokoll.log.last(), "Popup(Popup_Keywords)");
    // Position 18 is inside "ab", the last word. The title is still updated, but no popup is
    // logged for this word of two letters. The log is cleared first so that the earlier popup does
    // not count.
    c.setPosition(18);
    m->setTextCursor(c);
    protokoll.log.clear();
    QTest::keyClick(m, Qt::Key_Tab);
    EXPECT_EQ(titel->text(), "\"ab\" ist Ihr angewähltes Wort");
    EXPECT_TRUE(protokoll.log.isEmpty());
}

TEST_F(BlaetterTest, TabInASheetOpensTheMenuAndLeavesTheSheetAsItWas)
{
    f->show();
    teil<QTabWidget>("PageControl1")->setCurrentIndex(3);
    QPlainTextEdit* m = blatt(4);
    m->setPlainText("Haus, Garten");
    QTextCursor c = m->textCursor();
    c.setPosition(9);
    m->setTextCursor(c);
    // A tab character inserted by the edit would show in the sheet and then in the saved file, so
    // both are compared with the original text.
    QTest::keyClick(m, Qt::Key_Tab);
    EXPECT_EQ(protokoll.log.last(), "Popup(Popup_Keywords)");
    EXPECT_EQ(teil<QAction>("Mn_Key_zeigen_Keywort")->text(), "\"Garten\" ist Ihr angewähltes Wort");
    EXPECT_EQ(m->toPlainText(), "Haus, Garten");
    ASSERT_TRUE(f->Keywords_speichern());
    EXPECT_EQ(Lesen(Pfad_Keywords + "M_Key4.txt"), "Haus, Garten\n");
    f->hide();
}

TEST_F(BlaetterTest, AllSheetsBecomeTheBodyOfANewText)
{
    blatt(2)->setPlainText("zwei");
    // Sheet 4 holds a single character and is left out of the new text, as are the empty sheets;
    // the remaining blocks keep the sheet order and their numbers.
    blatt(4)->setPlainText("x");
    blatt(7)->setPlainText("sieben");
    knopf("Bt_KeyForm_inDBsichern")->click();
    EXPECT_EQ(Komponente<QLineEdit>(ZttUnitdb4a, "EdNotizenTitelA")->text(),
              "Schlüsselworte - Keywords   ( 05.03.2026 14:07:09 )");
    EXPECT_EQ(Komponente<QPlainTextEdit>(ZttUnitdb4a, "MemoNotizenTextA")->toPlainText(),
              "\n--------------   Blatt2:\nzwei\n\n--------------   Blatt7:\nsieben\n\n\n  ++++  Ende  ++++  \n");
    EXPECT_EQ(Komponente<QPlainTextEdit>(ZttUnitdb4a, "MemoNotizenHinweisA")->toPlainText(),
              "\n  Datensicherung aller aktuell gespeicherten Schlüsselworte vom: 05.03.2026 14:07:09");
    ZttUnitdb4a->hide();
}

// The button fills the new-text mask and leaves its save button focused,
// so Return or Space stores the text.
TEST_F(BlaetterTest, TheButtonLeavesTheFocusOnTheMasksSaveButton)
{
    // Only this one call goes through to the program's own version, which shows the mask; the
    // other overrides of the recorder stay in force.
    struct Echt : Aufruf_Protokoll {
        void Neueingabe_Maske_zeigen() override { Listen_Aufrufe_Programm::Neueingabe_Maske_zeigen(); }
    } echt;
    Listen_Aufrufe_setzen(&echt);
    f->show();
    QTest::mouseClick(knopf("Bt_KeyForm_inDBsichern"), Qt::LeftButton);
    EXPECT_TRUE(ZttUnitdb4a->isVisible());
    EXPECT_EQ(ZttUnitdb4a->focusWidget(), Komponente<QPushButton>(ZttUnitdb4a, "BtNeuTextspeichern"));
    // echt is a local variable, so the recorder has to be changed back before the test ends;
    // otherwise the program would keep a pointer to a destroyed object.
    Listen_Aufrufe_setzen(&protokoll);
    ZttUnitdb4a->hide();
    f->hide();
}

TEST_F(SuchwortlisteTest, WordsAreStoredOnceAsTyped)
{
    // The second Urlaub is dropped without a message, urlaub counts as a word of its own, and ab
    // is refused for its two letters. The word stored last becomes the current row.
    for (const char* wort : {"Urlaub", "Urlaub", "urlaub", "ab"})
        Eintragen(wort);
    EXPECT_EQ(Woerter(), (QStringList{"Zettora", "Urlaub", "urlaub"}));
    EXPECT_EQ(dialoge.meldungen(), QStringList{"Keywords sollten länger als 2 Zeichen sein!"});
    EXPECT_EQ(Form_DB_Init->QWords_3->AsString("rw_key"), "urlaub");
    f->hide();
}

TEST_F(SuchwortlisteTest, TheEntryButtonNeverStoresItsWarning)
{
    QLineEdit* eingabe = feld("EditSuchKeyword");
    QPushButton* neu = knopf("BtNeusKeyword");
    eingabe->setText("ab");
    // setText sends no key release, so the filter that switches this button on does not run, and
    // click() on a disabled button does nothing.
    neu->setEnabled(true);
    neu->click();
    EXPECT_EQ(eingabe->text(), "nicht leer lassen!!");
    // The field now holds the warning, 19 characters and so long enough for a word, yet it must
    // not reach the table.
    neu->click();
    EXPECT_EQ(Woerter(), QStringList{"Zettora"});
    eingabe->setText("Reise");
    neu->click();
    EXPECT_EQ(Woerter(), (QStringList{"Zettora", "Reise"}));
    f->hide();
}

TEST_F(SuchwortlisteTest, FilterListsWordsBeginningWithTheTextInAnyCase)
{
    for (const char* w : {"Haus", "hallo", "Öl", "öde", "Garten", "50%", "5000"})
        Form_DB_Init->ZWords->ExecuteDirect(QString("INSERT INTO w_key (rw_key) VALUES ('%1')").arg(w));
    // "50%" must list only itself: taken as a LIKE wildcard, the percent sign would match 5000
    // too. hallo before Haus shows sorting without regard to case, since a capital H comes first
    // by byte value.
    const struct {
        const char* text;
        QStringList woerter;
    } faelle[] = {
        {"Ha", {"hallo", "Haus"}},
        {"öD", {"öde"}},
        {"50%", {"50%"}},
        {"qq", {}},
    };
    for (const auto& c : faelle) {
        feld("EditSuchKeyword")->setText(QString::fromUtf8(c.text));
        // The filter runs when a key is released. A release alone types nothing, so the field
        // keeps the text just set.
        QTest::keyRelease(feld("EditSuchKeyword"), Qt::Key_A);
        QStringList gelistet = Gelistet();
        EXPECT_EQ(gelistet, c.woerter) << c.text;
        EXPECT_EQ(knopf("BtNeusKeyword")->isEnabled(), c.woerter.isEmpty()) << c.text;
    }
}

TEST_F(SuchwortlisteTest, DeleteKeepsTheLastWord)
{
    Eintragen("Reise");
    // Deleting acts on the current row, so Zettora is made current first. The second click finds a
    // single word left and removes nothing.
    Form_DB_Init->QWords_3->Locate("rw_key", "Zettora");
    knopf("BtKeyword_loeschen")->click();
    EXPECT_EQ(Woerter(), QStringList{"Reise"});
    knopf("BtKeyword_loeschen")->click();
    EXPECT_EQ(Woerter(), QStringList{"Reise"});
    f->hide();
}
