// Deleting the shown text and the mass delete.
#include "Textfenster_Fixture.h"

#include "datastore/Angezeigter_Text.h"
#include "lists/Texte_neu_abfragen.h"
#include "lists/logik/Listenmodus.h"
#include "platform/Komponente.h"
#include "texts/Form_Alles_Loeschen.h"
#include "texts/Text_loeschen.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

void ausfuehren(const QString& sql) { Form_DB_Init->ZConn1->ExecuteDirect(sql); }

// The delete window's red fields: 1 the listed texts, 2 the others.
QLineEdit* feld(int nummer)
{
    // The controls are named Edit_Loe1 and Edit_Loe2, so the number picks the field.
    return Komponente<QLineEdit>(Form_Alles_Loeschen, QStringLiteral("Edit_Loe%1").arg(nummer));
}

// Types "JA" into the field of the mode: 1 the listed texts, 0 the others.
void ja_tippen(int modus)
{
    Form_Alles_Loeschen->show();
    QLineEdit* f = feld(modus == 1 ? 1 : 2);
    f->clear();
    // The keys arrive one by one, and the finished word starts the deletion. It therefore runs
    // inside this call, and answers have to be scripted before it.
    QTest::keyClicks(f, "JA");
}

} // namespace

// Gives each test, and each row of a table test, the same four texts with one keyword link apiece.
// Since every text has exactly one link, ids() and links() must give the same string after a
// deletion; a difference would show a link left behind or lost.
class LoeschenTest : public TextfensterTest {
protected:
    void SetUp() override
    {
        TextfensterTest::SetUp();
        frisch();
    }
    // The four texts again, each with a keyword link of its own, the first
    // one shown, nothing else open.
    void frisch()
    {
        const QString titel[] = {"Default-Eintrag", "Alpha", "Beta", "Gamma"};
        // Texts beyond the four go here; INSERT OR REPLACE below then restores rows 1 to 4,
        // whether they were changed or deleted.
        ausfuehren("DELETE FROM tText WHERE rID > 4");
        for (int id = 1; id <= 4; ++id)
            ausfuehren(
                QStringLiteral("INSERT OR REPLACE INTO tText (rID, rTitel, rText, rHinweis, rFKRubrik, T2, T3, "
                               "X1, X3, Y1, Z1) VALUES (%1, '%2', 'Text %1', 'h', 1, '0', '0', '0', '0', '0', 0)")
                    .arg(id)
                    .arg(titel[id - 1]));
        ausfuehren("DELETE FROM tC");
        // Links each text to keyword 2, after the old links are gone, so that no text has two.
        ausfuehren("INSERT INTO tC (rFKText, rFKSchlagw) SELECT rID, 2 FROM tText");
        // A worksheet left open by the case before would block deleting its text.
        Form_Arbbla->hide();
        Form_Arbbla->Arbeitsblatt_leeren();
        Form_Alles_Loeschen->hide();
        // The tables were changed by plain SQL, so the list has to be read again before a text is
        // shown.
        Alle_Texte_laden();
        startwerte();
        zeige("1");
        // Cleared last, so that nothing logged during the reset counts in the test.
        dialoge.protokoll.clear();
        dialoge.antworten.clear();
    }
    // The inner query sorts the numbers, so the result can be compared as a string.
    QString ids() { return wert("SELECT group_concat(rID) FROM (SELECT rID FROM tText ORDER BY rID)"); }
    QString links() { return wert("SELECT group_concat(rFKText) FROM (SELECT rFKText FROM tC ORDER BY rFKText)"); }
};

TEST_F(LoeschenTest, DeletingOneTextDeletesExactlyTheNamedOne)
{
    const QString frage = "Soll dieser Text:\n\"Beta\"\nwirklich dauerhaft gelöscht werden?";
    const QString arbeitsblatt = "Sie haben noch das Arbeitsblatt zu diesem Text offen. Der Titel kann deshalb nicht "
                                 "gelöscht werden.\nSchließen Sie bitte erst das Arbeitsblatt.";
    // Text 3, "Beta", is shown and is to be deleted in each case. The full list is sorted by
    // title, which gives 2, 3, 1, 4; after deleting 3 the next row is text 1. If a selection still
    // has rows, it stays: from 2 and 3 just 2 is left. If the selection held text 3 alone, the
    // list goes back to the 3 remaining texts.
    const struct {
        const char* fall;
        std::function<void()> vorher;
        std::deque<bool> antworten;
        QStringList protokoll;
        QString ids_danach;
        QString gezeigt; // Aktuelle_Text_ID afterwards
        int gelistet;
    } faelle[] = {
        {"the worksheet holds it",
         [this] { arbeitsblatt_oeffnen("3"); },
         {},
         {"Meldung: " + arbeitsblatt},
         "1,2,3,4",
         "3",
         4},
        {"No", [] {}, {false}, {"Frage: " + frage}, "1,2,3,4", "3", 4},
        {"Yes: the next row is shown", [] {}, {true}, {"Frage: " + frage}, "1,2,4", "1", 3},
        {"the list stands on another row",
         [] { Form_DB_Init->QText->Locate("rID", "4"); },
         {true},
         {"Frage: " + frage},
         "1,2,4",
         "1",
         3},
        {"a selection of just that text", [this] { auswahl({"3"}); }, {true}, {"Frage: " + frage}, "1,2,4", "1", 3},
        {"a selection of two",
         [this] {
             auswahl({"2", "3"});
         },
         {true},
         {"Frage: " + frage},
         "1,2,4",
         "2",
         1},
        {"a selection without it",
         [this] {
             auswahl({"2", "4"});
         },
         {true},
         {"Frage: " + frage},
         "1,2,4",
         "2",
         2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        frisch();
        // Text 3 is shown first; the case's own step then opens the worksheet, moves the row or
        // narrows the list.
        zeige("3");
        dialoge.protokoll.clear();
        dialoge.antworten = f.antworten;
        f.vorher();
        // The text is named by its number, so the row on which the list stands must not matter.
        Text_loeschen("3");
        EXPECT_EQ(dialoge.protokoll, f.protokoll);
        EXPECT_EQ(ids(), f.ids_danach);
        EXPECT_EQ(links(), f.ids_danach); // the keyword links go with their texts
        EXPECT_EQ(Aktuelle_Text_ID, f.gezeigt);
        // This counts the rows of the current list, not those of the table: 1 for what is left of
        // a selection of two, while three texts exist.
        EXPECT_EQ(Form_DB_Init->QText->RecordCount(), f.gelistet);
    }
}

// The button deletes the shown text, named in the question, even while
// relocating in a selection shows other texts on the way.
TEST_F(LoeschenTest, TheDeleteButtonNamesAndDeletesTheShownText)
{
    auswahl({"2", "3"});
    zeige("3");
    ASSERT_TRUE(Form_DB_Init->QText->Locate("rID", "2")); // the list moved without a display
    dialoge.antworten = {true};
    QTest::mouseClick(Komponente<QPushButton>(F_Text, "BtText_loeschen1"), Qt::LeftButton);
    EXPECT_EQ(dialoge.fragen(), QStringList{"Soll dieser Text:\n\"Beta\"\nwirklich dauerhaft gelöscht werden?"});
    EXPECT_EQ(ids(), "1,2,4");
}

TEST_F(LoeschenTest, TheLastTextIsNeverDeleted)
{
    // Leaves text 3 as the only one, and the list is read again to match.
    ausfuehren("DELETE FROM tText WHERE rID <> 3");
    Alle_Texte_laden();
    zeige("3");
    // A Yes lies ready, so it is the rule about the last text that keeps it, not a refused
    // question.
    dialoge.antworten = {true};
    Text_loeschen("3");
    EXPECT_EQ(ids(), "3");
    EXPECT_EQ(dialoge.meldungen(), QStringList{"Mindestens 1 Datensatz muss in der Datenbank erhalten bleiben!\n"
                                               "Der Löschvorgang wird abgebrochen"});

    dialoge.protokoll.clear();
    // The mass delete has a check and a wording of its own. Its log holds just the message: no
    // question about a backup comes first.
    ja_tippen(1);
    EXPECT_EQ(ids(), "3");
    EXPECT_EQ(dialoge.protokoll,
              QStringList{"Meldung: Mindestens 1 Datensatz muss erhalten bleiben!\nLöschvorgang wird abgebrochen"});
}

TEST_F(LoeschenTest, MassDeleteRemovesTheListedOrTheOtherTexts)
{
    const QString alle = "Es dürfen nicht ALLE Datensätze gelöscht werden!\nBitte treffen Sie erst eine Auswahl!";
    const QString arbeitsblatt = "Sie haben noch das Arbeitsblatt zu einem dieser Texte offen. Es wird deshalb "
                                 "nichts gelöscht.\nSchließen Sie bitte erst das Arbeitsblatt.";
    // Builds the expected question. Its first part names the number of texts to go, with separate
    // wording for one and for several.
    const auto frage = [](const QString& umfang) {
        return umfang
               + "\n\nEs wäre empfehlenswert, vor dem Löschen der von Ihnen gewählten Daten eine Datensicherung zu "
                 "machen!\nEinverstanden?";
    };
    const QString zwei = frage("Es werden 2 Texte dauerhaft gelöscht.");
    const QString einer = frage("Es wird 1 Text dauerhaft gelöscht.");
    // Mode 1 deletes the listed texts, mode 0 the others: with 1, 2 and 3 listed, mode 0 deletes
    // 4. After mode 1 the list shows what remains, by title; after mode 0 the selection stays. An
    // open worksheet blocks the run just when its text would be deleted: on text 3 with 2 and 3
    // listed it stops mode 1 but not mode 0.
    const struct {
        const char* fall;
        QStringList gelistet; // empty: all texts listed
        int modus;
        QString arbeitsblatt;
        QString ids_danach;
        QStringList protokoll;
        QString liste_danach; // rIDs of the title list afterwards
    } faelle[] = {
        {"all listed, mode 1", {}, 1, "", "1,2,3,4", {"Meldung: " + alle}, "2,3,1,4"},
        {"all listed, mode 0", {}, 0, "", "1,2,3,4", {"Meldung: " + alle}, "2,3,1,4"},
        {"mode 1 deletes the listed", {"2", "3"}, 1, "", "1,4", {"Frage: " + zwei}, "1,4"},
        {"mode 1 deletes the one listed", {"2"}, 1, "", "1,3,4", {"Frage: " + einer}, "3,1,4"},
        {"mode 0 deletes the others", {"2", "3"}, 0, "", "2,3", {"Frage: " + zwei}, "2,3"},
        {"mode 0 deletes the one other", {"1", "2", "3"}, 0, "", "1,2,3", {"Frage: " + einer}, "2,3,1"},
        {"mode 1, worksheet on a listed text", {"2", "3"}, 1, "3", "1,2,3,4", {"Meldung: " + arbeitsblatt}, "2,3"},
        {"mode 0, worksheet on another text", {"2", "3"}, 0, "4", "1,2,3,4", {"Meldung: " + arbeitsblatt}, "2,3"},
        {"mode 0, worksheet on a listed text", {"2", "3"}, 0, "3", "2,3", {"Frage: " + zwei}, "2,3"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        frisch();
        if (!f.arbeitsblatt.isEmpty())
            arbeitsblatt_oeffnen(f.arbeitsblatt);
        // Without a selection the full list from the reset stays, which is the case where
        // everything would be deleted.
        if (!f.gelistet.isEmpty())
            auswahl(f.gelistet);
        // Cleared after the worksheet and the selection are set up, so the log holds the messages
        // of the deletion alone.
        dialoge.protokoll.clear();
        dialoge.antworten = {false}; // no backup
        // Forgets the statements of the preparation; what is recorded from here on belongs to the
        // deletion.
        cursor.leeren();
        ja_tippen(f.modus);
        // The delete runs under the busy cursor, which is gone afterwards.
        const bool geloescht = f.protokoll.value(0).startsWith("Frage");
        if (geloescht)
            EXPECT_TRUE(cursor.beschaeftigt_bei("DELETE from \"tText\""));
        else
            EXPECT_TRUE(cursor.bei("DELETE from \"tText\"").isEmpty());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(ids(), f.ids_danach);
        EXPECT_EQ(links(), f.ids_danach);
        EXPECT_EQ(wert("SELECT COUNT(*) FROM tSchlagw WHERE rID = 2"), "1"); // keywords stay
        EXPECT_EQ(dialoge.protokoll, f.protokoll);
        QStringList liste;
        // Reads the rows in the order of the list, because the expected value checks the sorting
        // too.
        for (int i = 0; i < Form_DB_Init->QText->RecordCount(); ++i)
            liste << Form_DB_Init->QText->Wert(i, "rID").toString();
        EXPECT_EQ(liste.join(","), f.liste_danach);
    }
}

TEST_F(LoeschenTest, ABackupThatDidNotHappenDeletesNothing)
{
    // The first Yes asks for a backup. The marker in text 1 brings a second question: Yes puts the
    // backup off in order to encrypt first, No lets it go ahead, and it then fails. Either way no
    // text may be lost.
    const struct {
        const char* fall;
        std::deque<bool> antworten;
        QString meldung;
    } faelle[] = {
        // Yes to the backup, Yes to encrypting the "#!!#" texts first.
        {"encrypt first", {true, true}, "Die Datensicherung wird jetzt NICHT durchgeführt."},
        {"backup failed", {true, false}, "Die Datensicherung ist nicht gelungen.\nEs wird deshalb nichts gelöscht."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        frisch();
        // Text 1 is not among the selected ones, so the marker is looked for beyond the texts to
        // be deleted.
        ausfuehren("UPDATE tText SET rText = 'bitte #!!# verschlüsseln' WHERE rID = 1");
        ordner.schreiben("ZttDaSi", ""); // a file: no backup can go below it
        auswahl({"2", "3"});
        dialoge.protokoll.clear();
        dialoge.antworten = f.antworten;
        ja_tippen(1);
        EXPECT_EQ(ids(), "1,2,3,4");
        // The delete window closes even though nothing was deleted.
        EXPECT_FALSE(Form_Alles_Loeschen->isVisible());
        ASSERT_FALSE(dialoge.meldungen().isEmpty());
        EXPECT_TRUE(dialoge.meldungen().last().startsWith(f.meldung)) << dialoge.meldungen().last().toStdString();
    }
}

TEST_F(LoeschenTest, OnlyTypedCapitalJaTriggers)
{
    auswahl({"2", "3"});
    Form_Alles_Loeschen->show();
    // Two times No to the backup, one for each of the two deletions below. The misspelt words must
    // not use them up.
    dialoge.antworten = {false, false};
    for (const char* getippt : {"ja", "Ja", "jA"}) {
        feld(1)->clear();
        QTest::keyClicks(feld(1), getippt);
        // A window still open shows that no deletion was started.
        EXPECT_TRUE(Form_Alles_Loeschen->isVisible()) << getippt;
    }
    EXPECT_EQ(ids(), "1,2,3,4");
    EXPECT_EQ(dialoge.fragen(), QStringList());

    feld(1)->clear();
    QTest::keyClicks(feld(1), "JA");
    EXPECT_EQ(ids(), "1,4");
    // After the run the window is hidden but usable again, and its field is empty, ready for the
    // next time.
    EXPECT_FALSE(Form_Alles_Loeschen->isVisible());
    EXPECT_TRUE(Form_Alles_Loeschen->isEnabled());
    EXPECT_EQ(feld(1)->text(), "");

    Form_Alles_Loeschen->show();
    // Texts 1 and 4 are left. With 4 listed, the second field deletes the others, which is text 1.
    auswahl({"4"});
    QTest::keyClicks(feld(2), "JA");
    EXPECT_EQ(ids(), "4");
}
