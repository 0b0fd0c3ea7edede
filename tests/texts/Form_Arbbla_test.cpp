// The worksheet: opening on the shown text, storing back exactly to the text
// it holds, and keeping the words when that text is gone.
#include "Textfenster_Fixture.h"

#include "datastore/Angezeigter_Text.h"
#include "platform/Farben.h"
#include "platform/Komponente.h"
#include "texts/Form_Arbbla.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Drives the worksheet through its real controls and compares what it shows with what the database
// holds afterwards. A test usually shows a text, opens the worksheet on it, changes words and then
// presses the store or cancel button, with the dialog answers queued beforehand. The worksheet
// remembers the ID of its text, so the text window can move on to another one meanwhile. While
// both are on the same text, the text window's fields are read-only, and several tests follow that
// state as the worksheet opens and closes.
TForm_Arbbla* blatt() { return Form_Arbbla; }

// The worksheet's real controls.
QLineEdit* titel() { return Komponente<QLineEdit>(blatt(), "Ed_Arbla_Titel"); }
// The default is the main text; the hints are reached by passing their object name.
QPlainTextEdit* memo(const char* name = "Mm_Arbla_Text") { return Komponente<QPlainTextEdit>(blatt(), name); }
QPushButton* knopf(const char* name) { return Komponente<QPushButton>(blatt(), name); }

// Hands over the text window's current input, unsaved typing included, together with the rID of
// the list's current row. The wanted text must therefore be shown before this call.
void oeffnen() { blatt()->Arbeitsblatt_oeffnen_nn(F_Text->Eingabe(), Form_DB_Init->QText->AsString("rID")); }

// Title, text, hints and held ID in this order; the ID comes from the worksheet's own state, not
// from a control, and is empty when no text is open.
QStringList felder()
{
    return {titel()->text(), memo()->toPlainText(), memo("Mm_Arbbla_Hinweise")->toPlainText(),
            blatt()->Offene_Text_ID()};
}

} // namespace

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ArbeitsblattTest : public TextfensterTest {};

// Two unsaved edits are pending on different texts, 2 in the worksheet and 3 in the text window.
// One press of the store button must write each to its own row without mixing them up.
TEST_F(ArbeitsblattTest, StoringWritesTheWorksheetToItsTextAndTheTextWindowToTheShownOne)
{
    oeffnen();
    EXPECT_TRUE(blatt()->isVisible());
    EXPECT_EQ(felder(), QStringList({"Alpha", "Erster Text", "h1", "2"}));
    EXPECT_TRUE(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->isReadOnly());

    memo()->setPlainText("Alpha vom Blatt");
    // The worksheet keeps holding text 2, so text 3 is free to be edited in the text window.
    zeige("3");
    EXPECT_FALSE(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->isReadOnly());
    Komponente<QPlainTextEdit>(F_Text, "NMemoText")->setPlainText("Beta im Textfenster");
    ASSERT_TRUE(F_Text->Text_geaendert());

    knopf("Bt_ArbBla_speichern_beenden")->click();
    EXPECT_EQ(spalte("rText", "2"), "Alpha vom Blatt");
    EXPECT_EQ(spalte("rText", "3"), "Beta im Textfenster");
    EXPECT_EQ(spalte("rDatumgeaendert", "2"), "2026  03  04  05:06:07");
    EXPECT_FALSE(blatt()->isVisible());
    // Storing empties the title, the text and the held ID; the hints field keeps its old content.
    EXPECT_EQ(felder(), QStringList({"", "", "h1", ""}));
    // Writing text 2 must not pull the text window or the list away from text 3.
    EXPECT_EQ(Aktuelle_Text_ID, "3");
    EXPECT_EQ(Form_DB_Init->QText->AsString("rID"), "3");
    EXPECT_EQ(dialoge.protokoll, QStringList());

    // On the same text the worksheet's words are what remains.
    zeige("2");
    oeffnen();
    memo()->setPlainText("zuletzt vom Blatt");
    knopf("Bt_ArbBla_speichern_beenden")->click();
    EXPECT_EQ(spalte("rText", "2"), "zuletzt vom Blatt");
    // Both windows were on text 2, so the text window has to show the newly stored words as well,
    // and its lock must be gone.
    EXPECT_EQ(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->toPlainText(), "zuletzt vom Blatt");
    EXPECT_FALSE(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->isReadOnly());
}

// Nothing is saved before the worksheet opens, so the typed words can only come from the text
// window's fields. The title is typed at its end, but the hints at their start, which turns "h1"
// into "x h1".
TEST_F(ArbeitsblattTest, TheWorksheetOpensOnWhatTheUserTypedAndStoresItsLinkBack)
{
    QTest::keyClicks(Komponente<QLineEdit>(F_Text, "NEditTitel"), " neu");
    QTest::keyClicks(Komponente<QPlainTextEdit>(F_Text, "NMemoHinweis"), "x ");
    QTest::keyClicks(Komponente<QLineEdit>(F_Text, "Ed_Bild_Link"), "/b");
    Komponente<QAction>(F_Text, "MN_Arbeitsblatt")->trigger();
    EXPECT_EQ(felder(), QStringList({"Alpha neu", "Erster Text", "x h1", "2"}));

    memo()->setPlainText("vom Blatt");
    knopf("Bt_ArbBla_speichern_beenden")->click();
    // The link typed before opening is not among the fields compared above; its arrival in MC
    // shows that it was carried along and stored with the rest.
    EXPECT_EQ(spalte("rTitel || '|' || rText || '|' || rHinweis || '|' || MC", "2"),
              "Alpha neu|vom Blatt|x h1|http://a.example/b");
}

TEST_F(ArbeitsblattTest, AStoreThatFindsNoTextKeepsTheWordsOrStoresThemAsANewText)
{
    const QString frage = "Der Text dieses Arbeitsblatts ist in der geöffneten Datenbank nicht mehr vorhanden (er "
                          "wurde gelöscht, oder es ist eine andere Datenbank geöffnet).\n\nSoll der Inhalt des "
                          "Arbeitsblatts als neuer Text gespeichert werden?\n\nBei \"Nein\" bleibt das Arbeitsblatt "
                          "mit Ihrem Text offen.";
    const QString andere = ordner.datei("andere.reza");
    // Prepared up front, so that the second case has another database to switch to.
    Schema_anlegen(andere);
    const struct {
        const char* fall;
        QString id;
        QStringList felder; // of the worksheet, kept on No
        // Takes the text away from under the open worksheet, by deleting its row or by switching
        // the database.
        std::function<void()> weg;
    } faelle[] = {
        {"text deleted",
         "4",
         {"Gamma", "meine Worte", "h3", "4"},
         [] { Form_DB_Init->ZConn1->ExecuteDirect("DELETE FROM tText WHERE rID = 4"); }},
        {"database switched",
         "3",
         {"Beta", "meine Worte", "h2", "3"},
         [&] {
             // The other database has a text with the same rID: it must stay as it is.
             Form_DB_Init->ZConn1->Disconnect();
             // The connection stays on this database after the case, so the case has to be the
             // last one in the table.
             Datenbank_oeffnen(andere);
             Form_DB_Init->ZConn1->ExecuteDirect("INSERT INTO tText (rID, rTitel, rText) VALUES (3, 'Fremd', 'x')");
             Alle_Texte_laden();
             Datensatz_anzeigen(Anzeige::Teilweise);
         }},
    };
    // Each case first answers No, which must leave the worksheet open and the number of texts
    // unchanged, and then Yes, which must add exactly one text. With text 4 deleted from the four,
    // the count is 3, stays 3 after No and becomes 4 after Yes.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        zeige(f.id);
        oeffnen();
        memo()->setPlainText("meine Worte");
        f.weg();
        // Counted after the text is gone; counted earlier, the deletion would hide the added text.
        const QString texte = wert("SELECT COUNT(*) FROM tText");

        dialoge.protokoll.clear();
        dialoge.antworten = {false};
        knopf("Bt_ArbBla_speichern_beenden")->click();
        EXPECT_EQ(dialoge.protokoll, QStringList{"Frage: " + frage});
        EXPECT_TRUE(blatt()->isVisible());
        EXPECT_EQ(felder(), f.felder);
        EXPECT_EQ(wert("SELECT COUNT(*) FROM tText"), texte);

        dialoge.antworten = {true};
        knopf("Bt_ArbBla_speichern_beenden")->click();
        const QString neu = wert("SELECT MAX(rID) FROM tText");
        EXPECT_EQ(wert("SELECT COUNT(*) FROM tText"), QString::number(texte.toInt() + 1));
        // The first three fields are the stored words; the fourth is the old ID, which the new
        // text does not take over as content.
        EXPECT_EQ(spalte("rTitel || '|' || rText || '|' || rHinweis", neu), f.felder.mid(0, 3).join("|"));
        // A text made this way gets keyword 1 assigned, like other new texts.
        EXPECT_EQ(wert("SELECT group_concat(rFKSchlagw) FROM tC WHERE rFKText = " + neu), "1");
        EXPECT_EQ(Aktuelle_Text_ID, neu);
        EXPECT_FALSE(blatt()->isVisible());
        EXPECT_EQ(blatt()->Offene_Text_ID(), "");
    }
    // Text 3 of the other database shares its rID with the lost one, so a store going by the
    // number alone would have overwritten it.
    EXPECT_EQ(spalte("rTitel || '|' || rText", "3"), "Fremd|x");
}

// The two reasons for refusal are independent: when both apply, both messages appear, the one on
// encryption first. A refused opening leaves the worksheet as it was, holding text 2 or nothing.
TEST_F(ArbeitsblattTest, OpeningIsRefusedForAnEncryptedTextAndWhileOpen)
{
    const QString verschluesselt = "Sie können eine verschlüsselte Datei nicht bearbeiten!";
    const QString offen = "Das Arbeitsblatt ist bereits offen!\r\nBitte schließen Sie erst das geöffnete Arbeitsblatt";
    const struct {
        const char* fall;
        bool pgp, offen;
        QStringList meldungen;
    } faelle[] = {
        {"encrypted", true, false, {verschluesselt}},
        {"open", false, true, {offen}},
        {"both", true, true, {verschluesselt, offen}},
    };
    // The PGP header line inside the text is what makes the text window treat it as encrypted.
    text_anlegen("Delta", "x\n-----BEGIN PGP MESSAGE-----\nabc", "h4", ""); // rID 5
    Alle_Texte_laden();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        zeige("2");
        // Opened on text 2, which is not encrypted; the attempt under test follows on text 5 or 3.
        if (f.offen)
            oeffnen();
        const QString id = f.pgp ? "5" : "3";
        zeige(id);
        ASSERT_EQ(F_Text->Text_ist_PGP(), f.pgp);
        dialoge.protokoll.clear();
        oeffnen();
        EXPECT_EQ(dialoge.meldungen(), f.meldungen);
        EXPECT_EQ(blatt()->Offene_Text_ID(), f.offen ? "2" : "");
        dialoge.antworten = {true};
        // This also closes the worksheet where it was open, so the next case starts without one.
        knopf("Bt_ArbBla_abbrechen")->click(); // Yes: shows the text again
        EXPECT_EQ(Aktuelle_Text_ID, id);
        EXPECT_EQ(F_Text->Text_ist_PGP(), f.pgp);
    }
}

TEST_F(ArbeitsblattTest, TheWorksheetHoldsItsTextItselfWhateverItsHiddenEditShows)
{
    // Taken before opening, to prove that the red title seen later comes from the worksheet
    // holding the text.
    const QColor titel_vorher = farbe(Komponente<QLineEdit>(F_Text, "NEditTitel"));
    ASSERT_NE(titel_vorher, Farbe(Farbe_Rot));
    arbeitsblatt_oeffnen("2");
    EXPECT_EQ(Komponente<QLineEdit>(blatt(), "Ed_Arbla_ID")->text(), "2");
    // Makes the hidden edit disagree with the held ID. Reading the edit instead would lock text 3,
    // free text 2 and store into the wrong row.
    Komponente<QLineEdit>(blatt(), "Ed_Arbla_ID")->setText("3");

    EXPECT_EQ(blatt()->Gehaltene_Text_ID(), "2");
    EXPECT_TRUE(blatt()->Haelt_Text("2"));
    EXPECT_FALSE(blatt()->Haelt_Text("3"));
    // Shows the record anew, so lock and colour are worked out again after the hidden edit was
    // changed.
    Datensatz_anzeigen(Anzeige::Teilweise);
    EXPECT_TRUE(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->isReadOnly());
    EXPECT_EQ(farbe(Komponente<QLineEdit>(F_Text, "NEditTitel")), Farbe(Farbe_Rot));
    zeige("3");
    EXPECT_FALSE(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->isReadOnly());

    memo()->setPlainText("vom Blatt");
    knopf("Bt_ArbBla_speichern_beenden")->click();
    EXPECT_EQ(spalte("rText", "2"), "vom Blatt");
    EXPECT_EQ(spalte("rText", "3"), "Zweiter Text");
    EXPECT_EQ(blatt()->Offene_Text_ID(), "");
}

// Closing the frame and pressing the cancel button both ask first: No keeps the worksheet open,
// Yes drops its words and unlocks the text window.
TEST_F(ArbeitsblattTest, LeavingWithoutStoringAsksAndTheFrameNeverClosesWithoutTheQuestion)
{
    oeffnen();
    memo()->setPlainText("verworfen");
    dialoge.antworten = {false};
    blatt()->close();
    EXPECT_TRUE(blatt()->isVisible());
    dialoge.antworten = {false};
    knopf("Bt_ArbBla_abbrechen")->click();
    EXPECT_TRUE(blatt()->isVisible());
    // One question for each of the two attempts.
    EXPECT_EQ(dialoge.fragen().size(), 2);

    dialoge.antworten = {true};
    blatt()->close();
    EXPECT_FALSE(blatt()->isVisible());
    EXPECT_EQ(spalte("rText", "2"), "Erster Text");
    EXPECT_FALSE(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->isReadOnly());
}

// The red notice of the list window shows while the text window's fields are
// read-only and goes with the worksheet; a later warning stays.
TEST_F(ArbeitsblattTest, TheReadOnlyNoticeLastsExactlyWhileTheWorksheetHoldsTheShownText)
{
    const QString hinweis = " Dieser Datensatz ist im \"Read-Only-Modus\"! ";
    // isHidden() looks at the panel's own state, whereas isVisible() would also be false while a
    // parent window is not shown. The text is compared too, because other warnings use the same
    // label.
    const auto hinweis_sichtbar = [&] {
        return !Komponente<QWidget>(FGrd, "Pn_Warnung")->isHidden()
               && Komponente<QLabel>(FGrd, "LbWarnung")->text() == hinweis;
    };
    arbeitsblatt_oeffnen("2");
    ASSERT_TRUE(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->isReadOnly());
    EXPECT_TRUE(hinweis_sichtbar());

    // Answering No leaves the worksheet holding the text, so lock and notice must both survive the
    // cancel button.
    dialoge.antworten = {false}; // stay on the worksheet
    knopf("Bt_ArbBla_abbrechen")->click();
    EXPECT_TRUE(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->isReadOnly());
    EXPECT_TRUE(hinweis_sichtbar());

    dialoge.antworten = {true};
    knopf("Bt_ArbBla_abbrechen")->click();
    ASSERT_FALSE(blatt()->isVisible());
    EXPECT_FALSE(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->isReadOnly());
    EXPECT_FALSE(Komponente<QLineEdit>(F_Text, "NEditTitel")->isReadOnly());
    EXPECT_FALSE(Komponente<QPlainTextEdit>(F_Text, "NMemoHinweis")->isReadOnly());
    EXPECT_TRUE(Komponente<QWidget>(FGrd, "Pn_Warnung")->isHidden());

    // Another warning written after the notice is not taken back with it.
    arbeitsblatt_oeffnen("2");
    ASSERT_TRUE(hinweis_sichtbar());
    // Replaces the notice in the same label with a warning of another origin.
    Komponente<QAction>(FGrd, "MN_Sel_Gemerkte_Titel_nur1")->trigger();
    const QString gemerkt = Komponente<QLabel>(FGrd, "LbWarnung")->text();
    ASSERT_NE(gemerkt, hinweis);
    dialoge.antworten = {true};
    knopf("Bt_ArbBla_abbrechen")->click();
    EXPECT_FALSE(Komponente<QPlainTextEdit>(F_Text, "NMemoText")->isReadOnly());
    EXPECT_FALSE(Komponente<QWidget>(FGrd, "Pn_Warnung")->isHidden());
    // The lock is lifted as before, but the panel stays, since its text is no longer the notice.
    EXPECT_EQ(Komponente<QLabel>(FGrd, "LbWarnung")->text(), gemerkt);
}

TEST_F(ArbeitsblattTest, AltGRaisesAndAltKLowersTheThreeFonts)
{
    oeffnen();
    // The sizes are checked relative to this one: from 10, say, three times Alt+G gives 13 and one
    // Alt+K then 12.
    const int vorher = memo()->font().pointSize();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(memo(), Qt::Key_G, Qt::AltModifier);
    // The casts give the list one common element type, which the differing control classes would
    // not yield by themselves.
    for (QWidget* w : {static_cast<QWidget*>(titel()), static_cast<QWidget*>(memo()),
                       static_cast<QWidget*>(memo("Mm_Arbbla_Hinweise"))})
        EXPECT_EQ(w->font().pointSize(), vorher + 3) << w->objectName().toStdString();
    // Pressed in the hints but checked on the main text: the key changes the fonts together,
    // whichever field has the focus.
    QTest::keyClick(memo("Mm_Arbbla_Hinweise"), Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(memo()->font().pointSize(), vorher + 2);
    EXPECT_EQ(memo()->toPlainText(), "Erster Text"); // the keys were consumed
}
