// The word database and the text-analysis window.
#include "Wortdatenbank_Fixture.h"
#include "lists/Form_Haeufige_Suchworte.h"
#include "platform/DatenGrid.h"
#include "platform/Komponente.h"
#include "support/Doppelklick.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace {

// Exercises the word database and the two windows that work on it, partly through button clicks
// and partly through SQL on the file. The general words in w_allg feed the list in the analysis
// window and are left out when words are picked from the shown text; the search words in w_key
// belong to the keyword window. The tests begin with a freshly filled database of 413 general
// words and one search word, so the counts below are relative to that.
QSet<QString> eintraege(const QListWidget* l)
{
    QSet<QString> s;
    for (int i = 0; i < l->count(); ++i)
        s << l->item(i)->text();
    return s;
}

// The analysis window's real controls.
template <typename T>
T* teil(const char* name)
{
    // Looks the control up by name at each call, so the helpers below hold no pointers of their
    // own.
    return Komponente<T>(F_Autokeys, name);
}
QPushButton* knopf(const char* name) { return teil<QPushButton>(name); }
QLineEdit* feld(const char* name) { return teil<QLineEdit>(name); }
QLabel* anzahl(const char* name) { return teil<QLabel>(name); }
// The popup entry that moves the picked word into the general words.
void zu_allgemeinwoertern() { teil<QAction>("Mn_Wort_zu_Allgemeinwoertern")->trigger(); }

} // namespace

using Textanalyse = WortdatenbankTest;

// Checks the contents a missing file is filled with, and that the opened query and the count label
// agree with the table.
TEST_F(Textanalyse, MissingWordDatabaseIsCreatedWithTheGeneralWordsAndTheSearchWord)
{
    EXPECT_EQ(wort_wert("SELECT count(*) FROM w_allg"), "413");
    EXPECT_EQ(wort_wert("SELECT rw_allg FROM w_allg WHERE rID = 1"), "der");
    EXPECT_EQ(wort_wert("SELECT group_concat(rw_key) FROM w_key"), "Zettora");
    EXPECT_EQ(wort_wert("SELECT count(*) FROM w_pfad"), "0");
    EXPECT_EQ(Form_DB_Init->QWords->RecordCount(), 413);
    EXPECT_EQ(anzahl("Lb_Allg_Worte")->text(), "413");
}

TEST_F(Textanalyse, AnOldOrEmptyFileIsCompletedAndAnEmptiedListStaysEmpty)
{
    // Each case prepares a state of the file and gives the general word count and search words
    // expected after initialising. In the second and third case w_allg exists but is empty, so an
    // empty table alone must not cause it to be filled.
    const struct {
        const char* fall;
        std::function<void()> vorbereiten;
        const char* allgemein;
        const char* suchworte;
    } faelle[] = {
        {"zero-byte file",
         [] {
             // Opening for writing creates the file with no bytes, and the destructor closes it.
             // SQLite accepts such a file as a database without tables.
             QFile f(Datei_Wortdatenbank);
             f.open(QIODevice::WriteOnly);
         },
         "413", "Zettora"},
        {"tables without general words",
         [] {
             Verbindung v("alt");
             v.setDatabase(Datei_Wortdatenbank);
             v.Connect(true);
             for (const char* t : Wortdatenbank_Tabellen)
                 v.ExecuteDirect(t);
             // The default search word is already present beside one of the user's own; completing
             // the file must neither double the first nor drop the second.
             v.ExecuteDirect("INSERT INTO w_key (rw_key) VALUES ('Zettora'), ('eigenes')");
         },
         "413", "Zettora,eigenes"},
        {"general words deleted by the user",
         [] {
             Form_DB_Init->ZWords->ExecuteDirect("DELETE FROM w_allg");
             Form_DB_Init->ZWords->ExecuteDirect("DELETE FROM w_key");
         },
         "0", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // The third case edits the existing database, so its file has to stay. QByteArray makes
        // this a comparison of contents; comparing the two char pointers would not be reliable.
        if (QByteArray(f.fall) != "general words deleted by the user") {
            // The connection must be closed before the file is removed, or it would go on using
            // the old one.
            Form_DB_Init->ZWords->Disconnect();
            QFile::remove(Datei_Wortdatenbank);
        }
        f.vorbereiten();
        F_Autokeys->Autokeys_DB_initialisieren();
        EXPECT_EQ(wort_wert("SELECT count(*) FROM w_allg"), f.allgemein);
        // group_concat returns NULL for no rows, which ifnull turns into the expected empty
        // string. The inner query fixes the order of the words by rID.
        EXPECT_EQ(wort_wert("SELECT ifnull(group_concat(rw_key), '') FROM (SELECT rw_key FROM w_key ORDER BY rID)"),
                  f.suchworte);
        EXPECT_EQ(wort_wert("SELECT count(*) FROM sqlite_master WHERE name IN ('w_allg', 'w_key', 'w_pfad')"), "3");
    }
}

// Follows one text through plain extraction, extraction without general words, moving a word and
// the refusal when nothing is picked.
TEST_F(Textanalyse, WordsOfTheShownTextWithAndWithoutTheGeneralWords)
{
    Komponente<QLineEdit>(F_Text, "NEditTitel")->setText("Test");
    Komponente<QPlainTextEdit>(F_Text, "NMemoText")->setPlainText("Das Haus das (Haus) 2026 3fach ok.");
    Komponente<QPlainTextEdit>(F_Text, "NMemoHinweis")->setPlainText("");
    QListWidget* liste = teil<QListWidget>("ListBx_im_akt_Text_vorkommende_Worte");

    teil<QCheckBox>("CheckBox_Worte_bereinigen")->setChecked(false);
    knopf("Bt_Worte_auflisten")->click();
    // The title counts as well, hence "Test". The brackets fall away, both "Haus" become one
    // entry, and "2026", "3fach" and "ok" are not listed.
    EXPECT_EQ(eintraege(liste), QSet<QString>({"Das", "das", "Haus", "Test"}));
    // The set above would hide duplicates; the label shows that there are really four entries.
    EXPECT_EQ(anzahl("Lb_Anzahl_Wortextrakte")->text(), "4");

    // "das" is a general word; "Das" at the start of a sentence is not.
    teil<QCheckBox>("CheckBox_Worte_bereinigen")->setChecked(true);
    knopf("Bt_Worte_auflisten")->click();
    EXPECT_EQ(eintraege(liste), QSet<QString>({"Das", "Haus", "Test"}));

    // Moving the picked word into the general words takes it out of the list.
    liste->setCurrentItem(liste->findItems("Haus", Qt::MatchExactly).value(0));
    feld("Ed_Vorkommende_Worte")->setText("Haus");
    zu_allgemeinwoertern();
    EXPECT_EQ(eintraege(liste), QSet<QString>({"Das", "Test"}));
    EXPECT_EQ(wort_wert("SELECT count(*) FROM w_allg WHERE rw_allg = 'Haus'"), "1");
    EXPECT_EQ(Form_DB_Init->QWords->AsString("rw_allg"), "Haus");
    // Extracting again proves that the word is now filtered through the database and was not
    // merely removed from the list.
    knopf("Bt_Worte_auflisten")->click();
    EXPECT_EQ(eintraege(liste), QSet<QString>({"Das", "Test"}));

    // Nothing picked: a message, nothing moved.
    liste->setCurrentItem(nullptr);
    // Selection and field are both emptied, so no word is left to be moved.
    feld("Ed_Vorkommende_Worte")->clear();
    zu_allgemeinwoertern();
    EXPECT_EQ(dialoge.meldungen(), QStringList{QStringLiteral("Bitte wählen Sie erst ein Wort an.")});
}

TEST_F(Textanalyse, GeneralWordsAreAddedOnceFilteredAndDeleted)
{
    Abfrage* q = Form_DB_Init->QWords;

    feld("Ed_AllgWords_such")->setText("der");
    knopf("Bt_Wort_zufuegen")->click();
    // Adding a word that exists only moves the cursor to it. A second row would make the
    // concatenated IDs longer than "1".
    EXPECT_EQ(wort_wert("SELECT group_concat(rID) FROM w_allg WHERE rw_allg = 'der'"), "1");
    EXPECT_EQ(q->AsString("rw_allg"), "der");
    EXPECT_EQ(feld("Ed_AllgWords_such")->text(), "");

    feld("Ed_AllgWords_such")->setText("Zettelkasten");
    knopf("Bt_Wort_zufuegen")->click();
    EXPECT_EQ(anzahl("Lb_Allg_Worte")->text(), "414");
    EXPECT_EQ(q->AsString("rw_allg"), "Zettelkasten");

    // Typing filters by the beginning, ASCII letters without regard to case.
    feld("Ed_AllgWords_such")->setText("ZETT");
    // Fatal because the delete button acts on the current row: with a wrong filter it would remove
    // another word.
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->AsString("rw_allg"), "Zettelkasten");
    knopf("Bt_Wort_loeschen")->click();
    EXPECT_EQ(wort_wert("SELECT count(*) FROM w_allg WHERE rw_allg = 'Zettelkasten'"), "0");
    EXPECT_EQ(anzahl("Lb_Allg_Worte")->text(), "413");
    // Deleting also lifts the filter; otherwise the list would be empty after its only match was
    // removed.
    EXPECT_EQ(q->RecordCount(), 413);
}

TEST_F(Textanalyse, ADoubleClickOnTheFilterListsAllGeneralWordsAgain)
{
    TF_Autokeys* a = F_Autokeys;
    a->show();
    QTest::keyClicks(feld("Ed_AllgWords_such"), "zw");
    // Makes sure that the typing really narrowed the list; otherwise the full count after the
    // double click would prove nothing.
    ASSERT_LT(Form_DB_Init->QWords->RecordCount(), 413);
    Doppelklick(feld("Ed_AllgWords_such"));
    EXPECT_EQ(Form_DB_Init->QWords->RecordCount(), 413);
    EXPECT_EQ(feld("Ed_AllgWords_such")->text(), "");
    a->hide();
}

TEST_F(Textanalyse, TheKeywordWindowCountsItsSearchWords)
{
    TForm_Haeufige_Suchworte* k = Form_Haeufige_Suchworte;
    k->Liste_Keywords_zeigen();
    // Inside this test the local label hides the helper function of the same name, which looks in
    // the analysis window instead.
    QLabel* anzahl = Komponente<QLabel>(k, "Lb_Anzahl_Keywords");
    QLineEdit* eingabe = Komponente<QLineEdit>(k, "EditSuchKeyword");
    EXPECT_EQ(anzahl->text(), "1");
    for (const char* wort : {"Urlaub", "Reise"}) {
        QTest::keyClicks(eingabe, wort);
        // Return adds the typed word and must leave the field ready for the next one; the single
        // default word and the two new ones make three.
        QTest::keyClick(eingabe, Qt::Key_Return);
    }
    EXPECT_EQ(anzahl->text(), "3");
    k->hide();
}
