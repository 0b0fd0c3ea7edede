// The keyword sheets and the search-word list of Form_Haeufige_Suchworte.
#include "Listen_Fixture.h"

#include "lists/Form_Haeufige_Suchworte.h"
#include "lists/logik/Blattdateien.h"
#include "platform/Anweisung.h"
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
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

class BlaetterTest : public ListenTest {
protected:
    void SetUp() override
    {
        ListenTest::SetUp();
        f = Form_Haeufige_Suchworte;
        Pfad_Keywords = ordner.pfad() + "Keyword_Pfad/";
        QDir().mkpath(Pfad_Keywords);
        for (QPlainTextEdit* m : f->Blaetter())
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
        Datei_Wortdatenbank = ordner.datei("dbWords.reza");
        F_Autokeys->Autokeys_DB_initialisieren(); // a new word database: the search word "Zettora"
    }
    QStringList Woerter()
    {
        QStringList aus;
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
    f->M_Key3->setPlainText("bleibt");
    for (const auto& c : faelle)
        ordner.schreiben("Keyword_Pfad/" + Blatt_Dateiname(c.blatt), c.datei);
    f->Keywords_laden();
    for (const auto& c : faelle)
        EXPECT_EQ(f->Blaetter()[c.blatt - 1]->toPlainText(), QString::fromUtf8(c.text)) << c.blatt;
    // No file: the sheet keeps what it has.
    EXPECT_EQ(f->M_Key3->toPlainText(), "bleibt");
    EXPECT_TRUE(f->M_Key9->toPlainText().isEmpty());
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
}

TEST_F(BlaetterTest, SavingWritesEverySheetAndReadsBackTheSame)
{
    f->M_Key1->setPlainText("Haus Garten\nReise");
    f->M_Key8->setPlainText(QStringLiteral("Straße\n\nÄpfel"));
    EXPECT_TRUE(f->Keywords_speichern());
    EXPECT_EQ(Lesen(Pfad_Keywords + "M_Key1.txt"), "Haus Garten\nReise\n");
    EXPECT_EQ(Lesen(Pfad_Keywords + "M_Key8.txt"), QStringLiteral("Straße\n\nÄpfel\n").toUtf8());
    for (int i = 2; i <= 7; ++i)
        EXPECT_EQ(Lesen(Pfad_Keywords + Blatt_Dateiname(i)), "") << i;
    for (QPlainTextEdit* m : f->Blaetter())
        m->setPlainText("anders");
    f->Keywords_laden();
    EXPECT_EQ(f->M_Key1->toPlainText(), "Haus Garten\nReise");
    EXPECT_EQ(f->M_Key8->toPlainText(), QStringLiteral("Straße\n\nÄpfel"));
    EXPECT_TRUE(f->M_Key2->toPlainText().isEmpty());
}

TEST_F(BlaetterTest, OneFailingSheetDoesNotStopTheOthers)
{
    // A folder in the place of sheet 2's file cannot be written over.
    QDir().mkpath(Pfad_Keywords + "M_Key2.txt");
    ordner.schreiben("Keyword_Pfad/M_Key3.txt", "alt\n");
    for (QPlainTextEdit* m : f->Blaetter())
        m->setPlainText("neu");
    f->show();
    f->Bt_Key_schliessen->click();
    EXPECT_EQ(Lesen(Pfad_Keywords + "M_Key1.txt"), "neu\n");
    EXPECT_EQ(Lesen(Pfad_Keywords + "M_Key3.txt"), "neu\n");
    EXPECT_EQ(Lesen(Pfad_Keywords + "M_Key9.txt"), "neu\n");
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen()[0].contains("M_Key2.txt"));
    EXPECT_FALSE(dialoge.meldungen()[0].contains("M_Key3.txt"));
    EXPECT_TRUE(f->isVisible());
    f->hide();
}

TEST_F(BlaetterTest, WordGoesInFrontOfTheActiveSheet)
{
    f->M_Key3->setPlainText("Reise");
    f->PageControl1->setCurrentIndex(2);
    f->Ed_Zwischenspeicher->setText("Urlaub");
    f->Bt_Wort_in_Blatt_einfuegen->click();
    EXPECT_EQ(f->M_Key3->toPlainText(), "Urlaub   Reise");
    f->hide();
}

TEST_F(BlaetterTest, SheetMenuNamesTheWordAtTheCaret)
{
    f->M_Key5->setPlainText("Haus, Garten und ab");
    QTextCursor c = f->M_Key5->textCursor();
    c.setPosition(8);
    f->M_Key5->setTextCursor(c);
    f->Zu_Key_PopUp(f->M_Key5);
    EXPECT_EQ(f->Mn_Key_zeigen_Keywort->text(), "\"Garten\" ist Ihr angewähltes Wort");
    EXPECT_EQ(protokoll.log.last(), "Popup(Popup_Keywords)");
    c.setPosition(18);
    f->M_Key5->setTextCursor(c);
    protokoll.log.clear();
    f->Zu_Key_PopUp(f->M_Key5);
    EXPECT_EQ(f->Mn_Key_zeigen_Keywort->text(), "\"ab\" ist Ihr angewähltes Wort");
    EXPECT_TRUE(protokoll.log.isEmpty());
}

TEST_F(BlaetterTest, TabInASheetOpensTheMenuAndLeavesTheSheetAsItWas)
{
    f->show();
    f->PageControl1->setCurrentIndex(3);
    f->M_Key4->setPlainText("Haus, Garten");
    QTextCursor c = f->M_Key4->textCursor();
    c.setPosition(9);
    f->M_Key4->setTextCursor(c);
    QTest::keyClick(f->M_Key4, Qt::Key_Tab);
    EXPECT_EQ(protokoll.log.last(), "Popup(Popup_Keywords)");
    EXPECT_EQ(f->Mn_Key_zeigen_Keywort->text(), "\"Garten\" ist Ihr angewähltes Wort");
    EXPECT_EQ(f->M_Key4->toPlainText(), "Haus, Garten");
    ASSERT_TRUE(f->Keywords_speichern());
    EXPECT_EQ(Lesen(Pfad_Keywords + "M_Key4.txt"), "Haus, Garten\n");
    f->hide();
}

TEST_F(BlaetterTest, AllSheetsBecomeTheBodyOfANewText)
{
    f->M_Key2->setPlainText("zwei");
    f->M_Key4->setPlainText("x");
    f->M_Key7->setPlainText("sieben");
    f->Keyword_Blatt_in_DB_sichern();
    EXPECT_EQ(ZttUnitdb4a->EdNotizenTitelA->text(), "Schlüsselworte - Keywords   ( 05.03.2026 14:07:09 )");
    EXPECT_EQ(ZttUnitdb4a->MemoNotizenTextA->toPlainText(),
              "\n--------------   Blatt2:\nzwei\n\n--------------   Blatt7:\nsieben\n\n\n  ++++  Ende  ++++  \n");
    EXPECT_EQ(ZttUnitdb4a->MemoNotizenHinweisA->toPlainText(),
              "\n  Datensicherung aller aktuell gespeicherten Schlüsselworte vom: 05.03.2026 14:07:09");
    ZttUnitdb4a->hide();
}

// The button fills the new-text mask and leaves its save button focused,
// so Return or Space stores the text.
TEST_F(BlaetterTest, TheButtonLeavesTheFocusOnTheMasksSaveButton)
{
    struct Echt : Aufruf_Protokoll {
        void Neueingabe_Maske_zeigen() override { Listen_Aufrufe_Programm::Neueingabe_Maske_zeigen(); }
    } echt;
    Listen_Aufrufe_setzen(&echt);
    f->show();
    QTest::mouseClick(f->Bt_KeyForm_inDBsichern, Qt::LeftButton);
    EXPECT_TRUE(ZttUnitdb4a->isVisible());
    EXPECT_EQ(ZttUnitdb4a->focusWidget(), ZttUnitdb4a->BtNeuTextspeichern);
    Listen_Aufrufe_setzen(&protokoll);
    ZttUnitdb4a->hide();
    f->hide();
}

TEST_F(SuchwortlisteTest, WordsAreStoredOnceAsTyped)
{
    f->Wort_in_die_KeywortListe_eintragen("Urlaub");
    f->Wort_in_die_KeywortListe_eintragen("Urlaub");
    f->Wort_in_die_KeywortListe_eintragen("urlaub");
    f->Wort_in_die_KeywortListe_eintragen("ab");
    EXPECT_EQ(Woerter(), (QStringList{"Zettora", "Urlaub", "urlaub"}));
    EXPECT_EQ(dialoge.meldungen(), QStringList{"Keywords sollten länger als 2 Zeichen sein!"});
    EXPECT_EQ(Form_DB_Init->QWords_3->AsString("rw_key"), "urlaub");
    f->hide();
}

TEST_F(SuchwortlisteTest, TheEntryButtonNeverStoresItsWarning)
{
    f->EditSuchKeyword->setText("ab");
    f->BtNeusKeyword->setEnabled(true);
    f->BtNeusKeyword->click();
    EXPECT_EQ(f->EditSuchKeyword->text(), "nicht leer lassen!!");
    f->BtNeusKeyword->click();
    EXPECT_EQ(Woerter(), QStringList{"Zettora"});
    f->EditSuchKeyword->setText("Reise");
    f->BtNeusKeyword->click();
    EXPECT_EQ(Woerter(), (QStringList{"Zettora", "Reise"}));
    f->hide();
}

TEST_F(SuchwortlisteTest, FilterListsWordsBeginningWithTheTextInAnyCase)
{
    for (const char* w : {"Haus", "hallo", "Öl", "öde", "Garten", "50%", "5000"})
        Form_DB_Init->ZWords->ExecuteDirect(QString("INSERT INTO w_key (rw_key) VALUES ('%1')").arg(w));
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
        f->EditSuchKeyword->setText(QString::fromUtf8(c.text));
        QTest::keyRelease(f->EditSuchKeyword, Qt::Key_A);
        QStringList gelistet = Gelistet();
        EXPECT_EQ(gelistet, c.woerter) << c.text;
        EXPECT_EQ(f->BtNeusKeyword->isEnabled(), c.woerter.isEmpty()) << c.text;
    }
}

TEST_F(SuchwortlisteTest, DeleteKeepsTheLastWord)
{
    f->Wort_in_die_KeywortListe_eintragen("Reise");
    Form_DB_Init->QWords_3->Locate("rw_key", "Zettora");
    f->BtKeyword_loeschen->click();
    EXPECT_EQ(Woerter(), QStringList{"Reise"});
    f->BtKeyword_loeschen->click();
    EXPECT_EQ(Woerter(), QStringList{"Reise"});
    f->hide();
}
