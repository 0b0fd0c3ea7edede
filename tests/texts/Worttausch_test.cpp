// Word replacement over the texts.
#include "Textfenster_Fixture.h"

#include "datastore/Angezeigter_Text.h"
#include "platform/Komponente.h"
#include "support/Test_Text_ID.h"
#include "texts/Form_Wort_austauschen.h"
#include "texts/Worttausch.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The armor itself contains "Text", so a replacement that reached into an encrypted body would
// show up in the comparison.
const QString Armor = "-----BEGIN PGP MESSAGE-----\nText\n-----END PGP MESSAGE-----";

// Value i goes into text i + 2, so text 1 keeps what it had. A column name cannot be bound as a
// parameter and is put into the statement; the value is bound, so it may hold quotes and line
// breaks.
void setzen(const QString& spalte, const QStringList& werte)
{
    for (int i = 0; i < werte.size(); ++i) {
        Abfrage q(Form_DB_Init->ZConn1, "setzen");
        q.setSQL("UPDATE tText SET " + spalte + " = :w WHERE rID = " + QString::number(i + 2));
        q.ParamByName("w", werte[i]);
        q.ExecSQL();
    }
}

// The replacement window's real controls.
template <typename T>
T* teil(const char* name)
{
    return Komponente<T>(Form_Wort_austauschen, name);
}
QLineEdit* neues_wort() { return teil<QLineEdit>("Ed_Worttausch_neues_Wort"); }
// The button of each column: 1 body, 2 hint, 3 title.
QPushButton* tauschen_in(int feld)
{
    const char* namen[] = {"", "Bt_Wort_tauschen_Haupttextfeld", "Bt_Wort_tauschen_Hinweisfeld",
                           "Bt_Wort_tauschen_Titelfeld"};
    return teil<QPushButton>(namen[feld]);
}

} // namespace

// Each case fills its column, opens the window with the old word, sets the new one and clicks the
// button of that column. The question comes when the new word is empty or equal to the old one,
// and its answer is laid ready before the click. With " Text" only the second occurrence in "Text
// und Text" has a blank before it, so the result is "Text und_".
TEST_F(TextfensterTest, ReplacingChangesExactlyTheOccurrencesInTheChosenColumn)
{
    TForm_Wort_austauschen* w = Form_Wort_austauschen;
    const QString frage = "Wenn Sie das untere Feld leer lassen, dann wird die eingegebene Zeichenfolge lediglich "
                          "gelöscht!\n\nWollen Sie das so?";
    const struct {
        const char* fall;
        int feld;
        QString alt, neu;
        bool nur_auswahl;
        std::deque<bool> antworten;  // to the question (asked when asked for)
        QStringList vorher, nachher; // the column of the texts 2, 3, 4
    } faelle[] = {
        {"case-sensitive", 1, "text", "Wort", false, {}, {"Text text", "Text", "text"}, {"Text Wort", "Text", "Wort"}},
        {"leading blank", 1, " Text", "_", false, {}, {"Text und Text", "Text", "x Text"}, {"Text und_", "Text", "x_"}},
        {"empty new string deletes", 1, "Text", "", false, {true}, {"ein Text", "Text", "kein"}, {"ein ", "", "kein"}},
        {"same string, No",
         1,
         "Text",
         "Text",
         false,
         {false},
         {"ein Text", "Text", "Text"},
         {"ein Text", "Text", "Text"}},
        {"armored body untouched", 1, "Text", "Wort", false, {}, {"Text", Armor, "Text"}, {"Wort", Armor, "Wort"}},
        {"listed only", 3, "a", "o", true, {}, {"Alpha", "Beta", "Gamma"}, {"Alpho", "Beto", "Gamma"}},
        {"all", 3, "a", "o", false, {}, {"Alpha", "Beta", "Gamma"}, {"Alpho", "Beto", "Gommo"}},
        {"a column name is plain text",
         3,
         "rTitel",
         "X",
         false,
         {},
         {"rTitel 1", "Beta", "Gamma"},
         {"X 1", "Beta", "Gamma"}},
        {"hint", 2, "h", "k", false, {}, {"h1", Armor, "hh"}, {"k1", Armor, "kk"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const QString spalte_name = Worttausch_Spalte(f.feld);
        setzen(spalte_name, f.vorher);
        // setzen() writes straight to the table, so the texts have to be loaded again before one
        // is shown.
        Alle_Texte_laden();
        const Test_Text_ID keiner{QString()};
        zeige("2");
        // The selection is made in every case, so the check box alone decides: with it set text 4
        // keeps "Gamma", without it the title becomes "Gommo".
        auswahl({"2", "3"});
        dialoge.protokoll.clear();
        dialoge.antworten = f.antworten;
        w->Oeffnen(f.alt);
        neues_wort()->setText(f.neu);
        teil<QCheckBox>("CheckBox_Tauschen")->setChecked(f.nur_auswahl);
        const QString text1 = spalte(spalte_name, "1");
        const QString gezeigt = Aktuelle_Text_ID;

        tauschen_in(f.feld)->click();
        EXPECT_EQ(dialoge.fragen(), f.antworten.empty() ? QStringList() : QStringList{frage});
        QStringList nachher;
        for (const char* id : {"2", "3", "4"})
            nachher << spalte(spalte_name, id);
        EXPECT_EQ(nachher, f.nachher);
        if (f.nur_auswahl) {
            EXPECT_EQ(spalte(spalte_name, "1"), text1);
        }
        // DISTINCT leaves a single value only while these rows share one date, so this shows that
        // replacing does not touch the change date.
        EXPECT_EQ(wert("SELECT group_concat(DISTINCT rDatumgeaendert) FROM tText WHERE rID > 1"),
                  "2020  01  02  10:00:00");
        const bool gelaufen = f.antworten.empty() || f.antworten.front();
        // A No leaves the window open with the column unchanged; after a run it is closed and the
        // same text is still shown.
        EXPECT_EQ(w->isVisible(), !gelaufen);
        if (gelaufen) {
            EXPECT_EQ(Form_DB_Init->QText->RecordCount(), 4);
            EXPECT_EQ(Aktuelle_Text_ID, gezeigt);
            EXPECT_EQ(Komponente<QLineEdit>(F_Text, "NEditTitel")->text(), spalte("rTitel", gezeigt));
        }
    }
}

TEST_F(TextfensterTest, ReplacingStoresTheShownTextFirstAndShowsItAnew)
{
    Komponente<QPlainTextEdit>(F_Text, "NMemoText")->setPlainText("getippt: Text");
    ASSERT_TRUE(F_Text->Text_geaendert());
    Form_Wort_austauschen->Oeffnen("Text");
    neues_wort()->setText("Wort");
    tauschen_in(1)->click();
    // One entry means one replace statement, run under the wait cursor; the override must be gone
    // afterwards.
    EXPECT_EQ(cursor.bei("= replace("), QList<int>{Qt::WaitCursor});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(spalte("rText", "2"), "getippt: Wort");
    EXPECT_EQ(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->toPlainText(), "getippt: Wort");
    EXPECT_FALSE(F_Text->Text_geaendert());
    EXPECT_EQ(spalte("rText", "3"), "Zweiter Wort");

    // Only the rows that hold the word are written.
    anweisungen.clear();
    // "Zweiter" stands in the body of text 3, hence one changed row. Number 4 is none of the three
    // columns and gives 0.
    EXPECT_EQ(Wort_ersetzen(1, "Zweiter", "2.", nullptr), 1);
    EXPECT_EQ(Wort_ersetzen(4, "Zweiter", "2.", nullptr), 0);
}

TEST_F(TextfensterTest, QuotesCannotBeTypedAndTheLabelsShowBlanks)
{
    TForm_Wort_austauschen* w = Form_Wort_austauschen;
    w->Oeffnen("");
    QLineEdit* alt = teil<QLineEdit>("Ed_Worttausch_altes_Wort");
    QTest::keyClicks(alt, " a\"b'c`d ");
    EXPECT_EQ(alt->text(), " abcd ");
    // The angle brackets make blanks at either end visible, and these count in the search, as the
    // " Text" case above shows.
    EXPECT_EQ(teil<QLabel>("Lb_Worttausch_altes_Wort")->text(), "> abcd <");
    w->hide();
}
