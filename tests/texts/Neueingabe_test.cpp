// The new-text mask and the insert of a new text.
#include "Textfenster_Fixture.h"
#include "datastore/Form_DB_Init.h"

#include "datastore/Angezeigter_Text.h"
#include "platform/Komponente.h"
#include "texts/Text_einfuegen.h"
#include "texts/ZttUnitdb4a.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The mask's real fields and buttons.
struct Maske {
    // Taken from the global when a Maske is built, so the window must exist by then. The fields
    // are looked up by object name at each call.
    TZttUnitdb4a* m = ZttUnitdb4a;
    QLineEdit* titel() const { return Komponente<QLineEdit>(m, "EdNotizenTitelA"); }
    QPlainTextEdit* memo(const char* name) const { return Komponente<QPlainTextEdit>(m, name); }
    QPushButton* knopf(const char* name) const { return Komponente<QPushButton>(m, name); }
    // Sets the fields directly, without key events, and replaces whatever they held.
    void fuellen(const QString& titel_text, const QString& text, const QString& hinweis)
    {
        titel()->setText(titel_text);
        memo("MemoNotizenTextA")->setPlainText(text);
        memo("MemoNotizenHinweisA")->setPlainText(hinweis);
    }
    // The order is title, text, note; the expected lists in the tests follow it.
    QStringList felder() const
    {
        return {titel()->text(), memo("MemoNotizenTextA")->toPlainText(), memo("MemoNotizenHinweisA")->toPlainText()};
    }
};

} // namespace

TEST_F(TextfensterTest, AnInsertedTextHasZeroInTheSmallColumnsAndNullInTheRest)
{
    // A moment other than the fixture's, so the two date columns can only match if the insert
    // reads the clock.
    uhr_fest.zeit = QDateTime(QDate(2026, 7, 8), QTime(9, 10, 11));
    // Quotes, a bracket and a second statement in the title would break the INSERT if it were
    // pasted into the SQL. It must be stored letter for letter.
    const QString titel = "O'Brien \"zitiert\"); DROP TABLE tText; --";
    const QString id = Text_einfuegen({.rTitel = titel, .rText = "Körper", .rHinweis = "Hinweis", .rFKRubrik = "1"});

    // The fixture has four texts, so the new one gets 5; the id comes back as a string.
    EXPECT_EQ(id, "5");
    EXPECT_EQ(Form_DB_Init->Anzahl_Texte_gesamt(), 5);
    // Comparing through quote() keeps apart what a plain read could blur: '0' is text, 0 is a
    // number and NULL is no value. Y4 and Z1 differ in just this way.
    const struct {
        const char* spalte;
        QString erwartet; // quote() of the stored value
    } spalten[] = {
        {"rTitel", "'O''Brien \"zitiert\"); DROP TABLE tText; --'"},
        {"rText", "'Körper'"},
        {"rHinweis", "'Hinweis'"},
        {"rFKRubrik", "1"},
        {"rDatumerstellt", "'2026  07  08  09:10:11'"},
        {"rDatumgeaendert", "'2026  07  08  09:10:11'"},
        {"T4", "'0'"},
        {"T5", "'0'"},
        {"X1", "'0'"},
        {"X2", "'0'"},
        {"X3", "'0'"},
        {"Y1", "'0'"},
        {"Y2", "'0'"},
        {"Y3", "'0'"},
        {"Y4", "'0'"},
        {"Z1", "0"},
        {"T1", "NULL"},
        {"T2", "NULL"},
        {"T3", "NULL"},
        {"X4", "NULL"},
        {"X5", "NULL"},
        {"X6", "NULL"},
        {"MC", "NULL"},
    };
    // The column name is put into the expression, so one query per column reads the new row.
    for (const auto& s : spalten)
        EXPECT_EQ(spalte(QStringLiteral("quote(%1)").arg(s.spalte), id), s.erwartet) << s.spalte;
    const QStringList einfuegen = anweisungen.filter("INSERT INTO tText");
    // Stops here if the count is wrong, because first() below needs an entry.
    ASSERT_EQ(einfuegen.size(), 1);
    EXPECT_FALSE(einfuegen.first().contains("Brien")); // bound, never in the SQL text
}

TEST_F(TextfensterTest, TheMaskRefusesShortTitlesAndTextsByTheirBytes)
{
    Maske maske;
    // Lengths are taken after trimming and in UTF-8 bytes. "  x  " shrinks to one byte and is
    // refused, and so is the title "ab" with two, while "äö" has only two characters but four
    // bytes and passes. If both fields are too short, one joint message replaces the two single
    // ones.
    const struct {
        QString titel, text;
        QString meldung;    // "" = stored
        QStringList danach; // the fields afterwards (trimmed)
    } faelle[] = {
        {"ab", "abc", "Bitte geben Sie dem Text noch einen längeren Titel!", {"ab", "abc", ""}},
        {"Titel", "  x  ", "Der eingegebene Text ist zu kurz!", {"Titel", "x", ""}},
        {" ab ", "x", "Der eingegebene Text ist zu kurz und hat noch keinen validen Titel !", {"ab", "x", ""}},
        {"äö", "abc", "", {"", "", ""}}, // two umlauts are four bytes
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.titel.toStdString());
        dialoge.protokoll.clear();
        // Counted anew for each case, so the check is on the change and not on a fixed number.
        const QString vorher = wert("SELECT COUNT(*) FROM tText");
        maske.fuellen(f.titel, f.text, "");
        maske.knopf("BtNeuTextspeichern")->click();
        // A refusal leaves the trimmed input in the mask for correction; only a stored text
        // empties it.
        EXPECT_EQ(maske.felder(), f.danach);
        if (f.meldung.isEmpty()) {
            EXPECT_EQ(dialoge.meldungen(), QStringList());
            EXPECT_EQ(wert("SELECT COUNT(*) FROM tText"), QString::number(vorher.toInt() + 1));
        } else {
            EXPECT_EQ(dialoge.meldungen(), QStringList{f.meldung});
            EXPECT_EQ(wert("SELECT COUNT(*) FROM tText"), vorher);
        }
    }
}

TEST_F(TextfensterTest, StoringFromTheMaskListsAllAndShowsTheNewTextWithTheDefaultKeyword)
{
    Abfrage* q = Form_DB_Init->QText;
    // Narrows the list to one row first. The five rows at the end then prove that storing loads
    // all texts again.
    q->Close();
    q->setSQL("SELECT * FROM tText WHERE rID = 3");
    q->Open();
    ASSERT_EQ(Form_DB_Init->QText->RecordCount(), 1);
    Maske maske;
    Neueingabe_Maske_zeigen();
    maske.fuellen("  Neuer Titel ", "Neuer Text", "");
    // F6 in a field stores just as the button does.
    QTest::keyClick(maske.titel(), Qt::Key_F6);

    const QString id = wert("SELECT rID FROM tText WHERE rTitel = 'Neuer Titel'");
    // The id is pasted into the SQL further down, so an empty one must end the test here.
    ASSERT_FALSE(id.isEmpty());
    // The note was left empty, so the fixed clock's date and time are stored in its place.
    EXPECT_EQ(spalte("rHinweis", id), "04 03 2026   05:06:07");
    EXPECT_EQ(Form_DB_Init->QText->RecordCount(), 5);
    EXPECT_EQ(Aktuelle_Text_ID, id);
    EXPECT_EQ(Komponente<QLineEdit>(F_Text, "NEditTitel")->text(), "Neuer Titel");
    // The new text must have exactly one keyword row, with keyword 1; a second row would show up
    // as a comma and another number.
    EXPECT_EQ(wert("SELECT group_concat(rFKSchlagw) FROM tC WHERE rFKText = " + id), "1");
    EXPECT_EQ(maske.felder(), QStringList({"", "", ""}));
    EXPECT_FALSE(maske.m->isVisible());
}

TEST_F(TextfensterTest, LeavingTheMaskKeepsItsFieldsAndOnlyYesEmptiesThem)
{
    Maske maske;
    const QString texte_vorher = wert("SELECT COUNT(*) FROM tText");
    Neueingabe_Maske_zeigen();
    maske.fuellen("Entwurf", "halb fertig", "notiz");
    // Escape and the window's own close below are two ways out; neither may store or empty
    // anything.
    QTest::keyClick(maske.memo("MemoNotizenTextA"), Qt::Key_Escape);
    EXPECT_FALSE(maske.m->isVisible());
    Neueingabe_Maske_zeigen();
    maske.m->close();
    EXPECT_FALSE(maske.m->isVisible());
    Neueingabe_Maske_zeigen();
    EXPECT_TRUE(maske.m->isVisible());
    EXPECT_EQ(maske.felder(), QStringList({"Entwurf", "halb fertig", "notiz"}));
    EXPECT_EQ(wert("SELECT COUNT(*) FROM tText"), texte_vorher);

    // F8 asks before emptying. No must leave all three fields as they were.
    dialoge.antworten = {false};
    QTest::keyClick(maske.titel(), Qt::Key_F8);
    EXPECT_EQ(dialoge.fragen(), QStringList{"Sollen die die Eingabefelder geleert werden?"});
    EXPECT_EQ(maske.felder(), QStringList({"Entwurf", "halb fertig", "notiz"}));
    dialoge.antworten = {true};
    QTest::keyClick(maske.titel(), Qt::Key_F8);
    EXPECT_EQ(maske.felder(), QStringList({"", "", ""}));
    // Emptying does not leave the mask; it stays open for the next input.
    EXPECT_TRUE(maske.m->isVisible());
    maske.m->hide();
}
