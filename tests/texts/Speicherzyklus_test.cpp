// The save rule: edits are noticed, stored by the triggers and never lost
// when another text replaces the shown one.
#include "Textfenster_Fixture.h"

#include "datastore/Angezeigter_Text.h"
#include "platform/DatenGrid.h"
#include "platform/Farben.h"
#include "platform/Komponente.h"
#include "texts/Textfenster_Nachbarn.h"
#include "texts/Titellaenge.h"
#include "texts/logik/Feldinhalt.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QTest>
#include <functional>

namespace {

// Drives the text window and the list through their widgets: a test makes an edit, fires a trigger
// and then compares the row in tText, the logged UPDATE statements and the colour of the saved
// indicators. Two flags are followed separately: the text flag for title, body and hint, and the
// link flag for the link field, whose own save leaves the change date alone. The tests begin with
// text 2 shown, holding title "Alpha", body "Erster Text" and hint "h1". Dialogs are logged by
// dialoge, and answers to its questions have to be queued before the action that raises them.
const QColor rot = Farbe(0x0000FF);
const QColor gruen = Farbe(0x008000);
// Expected rDatumgeaendert after a save. Strings are compared exactly, so the double spaces
// between year, month, day and time belong to the stored format.
const QString aenderung = "2026  03  04  05:06:07";
// Expected X1 after a save: the same moment as above, but with the date in one block. That makes 8
// + 2 + 8 = 18 characters, the length checked further down.
const QString aufruf = "20260304  05:06:07";

// Delivers the event synchronously, so its effects are complete when the call returns and the
// event can live on the stack. The real keyboard focus does not move; only the handlers of w see
// the event.
void senden(QWidget* w, QEvent::Type typ)
{
    // Focus handlers receive a QFocusEvent, so a plain QEvent with that type would be read as a
    // class it is not.
    if (typ == QEvent::FocusIn || typ == QEvent::FocusOut) {
        QFocusEvent e(typ, Qt::TabFocusReason);
        QApplication::sendEvent(w, &e);
    } else {
        QEvent e(typ);
        QApplication::sendEvent(w, &e);
    }
}

} // namespace

// Checks what an edit changes at once, before a trigger has run: flag, both indicators, undo
// button and the krypto window.
TEST_F(TextfensterTest, TypingMarksTheTextChanged)
{
    // Shown first so that its disappearance after the keystroke can be seen; a hidden window would
    // pass the last check without proving anything.
    krypto->show();
    Datensatz_anzeigen(Anzeige::Voll); // the fields already hold these values
    // Refilling the fields with equal values must not count as an edit, so undo is still disabled
    // here.
    EXPECT_FALSE(Komponente<QPushButton>(F_Text, "Bt__ursprung_Undo")->isEnabled());
    QTest::keyClicks(Komponente<QPlainTextEdit>(F_Text, "NMemoText"), "x");
    EXPECT_TRUE(F_Text->Text_geaendert());
    EXPECT_EQ(farbe(Komponente<Tafel>(F_Text, "Pn_Gespeichert2")), rot);
    EXPECT_EQ(gespeichert_liste(), rot);
    EXPECT_TRUE(Komponente<QPushButton>(F_Text, "Bt__ursprung_Undo")->isEnabled());
    EXPECT_FALSE(krypto->isVisible());
    EXPECT_TRUE(textupdates().isEmpty()); // typing itself stores nothing
}

// Every trigger of the text window that follows the flag.
TEST_F(TextfensterTest, EachTriggerStoresAnEditOnceAndOnlyWhenChanged)
{
    // Each entry pairs a name for the failure trace with an action. The actions look up their
    // widget when they run, and the last one calls the save function directly instead of sending
    // an event.
    const std::vector<std::pair<const char*, std::function<void()>>> ausloeser = {
        {"title exit", [] { senden(Komponente<QLineEdit>(F_Text, "NEditTitel"), QEvent::FocusOut); }},
        {"body exit", [] { senden(Komponente<QPlainTextEdit>(F_Text, "NMemoText"), QEvent::FocusOut); }},
        {"hint exit", [] { senden(Komponente<QPlainTextEdit>(F_Text, "NMemoHinweis"), QEvent::FocusOut); }},
        {"title enter", [] { senden(Komponente<QLineEdit>(F_Text, "NEditTitel"), QEvent::FocusIn); }},
        {"body enter", [] { senden(Komponente<QPlainTextEdit>(F_Text, "NMemoText"), QEvent::FocusIn); }},
        {"hint enter", [] { senden(Komponente<QPlainTextEdit>(F_Text, "NMemoHinweis"), QEvent::FocusIn); }},
        {"mouse leaves body", [] { senden(Komponente<QPlainTextEdit>(F_Text, "NMemoText"), QEvent::Leave); }},
        {"mouse leaves title", [] { senden(Komponente<QLineEdit>(F_Text, "NEditTitel"), QEvent::Leave); }},
        {"mouse leaves hint", [] { senden(Komponente<QPlainTextEdit>(F_Text, "NMemoHinweis"), QEvent::Leave); }},
        {"mouse leaves panel", [] { senden(Komponente<Tafel>(F_Text, "Pn_Textausgabe_Gesamtfeld"), QEvent::Leave); }},
        {"mouse leaves window", [] { senden(F_Text, QEvent::Leave); }},
        {"list entered", [] { Speichern_wenn_geaendert(); }},
    };
    // Counts the edits made so far. It makes each title unique and tells the first pass, where the
    // seeded date still stands, from the later ones.
    int n = 0;
    for (const auto& [name, ausloesen] : ausloeser) {
        SCOPED_TRACE(name);
        // The log is emptied here and not again before the edit, so the single statement counted
        // below covers both calls of the trigger.
        anweisungen.clear();
        ausloesen(); // nothing changed: nothing stored
        EXPECT_TRUE(textupdates().isEmpty());
        // In the first pass the 2020 date shows that the idle trigger wrote nothing; from the
        // second pass on the row carries the date of the preceding save.
        EXPECT_EQ(spalte("rDatumgeaendert", "2"), n == 0 ? "2020  01  02  10:00:00" : aenderung);

        // Pass one gives "Alpha 1", pass two "Alpha 2". A repeated value would equal the stored
        // one and leave nothing to save.
        const QString titel = QString("Alpha %1").arg(++n);
        Komponente<QLineEdit>(F_Text, "NEditTitel")->setText(titel);
        Komponente<QPlainTextEdit>(F_Text, "NMemoText")->setPlainText("Körper " + titel);
        Komponente<QPlainTextEdit>(F_Text, "NMemoHinweis")->setPlainText("Hinweis " + titel);
        ausloesen();
        // Three fields were changed, yet one statement must carry them together.
        EXPECT_EQ(textupdates().size(), 1);
        EXPECT_EQ(spalte("rTitel", "2"), titel);
        EXPECT_EQ(spalte("rText", "2"), "Körper " + titel);
        EXPECT_EQ(spalte("rHinweis", "2"), "Hinweis " + titel);
        // The link was not edited, so the joint UPDATE, which also sets MC, has to write back the
        // value it already had.
        EXPECT_EQ(spalte("MC", "2"), "http://a.example");
        EXPECT_EQ(spalte("rDatumgeaendert", "2"), aenderung);
        EXPECT_EQ(spalte("X1", "2"), aufruf);
        EXPECT_EQ(spalte("X1", "2").size(), 18);
        EXPECT_FALSE(F_Text->Text_geaendert());
        EXPECT_EQ(farbe(Komponente<Tafel>(F_Text, "Pn_Gespeichert2")), gruen);
        EXPECT_EQ(gespeichert_liste(), gruen);
        // The title is the sort key in the list queries, so a save may move the row; the list
        // cursor must still stand on the saved text.
        EXPECT_EQ(Form_DB_Init->QText->AsString("rID"), "2");
        EXPECT_EQ(spalte("rTitel", "3"), "Beta"); // no other text touched
    }
}

TEST_F(TextfensterTest, TheUpdateIsOneParameterisedStatement)
{
    // The value contains both kinds of quotes, a semicolon and a comment sign. It survives
    // unchanged only when it is bound as a parameter and not pasted into the SQL.
    Komponente<QPlainTextEdit>(F_Text, "NMemoText")->setPlainText("O'Reilly \"zitiert\"; DROP TABLE tText; --");
    Klick(F_Text, "Pn_Gespeichert2");
    ASSERT_EQ(textupdates().size(), 1);
    // The comparison is literal, including the runs of spaces, so a change to the layout of the
    // statement has to be repeated here.
    EXPECT_EQ(textupdates().first(),
              " UPDATE tText SET  rTitel= :aTitel , rText= :aTxt , rHinweis= :aHinweis , rDatumgeaendert= :aDatneu ,"
              "  MC= :a_Link      WHERE tText.rID= :aaID ");
    EXPECT_EQ(spalte("rText", "2"), "O'Reilly \"zitiert\"; DROP TABLE tText; --");
    // The table still exists with its four seeded rows, so nothing in the body was executed.
    EXPECT_EQ(wert("SELECT count(*) FROM tText"), "4");
}

// The saves that run whatever the flag says write the text only when it
// differs from the stored one; the rest of the save cycle runs always.
TEST_F(TextfensterTest, AnUnconditionalSaveRewritesOnlyAChangedText)
{
    // Ways to save that end with the fields equal to the stored row, so the UPDATE of the text
    // must be skipped.
    const std::vector<std::pair<const char*, std::function<void()>>> speichern = {
        {"text window indicator", [] { Klick(F_Text, "Pn_Gespeichert2"); }},
        {"undo after an edit taken back",
         [] {
             // Typing and deleting the same character raises the flag although the body is "Erster
             // Text" again. The comparison with the stored text, not the flag, has to decide.
             QTest::keyClicks(Komponente<QPlainTextEdit>(F_Text, "NMemoText"), "x");
             QTest::keyClick(Komponente<QPlainTextEdit>(F_Text, "NMemoText"), Qt::Key_Backspace);
             Klick(F_Text, "Bt__ursprung_Undo");
         }},
        {"unpin without a prefix", [] { Klick(F_Text, "Bt_Un_PinMe"); }},
    };
    for (const auto& [name, ausloesen] : speichern) {
        SCOPED_TRACE(name);
        // X1 is set to a value no save produces, so finding the call stamp afterwards proves that
        // the rest of the cycle ran even without a text UPDATE.
        Form_DB_Init->ZConn1->ExecuteDirect("UPDATE tText SET X1 = '0' WHERE rID = 2");
        // The indicators are painted red without an edit; green at the end can then only come from
        // the save. This and the X1 reset precede the clearing of the log, so they are not
        // counted.
        Speicheranzeigen_faerben(0x0000FF);
        anweisungen.clear();
        ausloesen();
        EXPECT_TRUE(textupdates().isEmpty());
        EXPECT_EQ(spalte("rDatumgeaendert", "2"), "2020  01  02  10:00:00");
        EXPECT_EQ(spalte("rTitel", "2"), "Alpha");
        EXPECT_EQ(spalte("X1", "2"), aufruf);
        EXPECT_EQ(farbe(Komponente<Tafel>(F_Text, "Pn_Gespeichert2")), gruen);
        EXPECT_FALSE(F_Text->Text_geaendert());
    }

    // A changed link alone is a change: the text is written and dated.
    Komponente<QLineEdit>(F_Text, "Ed_Bild_Link")->setText("http://b.example");
    // The counterpart to the loop: here the click on the indicator uses the joint statement even
    // though only the link differs, and that sets a new change date.
    Klick(F_Text, "Pn_Gespeichert2");
    EXPECT_EQ(textupdates().size(), 1);
    EXPECT_EQ(spalte("MC", "2"), "http://b.example");
    EXPECT_EQ(spalte("rDatumgeaendert", "2"), aenderung);
}

// Return in the link field takes the narrow path, which writes MC only. Date and X1 keep their
// seeded values, and no statement that textupdates() counts is logged.
TEST_F(TextfensterTest, ALinkEditStoresOnlyTheLink)
{
    Komponente<QLineEdit>(F_Text, "Ed_Bild_Link")->setFocus();
    QTest::keyClicks(Komponente<QLineEdit>(F_Text, "Ed_Bild_Link"), "/x");
    // The two flags are independent: a keystroke in the link field must not mark title, body or
    // hint as changed.
    EXPECT_TRUE(F_Text->Link_geaendert());
    EXPECT_FALSE(F_Text->Text_geaendert());
    QTest::keyClick(Komponente<QLineEdit>(F_Text, "Ed_Bild_Link"), Qt::Key_Return);
    EXPECT_EQ(spalte("MC", "2"), "http://a.example/x");
    EXPECT_FALSE(F_Text->Link_geaendert());
    EXPECT_EQ(spalte("rDatumgeaendert", "2"), "2020  01  02  10:00:00");
    EXPECT_EQ(spalte("X1", "2"), "0");
    EXPECT_EQ(farbe(Komponente<Tafel>(F_Text, "Pn_Gespeichert2")), gruen);
    EXPECT_TRUE(textupdates().isEmpty());
}

TEST_F(TextfensterTest, ALinkEditGoesToTheShownTextWhereverTheListStands)
{
    QTest::keyClicks(Komponente<QLineEdit>(F_Text, "Ed_Bild_Link"), "/y");
    // List cursor and shown text now disagree: the cursor is on 3 while the window still shows 2.
    // A save that took its ID from the cursor would put the link into the wrong row.
    Form_DB_Init->QText->Locate("rID", "3"); // the cursor moved, no display yet
    Link_speichern();
    EXPECT_EQ(spalte("MC", "2"), "http://a.example/y");
    EXPECT_EQ(spalte("MC", "3"), "");
}

// Undo goes back to the values the text had when it was displayed, not to those of the last save,
// and it stores them itself.
TEST_F(TextfensterTest, UndoRestoresTheDisplayedStateAndStoresIt)
{
    QTest::keyClicks(Komponente<QLineEdit>(F_Text, "NEditTitel"), "XYZ");
    Komponente<QPlainTextEdit>(F_Text, "NMemoText")->setPlainText("weg damit");
    // Stores an intermediate state, so the undo has to reach back past a save that already
    // succeeded.
    senden(Komponente<QPlainTextEdit>(F_Text, "NMemoText"), QEvent::FocusOut);
    ASSERT_EQ(spalte("rTitel", "2"), "AlphaXYZ");
    // This edit is left unsaved, so the undo meets a stored change and a pending one at the same
    // time.
    Komponente<QPlainTextEdit>(F_Text, "NMemoHinweis")->setPlainText("noch ungespeichert");

    QTest::mouseClick(Komponente<QPushButton>(F_Text, "Bt__ursprung_Undo"), Qt::LeftButton);
    EXPECT_EQ(Komponente<QLineEdit>(F_Text, "NEditTitel")->text(), "Alpha");
    EXPECT_EQ(spalte("rTitel", "2"), "Alpha");
    EXPECT_EQ(spalte("rText", "2"), "Erster Text");
    EXPECT_EQ(spalte("rHinweis", "2"), "h1");
    EXPECT_FALSE(F_Text->Text_geaendert());
    EXPECT_EQ(farbe(Komponente<Tafel>(F_Text, "Pn_Gespeichert2")), gruen);

    // A second undo restores the same values; they are stored already.
    uhr_fest.zeit = uhr_fest.zeit.addSecs(60);
    // The clock now runs one minute ahead, so a rewrite would leave a date other than the expected
    // constant. The old date proves that the second undo wrote nothing.
    Klick(F_Text, "Bt__ursprung_Undo");
    EXPECT_EQ(spalte("rTitel", "2"), "Alpha");
    EXPECT_EQ(spalte("rDatumgeaendert", "2"), aenderung);
}

// Every way of moving to another text keeps an unsaved edit in its own text.
// In the active text window a move hides the link panel, which may hold the
// keyboard (after the "next" click it does): the focus change saves on the
// way, and the move still reaches the other text.
TEST_F(TextfensterTest, MovingAwayKeepsTheEditInItsOwnText)
{
    // Makes the focus changes in this test real ones. Moves can then trigger a nested save, which
    // the directly sent events of the other tests do not cover.
    Textfenster_aktivieren();
    // Each way must leave text 3. The actions differ in whether the list cursor, a button or a
    // search causes the move, but the outcome expected of them is the same.
    const std::vector<std::pair<const char*, std::function<void()>>> wege = {
        {"list row", [this] { zeige("4"); }},
        {"next button",
         [] { QTest::mouseClick(Komponente<QPushButton>(F_Text, "Bt_Liste_hinterher"), Qt::LeftButton); }},
        {"previous button", [] { Klick(F_Text, "Bt_Liste_vorher"); }},
        {"locate by id", [] { Text_finden_ID("4", Fehlmeldung::Melden); }},
        {"locate by title", [] { Text_finden_Titel("  Gamma "); }},
        {"history",
         [] {
             // Gives the other texts call stamps in the form of X1: rID 4 gets "20250104
             // 10:00:00". Text 3 is left out because it is the one being edited.
             Form_DB_Init->ZConn1->ExecuteDirect("UPDATE tText SET X1 = '2025010' || rID || '  10:00:00' "
                                                 "WHERE rID <> 3");
             QTest::mouseClick(Komponente<Tafel>(F_Text, "Pn__Historie"), Qt::LeftButton);
         }},
        {"list re-queried",
         [] {
             // Here the list is loaded again and moved while the edit is still pending, so the old
             // row is no longer under the cursor when the display changes.
             Alle_Texte_laden();
             Form_DB_Init->QText->Locate("rID", "1");
             Datensatz_anzeigen(Anzeige::Teilweise);
         }},
    };
    for (const auto& [name, bewegen] : wege) {
        SCOPED_TRACE(name);
        zeige("3");
        // Read anew in each pass because the edits add up: the first pass turns "Zweiter Text"
        // into "!Zweiter Text", the second one adds another "!" in front.
        const QString vorher = Komponente<QPlainTextEdit>(F_Text, "NMemoText")->toPlainText();
        // The name of the way goes into the link, so a value left over from an earlier pass cannot
        // satisfy the check.
        const QString link = "http://b.example/" + QString(name).replace(' ', '_');
        QTest::keyClicks(Komponente<QPlainTextEdit>(F_Text, "NMemoText"), "!");
        Komponente<QLineEdit>(F_Text, "Ed_Bild_Link")->setText(link);
        bewegen();
        // Fatal on purpose: if the move had failed, the checks below would compare text 3 with
        // itself.
        ASSERT_NE(Aktuelle_Text_ID, "3");
        EXPECT_EQ(spalte("rText", "3"), "!" + vorher);
        EXPECT_EQ(spalte("MC", "3"), link);
        EXPECT_EQ(spalte("rDatumgeaendert", "3"), aenderung);
        EXPECT_FALSE(F_Text->Text_geaendert());
        // The newly shown text is its own, untouched.
        EXPECT_EQ(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->toPlainText(), spalte("rText", Aktuelle_Text_ID));
        // Guards against the edit landing in the row moved to; the marker character may only
        // appear in text 3.
        EXPECT_NE(spalte("rText", Aktuelle_Text_ID).left(1), "!");
        EXPECT_EQ(farbe(Komponente<Tafel>(F_Text, "Pn_Gespeichert2")), gruen);
    }
}

TEST_F(TextfensterTest, ALinkEditIsKeptWhenMovingAway)
{
    QTest::keyClicks(Komponente<QLineEdit>(F_Text, "Ed_Bild_Link"), "/z");
    // Moving away has to store the pending link under the old ID before the new text fills the
    // field. Otherwise the link would be lost or end up in text 3, whose MC must stay empty.
    zeige("3");
    EXPECT_EQ(spalte("MC", "2"), "http://a.example/z");
    EXPECT_EQ(spalte("rDatumgeaendert", "2"), "2020  01  02  10:00:00");
    EXPECT_EQ(spalte("MC", "3"), "");
}

TEST_F(TextfensterTest, ATextThatDropsOutOfTheListIsStillStored)
{
    Abfrage* q = Form_DB_Init->QText;
    q->Close();
    // A narrow list with two rows, "Alpha" and "Beta". Renaming a text can now push it out of the
    // result while it is still on show.
    q->setSQL("SELECT * FROM tText WHERE rTitel LIKE 'Al%' OR rTitel = 'Beta' ORDER BY UPPER(rTitel)");
    q->Open();
    zeige("2");
    Komponente<QLineEdit>(F_Text, "NEditTitel")->setText("Omega");
    senden(Komponente<QLineEdit>(F_Text, "NEditTitel"), QEvent::FocusOut);
    EXPECT_EQ(spalte("rTitel", "2"), "Omega");
    // After the rename only "Beta" matches. The window keeps showing text 2 although the list has
    // no row for it, so the ID of the shown text must not be derived from the list cursor.
    EXPECT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->AsString("rID"), "3"); // the list stands on its first row
    EXPECT_EQ(Komponente<QLineEdit>(F_Text, "NEditTitel")->text(), "Omega");
    EXPECT_EQ(Aktuelle_Text_ID, "2");
    EXPECT_TRUE(dialoge.meldungen().isEmpty());

    // When the list becomes empty it lists all texts again.
    zeige("3");
    Komponente<QLineEdit>(F_Text, "NEditTitel")->setText("Zeta");
    // "Zeta" removes the last match. Instead of an empty list the four texts are expected again,
    // with the cursor on the one just saved.
    Klick(F_Text, "Pn_Gespeichert2");
    EXPECT_EQ(spalte("rTitel", "3"), "Zeta");
    EXPECT_EQ(q->RecordCount(), 4);
    EXPECT_EQ(q->AsString("rID"), "3");
}

TEST_F(TextfensterTest, TheSaveIsNotReentered)
{
    // Any display or list change during the save calls the save again.
    auto verbindung = QObject::connect(Form_DB_Init->DSText, &Datenquelle::DataChange,
                                       [] { F_Text->Datensatz__updaten_und_Oberflaeche_bearbeiten(); });
    Komponente<QPlainTextEdit>(F_Text, "NMemoText")->setPlainText("neu");
    Klick(F_Text, "Pn_Gespeichert2");
    // The connection has no receiver object that could end it, so it has to be cut by its handle
    // before the next steps change the list again.
    QObject::disconnect(verbindung);
    EXPECT_EQ(textupdates().size(), 1);
    EXPECT_EQ(spalte("rText", "2"), "neu");
}

// Each click on pin adds one "0_" and each click on unpin removes one. Two pins give "0_0_Alpha",
// the first unpin "0_Alpha", the second "Alpha", and each click stores the title.
TEST_F(TextfensterTest, PinAndUnpinChangeThePrefixAndStore)
{
    Klick(F_Text, "Bt_PinMe");
    EXPECT_EQ(spalte("rTitel", "2"), "0_Alpha");
    Klick(F_Text, "Bt_PinMe");
    Klick(F_Text, "Bt_Un_PinMe");
    EXPECT_EQ(spalte("rTitel", "2"), "0_Alpha");
    Klick(F_Text, "Bt_Un_PinMe");
    EXPECT_EQ(spalte("rTitel", "2"), "Alpha");
    EXPECT_EQ(spalte("rDatumgeaendert", "2"), aenderung);
}

TEST_F(TextfensterTest, ComingBackToAStoredTextShowsTheStoredValues)
{
    // The list is not re-queried between the moves.
    Komponente<QLineEdit>(F_Text, "NEditTitel")->setText("Alpha neu");
    Komponente<QPlainTextEdit>(F_Text, "NMemoHinweis")->setPlainText("Hinweis neu");
    Komponente<QLineEdit>(F_Text, "Ed_Bild_Link")->setText("http://neu.example");
    zeige("3");
    // The row in the loaded list may still hold the values from before the edit. The display must
    // show what was stored, or the next save would write the old title, hint and link back.
    zeige("2");
    EXPECT_EQ(Komponente<QLineEdit>(F_Text, "NEditTitel")->text(), "Alpha neu");
    EXPECT_EQ(Komponente<QPlainTextEdit>(F_Text, "NMemoHinweis")->toPlainText(), "Hinweis neu");
    EXPECT_EQ(Komponente<QLineEdit>(F_Text, "Ed_Bild_Link")->text(), "http://neu.example");
    EXPECT_EQ(Komponente<Tafel>(F_Text, "Pn_Dat_geaendert")->text(), aenderung);
    // Saving again now keeps those values.
    Klick(F_Text, "Pn_Gespeichert2");
    EXPECT_EQ(spalte("rTitel", "2"), "Alpha neu");
    EXPECT_EQ(spalte("MC", "2"), "http://neu.example");
}

TEST_F(TextfensterTest, RefillingTheShownTextKeepsPendingEdits)
{
    // A display of the same row refills the link field: a link edit is stored first.
    QTest::keyClicks(Komponente<QLineEdit>(F_Text, "Ed_Bild_Link"), "/neu");
    // A partial display leaves an edited body alone but sets the link field again, so the link has
    // to be stored before the field is filled.
    Datensatz_anzeigen(Anzeige::Teilweise);
    EXPECT_EQ(Komponente<QLineEdit>(F_Text, "Ed_Bild_Link")->text(), "http://a.example/neu");
    EXPECT_EQ(spalte("MC", "2"), "http://a.example/neu");

    // A full refill of the same text stores the pending edit first.
    QTest::keyClicks(Komponente<QPlainTextEdit>(F_Text, "NMemoText"), "+");
    Datensatz_anzeigen(Anzeige::Voll);
    // Typed text goes in at the start of the body, hence "+Erster Text". Database and window must
    // agree afterwards, otherwise the refill has swallowed the edit.
    EXPECT_EQ(spalte("rText", "2"), "+Erster Text");
    EXPECT_EQ(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->toPlainText(), "+Erster Text");
    EXPECT_FALSE(F_Text->Text_geaendert());
}

TEST_F(TextfensterTest, AFailedSaveLeavesTheTextMarkedChanged)
{
    // The trigger aborts an UPDATE that names rText and lets others through, so exactly the text
    // save fails with a real database error.
    Form_DB_Init->ZConn1->ExecuteDirect(
        "CREATE TRIGGER sperre BEFORE UPDATE OF rText ON tText BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    QTest::keyClicks(Komponente<QPlainTextEdit>(F_Text, "NMemoText"), "x");
    Klick(F_Text, "Pn_Gespeichert2");
    ASSERT_EQ(dialoge.fehler().size(), 1);
    EXPECT_TRUE(dialoge.fehler()[0].startsWith("Bei \"Text speichern\" ist ein Fehler aufgetreten:\n\n"))
        << qPrintable(dialoge.fehler()[0]);
    EXPECT_TRUE(F_Text->Text_geaendert());
    EXPECT_EQ(farbe(Komponente<Tafel>(F_Text, "Pn_Gespeichert2")), rot);
    EXPECT_EQ(spalte("rText", "2"), "Erster Text");

    // Leaving the field does not try again; a click on the indicator does.
    Form_DB_Init->ZConn1->ExecuteDirect("DROP TRIGGER sperre");
    // The block is gone, so a write would succeed now. The unchanged row proves that leaving the
    // field did not even try.
    senden(Komponente<QPlainTextEdit>(F_Text, "NMemoText"), QEvent::FocusOut);
    EXPECT_EQ(spalte("rText", "2"), "Erster Text");
    QTest::mouseClick(Komponente<Tafel>(F_Text, "Pn_Gespeichert2"), Qt::LeftButton);
    EXPECT_EQ(spalte("rText", "2"), "xErster Text");
    EXPECT_FALSE(F_Text->Text_geaendert());
}

// A save that cannot write is reported once, in German, and keeps the words;
// the automatic saves (focus into a list, leaving a field or the window) wait
// until the text is edited or a save is asked for.
TEST_F(TextfensterTest, AFailedWriteIsReportedOnceAndTriedAgainOnlyAfterAnEditOrARequest)
{
    sqlite3* db = Form_DB_Init->ZConn1->handle();
    // Keeps the locked case short: SQLite gives up after 20 ms instead of holding up each attempt
    // for the usual waiting time.
    sqlite3_busy_timeout(db, 20);
    sqlite3* anderes_programm = nullptr;
    const auto sql = [](const QString& s) { Form_DB_Init->ZConn1->ExecuteDirect(s); };
    // an creates the obstacle, aus removes it, and grund is the reason the message has to contain.
    struct Fall {
        const char* name;
        QString grund;
        std::function<void()> an, aus;
    };
    const std::vector<Fall> faelle = {
        {"disk full", "Der Datenträger ist voll.", [&] { sql("PRAGMA max_page_count = " + wert("PRAGMA page_count")); },
         [&] { sql("PRAGMA max_page_count = 1073741823"); }},
        {"no write permission", "Die Datenbank ist schreibgeschützt", [&] { sql("PRAGMA query_only = 1"); },
         [&] { sql("PRAGMA query_only = 0"); }},
        {"locked by another program", "Die Datenbank ist gesperrt: ein anderes Programm benutzt sie gerade.",
         [&] {
             ASSERT_EQ(sqlite3_open(Aktuelle_Datenbank.toUtf8().constData(), &anderes_programm), SQLITE_OK);
             // An immediate transaction holds the write lock but does not stop readers. Closing
             // that connection in aus rolls the transaction back and so frees the lock.
             ASSERT_EQ(sqlite3_exec(anderes_programm, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
         },
         [&] { sqlite3_close(anderes_programm); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString gespeichert = spalte("rText", "2");
        f.an();
        // A long paste needs new pages of the database file.
        QApplication::clipboard()->setText(QString(20000, 'v'));
        QTest::keyClick(Komponente<QPlainTextEdit>(F_Text, "NMemoText"), Qt::Key_V, Qt::ControlModifier);
        const QString getippt = Komponente<QPlainTextEdit>(F_Text, "NMemoText")->toPlainText();
        // Starts the count of messages at zero for each case; the expected 1, 2, 3 and 4 below
        // build on it.
        dialoge.protokoll.clear();
        // Three rounds of four automatic triggers give twelve occasions to save, and exactly one
        // message may come of them.
        for (int i = 0; i < 3; ++i) {
            senden(Komponente<DatenGrid>(liste, "DBGridTitel"), QEvent::FocusIn);
            senden(Komponente<DatenGrid>(liste, "DBGridSchlagwort"), QEvent::Enter);
            senden(Komponente<QPlainTextEdit>(F_Text, "NMemoText"), QEvent::FocusOut);
            senden(F_Text, QEvent::Leave);
        }
        ASSERT_EQ(dialoge.fehler().size(), 1) << qPrintable(dialoge.protokoll.join("\n"));
        const QString meldung = dialoge.fehler()[0];
        EXPECT_TRUE(meldung.contains("Der Text konnte nicht gespeichert werden.\n\n" + f.grund)) << qPrintable(meldung);
        EXPECT_TRUE(meldung.contains("Ihr eingegebener Text bleibt im Textfenster erhalten."));
        // The raw English text of the database library must not reach the user.
        EXPECT_FALSE(meldung.contains("SQLite")) << qPrintable(meldung);
        EXPECT_EQ(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->toPlainText(), getippt);
        EXPECT_EQ(spalte("rText", "2"), gespeichert);
        EXPECT_TRUE(F_Text->Text_geaendert());
        EXPECT_EQ(farbe(Komponente<Tafel>(F_Text, "Pn_Gespeichert2")), rot);
        EXPECT_EQ(gespeichert_liste(), rot);

        // An edit, then a list entered, tries again; so does a click on either indicator.
        QTest::keyClicks(Komponente<QPlainTextEdit>(F_Text, "NMemoText"), "e");
        // The first focus event may try again because of the edit and fails; the second finds no
        // new edit and stays silent. So the count rises by one, not by two.
        senden(Komponente<DatenGrid>(liste, "DBGridTitel"), QEvent::FocusIn);
        senden(Komponente<DatenGrid>(liste, "DBGridTitel"), QEvent::FocusIn);
        EXPECT_EQ(dialoge.fehler().size(), 2);
        QTest::mouseClick(Komponente<Tafel>(F_Text, "Pn_Gespeichert2"), Qt::LeftButton);
        EXPECT_EQ(dialoge.fehler().size(), 3);
        QTest::mouseClick(Komponente<Tafel>(liste, "Pn_Gespeichert"), Qt::LeftButton);
        EXPECT_EQ(dialoge.fehler().size(), 4);
        EXPECT_EQ(spalte("rText", "2"), gespeichert);

        f.aus();
        // The obstacle is gone and the click writes the whole body, including the characters typed
        // after the first failure. The count of four shows that no further message appeared.
        QTest::mouseClick(Komponente<Tafel>(F_Text, "Pn_Gespeichert2"), Qt::LeftButton);
        EXPECT_EQ(dialoge.fehler().size(), 4);
        EXPECT_EQ(spalte("rText", "2"), Komponente<QPlainTextEdit>(F_Text, "NMemoText")->toPlainText());
        EXPECT_FALSE(F_Text->Text_geaendert());
        EXPECT_EQ(farbe(Komponente<Tafel>(F_Text, "Pn_Gespeichert2")), gruen);
    }
}

// Another program deleted the shown text: a save says so, keeps the words
// and offers them as a new text.
TEST_F(TextfensterTest, ATextDeletedMeanwhileKeepsTheWordsAndOffersThemAsANewText)
{
    const QString frage = "Der angezeigte Text ist in der Datenbank nicht mehr vorhanden";
    QTest::keyClicks(Komponente<QPlainTextEdit>(F_Text, "NMemoText"), "neu ");
    Form_DB_Init->ZConn1->ExecuteDirect("DELETE FROM tText WHERE rID = 2");
    // One "Nein" is queued for the six triggers below, since the question may come up only once.
    dialoge.antworten = {false};
    for (int i = 0; i < 3; ++i) {
        senden(Komponente<DatenGrid>(liste, "DBGridTitel"), QEvent::FocusIn);
        senden(Komponente<QPlainTextEdit>(F_Text, "NMemoText"), QEvent::FocusOut);
    }
    ASSERT_EQ(dialoge.fragen().size(), 1);
    EXPECT_TRUE(dialoge.fragen()[0].startsWith(frage)) << qPrintable(dialoge.fragen()[0]);
    EXPECT_TRUE(
        dialoge.fragen()[0].endsWith("Bei \"Nein\" bleiben Ihre Eingaben ungespeichert im Textfenster stehen."));
    EXPECT_EQ(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->toPlainText(), "neu Erster Text");
    EXPECT_TRUE(F_Text->Text_geaendert());
    EXPECT_EQ(farbe(Komponente<Tafel>(F_Text, "Pn_Gespeichert2")), rot);
    EXPECT_EQ(gespeichert_liste(), rot);

    // Asked for, the save offers it again; Yes stores the words as a new text and shows it.
    dialoge.antworten = {true};
    // An explicit request asks again although the automatic saves have gone quiet after the
    // "Nein".
    QTest::mouseClick(Komponente<Tafel>(F_Text, "Pn_Gespeichert2"), Qt::LeftButton);
    ASSERT_EQ(dialoge.fragen().size(), 2);
    const QString neu = wert("SELECT rID FROM tText WHERE rText = 'neu Erster Text'");
    ASSERT_FALSE(neu.isEmpty());
    EXPECT_EQ(spalte("rTitel || '|' || rHinweis", neu), "Alpha|h1");
    // The new text takes over the keyword link of the deleted one as well, not only its words.
    EXPECT_EQ(wert("SELECT group_concat(rFKSchlagw) FROM tC WHERE rFKText = " + neu), "1");
    EXPECT_EQ(Aktuelle_Text_ID, neu);
    EXPECT_FALSE(F_Text->Text_geaendert());
    EXPECT_EQ(farbe(Komponente<Tafel>(F_Text, "Pn_Gespeichert2")), gruen);

    // Moving on from a deleted text asks before its words are replaced. In the
    // active window the click on the button first takes the keyboard from the
    // body, which asks as the save does; "Nein" there leaves the move to ask.
    Textfenster_aktivieren();
    zeige("3");
    Komponente<QPlainTextEdit>(F_Text, "NMemoText")->setFocus();
    QTest::keyClicks(Komponente<QPlainTextEdit>(F_Text, "NMemoText"), "weg ");
    Form_DB_Init->ZConn1->ExecuteDirect("DELETE FROM tText WHERE rID = 3");
    // Answers in the order of the questions: "Nein" when the body loses the keyboard, "Ja" when
    // the move itself asks. With the two from before that makes four.
    dialoge.antworten = {false, true};
    QTest::mouseClick(Komponente<QPushButton>(F_Text, "Bt_Liste_hinterher"), Qt::LeftButton);
    ASSERT_EQ(dialoge.fragen().size(), 4);
    EXPECT_TRUE(dialoge.fragen()[2].endsWith("bleiben Ihre Eingaben ungespeichert im Textfenster stehen."));
    // The wording differs from the question before: here a "Nein" would discard the words, because
    // the next text takes their place.
    EXPECT_TRUE(dialoge.fragen()[3].endsWith("Bei \"Nein\" werden Ihre Eingaben verworfen."));
    EXPECT_FALSE(wert("SELECT rID FROM tText WHERE rText = 'weg Zweiter Text'").isEmpty());
    EXPECT_NE(Aktuelle_Text_ID, "3");
}

// Bytes that are no valid UTF-8 show as replacement characters; a save keeps
// them in every field that was not edited.
TEST_F(TextfensterTest, ASaveKeepsTheStoredBytesOfTheFieldsNotEdited)
{
    const QStringList roh = {"54C3FF", "4BFE0D0A4C", "48FF"}; // title, body, hint
    const QStringList spalten = {"rTitel", "rText", "rHinweis"};
    // Same order as roh and spalten, so one index selects column, stored bytes and widget
    // together.
    const std::vector<QWidget*> felder = {Komponente<QLineEdit>(F_Text, "NEditTitel"),
                                          Komponente<QPlainTextEdit>(F_Text, "NMemoText"),
                                          Komponente<QPlainTextEdit>(F_Text, "NMemoHinweis")};
    for (int bearbeitet = 0; bearbeitet < 3; ++bearbeitet) {
        SCOPED_TRACE(qPrintable(spalten[bearbeitet]));
        // The bytes are written as a blob cast to text, which SQLite takes over unchanged. Sent as
        // a QString they would be encoded anew and the invalid ones lost.
        Form_DB_Init->ZConn1->ExecuteDirect("UPDATE tText SET rTitel = CAST(X'" + roh[0] + "' AS TEXT), rText = CAST(X'"
                                            + roh[1] + "' AS TEXT), rHinweis = CAST(X'" + roh[2]
                                            + "' AS TEXT) WHERE rID = 2");
        Alle_Texte_laden();
        // The detour over text 3 makes the window load text 2 afresh from the row just prepared.
        zeige("3");
        zeige("2");
        QTest::keyClicks(felder[size_t(bearbeitet)], "z");
        QTest::mouseClick(Komponente<Tafel>(F_Text, "Pn_Gespeichert2"), Qt::LeftButton);
        // hex() compares bytes instead of decoded characters. Only the edited column may differ;
        // writing back what an unedited field shows would store the replacement characters
        // instead.
        for (int i = 0; i < 3; ++i)
            if (i == bearbeitet)
                EXPECT_NE(spalte("hex(" + spalten[i] + ")", "2"), roh[i]);
            else
                EXPECT_EQ(spalte("hex(" + spalten[i] + ")", "2"), roh[i]) << qPrintable(spalten[i]);
    }
}

// The expected value comes from a real QPlainTextEdit and not from a constant, so the helper is
// held to what the widget does, including separators, no-break spaces and the null string.
TEST(Feldinhalt, IsWhatTheMemoGivesBack)
{
    QPlainTextEdit memo;
    for (const QString& wert : {QString("a\r\nb\r\n"), QString("a\rb"), QString("a\nb"), QString("\r\n\r\n\r"),
                                QString("x\u2028y\u2029z"), QString("a\u00a0b"), QString("kein Umbruch"), QString()}) {
        memo.setPlainText(wert);
        EXPECT_EQ(Wie_im_Memo(wert), memo.toPlainText()) << wert.toStdString();
        EXPECT_TRUE(Gleicher_Memotext(wert, memo.toPlainText())) << wert.toStdString();
    }
    // The comparison ignores the kind of line end, but a line break and a space remain different.
    EXPECT_FALSE(Gleicher_Memotext("a\r\nb", "a b"));
}

// Stored bodies with CR LF line ends (encrypted texts, imported files) are
// what the memo shows: displaying one is no edit, and saving never rewrites it.
TEST_F(TextfensterTest, LineEndsOfAStoredTextAreNoEdit)
{
    const QString koerper = "Zeile 1\r\nZeile 2\r\n\r\nEnde\r\n";
    const QString hinweis = "h\r\nx";
    // The four seeded texts hold IDs 1 to 4, so the new row becomes 5.
    text_anlegen("Delta", koerper, hinweis, ""); // rID 5
    Alle_Texte_laden();
    zeige("5");
    EXPECT_EQ(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->toPlainText(), "Zeile 1\nZeile 2\n\nEnde\n");

    // An edit hides this window, as the first test shows. If it is still visible after the refill,
    // the converted line ends were not taken for a change.
    krypto->show();
    anweisungen.clear();
    Datensatz_anzeigen(Anzeige::Voll); // a full display of the shown text
    EXPECT_FALSE(Komponente<QPushButton>(F_Text, "Bt__ursprung_Undo")->isEnabled());
    EXPECT_TRUE(krypto->isVisible());
    EXPECT_FALSE(F_Text->Text_geaendert());

    // Read as hex because a changed line end, 0D0A against 0A, is easily missed in plain strings.
    const QString roh = "SELECT hex(rText) || '/' || hex(rHinweis) FROM tText WHERE rID = 5";
    const QString gespeichert = wert(roh);
    ASSERT_EQ(gespeichert, koerper.toUtf8().toHex().toUpper() + "/" + hinweis.toUtf8().toHex().toUpper());
    Klick(F_Text, "Pn_Gespeichert2");
    EXPECT_TRUE(textupdates().isEmpty());
    EXPECT_EQ(wert(roh), gespeichert);
    EXPECT_EQ(spalte("rDatumgeaendert", "5"), "2020  01  02  10:00:00");

    // An edit of the title is stored; body and hint keep their stored bytes.
    Komponente<QLineEdit>(F_Text, "NEditTitel")->setText("Delta neu");
    // The UPDATE names rText and rHinweis too, so it must bind their stored values and not the
    // memo contents, which have lost the CR.
    Klick(F_Text, "Pn_Gespeichert2");
    EXPECT_EQ(spalte("rTitel", "5"), "Delta neu");
    EXPECT_EQ(wert(roh), gespeichert);
}

TEST_F(TextfensterTest, AnOverlongTitleIsRefusedNotCut)
{
    QLineEdit* titel = Komponente<QLineEdit>(F_Text, "NEditTitel");
    // Puts the cursor behind "Alpha" without selecting it; a paste over a selection would replace
    // the title and spoil the length sums below.
    titel->end(false);
    QApplication::clipboard()->setText(QString(100000, 'x'));
    QTest::keyClick(titel, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(titel->text(), "Alpha");
    EXPECT_FALSE(F_Text->Text_geaendert());
    // The message appears only once the event loop runs, so without this call the log would still
    // be empty.
    QApplication::processEvents();
    EXPECT_EQ(dialoge.meldungen(), QStringList{"Der Titel wäre zu lang: Ein Titel darf höchstens 32767 Zeichen "
                                               "haben.\nDie Eingabe wurde nicht übernommen."});

    // Up to the limit a paste is taken whole and stored.
    dialoge.protokoll.clear();
    // "Alpha" has 5 characters, so this paste fills the title exactly to the limit.
    QApplication::clipboard()->setText(QString(Titel_hoechstens - 5, 'y'));
    QTest::keyClick(titel, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(titel->text().size(), Titel_hoechstens);
    Klick(F_Text, "Pn_Gespeichert2");
    EXPECT_EQ(spalte("length(rTitel)", "2"), QString::number(Titel_hoechstens));

    // A longer title stored by other means is shown and stored whole, unasked.
    Abfrage q(Form_DB_Init->ZConn1, "lang");
    q.setSQL("UPDATE tText SET rTitel = :t WHERE rID = 3");
    // 40000 characters exceed the limit, but it applies to input only. Cutting on display would
    // destroy part of the title at the next save.
    q.ParamByName("t", QString(40000, 'z'));
    q.ExecSQL();
    Alle_Texte_laden();
    zeige("3");
    EXPECT_EQ(titel->text().size(), 40000);
    Komponente<QPlainTextEdit>(F_Text, "NMemoText")->setPlainText("geändert");
    Klick(F_Text, "Pn_Gespeichert2");
    EXPECT_EQ(spalte("length(rTitel)", "3"), "40000");
    // Gives a delayed message the chance to appear; without it the empty log would prove nothing.
    QApplication::processEvents();
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
}
