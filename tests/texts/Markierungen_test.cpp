// The column setter's flags, the important mark, recalls with the calendar
// and the recall notice, and the remembered texts.
#include "Textfenster_Fixture.h"

#include "datastore/Angezeigter_Text.h"
#include "lists/Texte_neu_abfragen.h"
#include "platform/Farben.h"
#include "platform/Komponente.h"
#include "texts/Form_Recall_exist.h"
#include "texts/Gemerkte_Texte.h"
#include "texts/Markierungen.h"
#include "texts/logik/Markierungs_Regeln.h"

#include <QCalendarWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <stdexcept>

namespace {

// The recall notice's list.
QPlainTextEdit* recall_liste() { return Komponente<QPlainTextEdit>(Form_Recall_exist, "Mm_Recall_exist"); }

// Writes to the table behind the windows' backs, so a test that needs the title list to match
// loads it again afterwards, with Alle_Texte_laden() or a new query.
void setzen(const QString& sql) { Form_DB_Init->ZConn1->ExecuteDirect(sql); }

// Collects the titles in the row order of the current result of QText, so a plain comparison
// checks the sort order as well. Tests that care only about which texts are listed sort both sides
// first.
QStringList Titelliste()
{
    QStringList t;
    for (int i = 0; i < Form_DB_Init->QText->RecordCount(); ++i)
        t << Form_DB_Init->QText->Wert(i, "rTitel").toString();
    return t;
}

// The cases split this at the commas, so no title in it may contain one.
const QString Alle_vier = QStringLiteral("Default-Eintrag,Alpha,Beta,Gamma");

} // namespace

TEST_F(TextfensterTest, ColumnSetterFlagsDecideRefusalResetAndList)
{
    // Each case starts with X3 as "0900", where the digit's place is the rID. Writing 9 to text 3
    // gives "0990", and with the reset first "0090". The id 77 matches no row, so X3 stays "0900".
    // The new query for the value 7 then finds nothing, and all four texts are listed with a
    // warning.
    const struct {
        const char* was;
        const char* ids;
        const char* wert;
        Spaltenoptionen optionen;
        bool gesetzt;
        const char* x3;     // X3 of the texts 1..4 afterwards
        QString titel;      // the title list afterwards, by title
        bool keine_treffer; // the empty-list warning
    } faelle[] = {
        {"add to one", "3", "9", {}, true, "0990", Alle_vier, false},
        {"reset first", "3", "9", {.alle_nullen = true}, true, "0090", Alle_vier, false},
        {"every text", "alles", "9", {}, true, "9999", Alle_vier, false},
        {"list the holders", "3", "9", {.neu_abfragen = true}, true, "0990", "Alpha,Beta", false},
        {"no holder falls back", "77", "7", {.neu_abfragen = true}, true, "0900", Alle_vier, true},
        {"only a selection", "3", "9", {.nur_Auswahl = true, .neu_abfragen = true}, false, "0900", Alle_vier, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        // Puts X3 back to "0900" whatever the case before left there, so the cases do not depend
        // on their order.
        setzen("UPDATE tText SET X3 = CASE rID WHEN 2 THEN '9' ELSE '0' END");
        // The full list has to be in place for each case: it is what makes the setter refuse under
        // nur_Auswahl.
        Alle_Texte_laden();
        // The label and the dialogue log outlive a pass of the loop; without clearing them a
        // warning from the case before would count for this one.
        Komponente<QLabel>(liste, "LbWarnung")->clear();
        dialoge.protokoll.clear();
        // The return value is false only for the refused case, in which all texts are listed
        // although a selection is demanded. Nothing is written then and the message is shown
        // instead.
        EXPECT_EQ(Spalte_setzen("X3", f.wert, f.ids, f.optionen), f.gesetzt);
        // The inner ORDER BY feeds the rows to group_concat by rID, which ties each digit to its
        // text.
        EXPECT_EQ(wert("SELECT group_concat(X3, '') FROM (SELECT X3 FROM tText ORDER BY rID)"), f.x3);
        QStringList titel = Titelliste();
        // Both sides are sorted in the same way, since these cases test which texts are listed and
        // not their order.
        titel.sort(Qt::CaseInsensitive);
        QStringList erwartet = f.titel.split(',');
        erwartet.sort(Qt::CaseInsensitive);
        EXPECT_EQ(titel, erwartet);
        EXPECT_EQ(dialoge.meldungen(), f.gesetzt ? QStringList() : QStringList{Meldung_alle_angezeigt});
        EXPECT_EQ(Komponente<QLabel>(liste, "LbWarnung")->text().contains("kein Datensatz"), f.keine_treffer);
    }
    // A column name outside the fixed list never reaches the statement.
    anweisungen.clear();
    // The check must come before any SQL is built, because a column name cannot be bound as a
    // value. The second name below carries an assignment of its own and has to be refused as a
    // whole.
    EXPECT_THROW(Spalte_setzen("rTitel", "x", "3"), std::invalid_argument);
    EXPECT_THROW(Spalte_setzen("X3 = 1, rTitel", "x", "3"), std::invalid_argument);
    // The statement log was emptied just before, so any UPDATE in it would come from the two
    // refused calls.
    EXPECT_TRUE(anweisungen.filter("UPDATE").isEmpty());
    EXPECT_EQ(wert("SELECT rTitel FROM tText WHERE rID = 3"), "Beta");
}

TEST_F(TextfensterTest, MarkingIsNewOnceThenRenewedAndMovesTheTextToTheTop)
{
    Komponente<QAction>(F_Text, "Mn_Wichtig_Txt_als_wichtig_kennzeichnen")->trigger();
    ASSERT_EQ(dialoge.meldungen().size(), 1);
    EXPECT_TRUE(dialoge.meldungen().first().startsWith("Die Markierung ist neu gesetzt \n\nDer Titel \n\"Alpha\""));
    // The mark is the fixed clock's time written as year, month, day and then the time of day: 4
    // March 2026, 05:06:07. In this form the text order of the marks is also their order in time.
    EXPECT_EQ(spalte("T3", "2"), "2026030405:06:07");

    // Marking leaves only the marked texts in the list, so all are loaded again before text 3 is
    // shown.
    Alle_Texte_laden();
    zeige("3");
    // Moves the clock on so that the marks differ: Beta gets 05:07:07 against Alpha's 05:06:07 and
    // therefore comes first. With equal marks the order would prove nothing.
    uhr_fest.zeit = uhr_fest.zeit.addSecs(60);
    Text_markieren();
    EXPECT_EQ(Titelliste(), QStringList({"Beta", "Alpha"}));

    zeige("2");
    uhr_fest.zeit = uhr_fest.zeit.addSecs(60);
    Text_markieren();
    EXPECT_TRUE(dialoge.meldungen().last().startsWith("Die Markierung ist aktualisiert \n\n"));
    // Two steps of 60 seconds after the first mark. The renewed mark replaces the old one, which
    // brings Alpha back to the top.
    EXPECT_EQ(spalte("T3", "2"), "2026030405:08:07");
    EXPECT_EQ(Titelliste(), QStringList({"Alpha", "Beta"}));
    EXPECT_EQ(Aktuelle_Text_ID, "2");
}

TEST_F(TextfensterTest, UnmarkingClearsOnlyTheShownTextAfterYes)
{
    // Two texts carry the mark, so that a deletion reaching beyond the shown text would be
    // noticed.
    setzen("UPDATE tText SET T3 = '2026010110:00:00' WHERE rID IN (2, 3)");
    Alle_Texte_laden();
    // The scripted answers stand in for the user; false is No, and the mark must survive it.
    dialoge.antworten = {false};
    Markierung_loeschen();
    EXPECT_EQ(dialoge.fragen().size(), 1);
    EXPECT_EQ(spalte("T3", "2"), "2026010110:00:00");

    dialoge.antworten = {true};
    Komponente<QAction>(F_Text, "Mn_Wichtig_Txt_entfernen")->trigger();
    EXPECT_EQ(spalte("T3", "2"), "");
    EXPECT_EQ(spalte("T3", "3"), "2026010110:00:00");

    // Text 4 was never marked, so the message comes without a question being asked first.
    Alle_Texte_laden();
    zeige("4");
    dialoge.protokoll.clear();
    Markierung_loeschen();
    EXPECT_EQ(dialoge.meldungen(), QStringList{Nicht_markiert_Meldung("Gamma")});
    EXPECT_TRUE(dialoge.fragen().isEmpty());
}

TEST_F(TextfensterTest, RecallFromTheCalendarWarnsForTodayAndThePast)
{
    const QString ende = "Der nächst-fällige Recall liegt nun in der Sortierung an erster Stelle der Titelliste.";
    // The fixed clock says 4 March 2026, so the three days are tomorrow, today and yesterday. The
    // warnings for the last two do not stop the entry: the recall is stored and confirmed all the
    // same.
    const struct {
        QDate tag;
        const char* t2;
        QStringList meldungen;
    } faelle[] = {
        {QDate(2026, 3, 5), "20260305", {"Der Recall ist eingetragen für den:\n     05.03.2026\n" + ende}},
        {QDate(2026, 3, 4),
         "20260304",
         {"Sie geben das heutige Datum als Recall ein!?",
          "Der Recall ist eingetragen für den:\n     04.03.2026\n" + ende}},
        {QDate(2026, 3, 3),
         "20260303",
         {"Sie geben ein Datum aus der Vergangenheit als Recall ein!??",
          "Der Recall ist eingetragen für den:\n     03.03.2026\n" + ende}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.t2);
        dialoge.protokoll.clear();
        // Stands for the day picked in the calendar.
        dialoge.daten = {f.tag};
        Komponente<QAction>(F_Text, "Mn_Recall_Txt_als_wichtig_kennzeichnen")->trigger();
        // The calendar opens on today even when a recall is stored: in the second case T2 already
        // holds 20260305 from the first.
        EXPECT_EQ(dialoge.kalender_start, QDate(2026, 3, 4));
        EXPECT_EQ(spalte("T2", "2"), f.t2);
        EXPECT_EQ(dialoge.meldungen(), f.meldungen);
        EXPECT_EQ(Titelliste(), QStringList{"Alpha"});
        EXPECT_EQ(Komponente<QLineEdit>(F_Text, "Ed_Recall")->text(), Recall_Datum());
    }
    // Cancelled: nothing changes.
    dialoge.protokoll.clear();
    // The last case used up its scripted day, so the calendar returns without one. The recall
    // stored by that case must stay.
    Recall_setzen();
    EXPECT_EQ(spalte("T2", "2"), "20260303");
    EXPECT_EQ(Komponente<QLabel>(liste, "LbWarnung")->text(), " Eingabe abgebrochen! ");
    EXPECT_TRUE(dialoge.meldungen().isEmpty());

    // The calendar is the window's own, with its two buttons.
    Kalender_Dialog* k = Komponente<Kalender_Dialog>(F_Text, "Kalender");
    EXPECT_EQ(k->Bt_Ok->text(), "&Ok");
    EXPECT_EQ(k->Bt_Abbrechen->text(), "Abbrechen");
}

TEST_F(TextfensterTest, DeletingARecallAsksAndRefreshesTheNotice)
{
    // The shown text has no recall yet, so only the message appears.
    Recall_loeschen();
    EXPECT_EQ(dialoge.meldungen(), QStringList{"Für diesen Text ist kein Recall hinterlegt!"});

    // Both days lie before the fixed today, so both texts would appear in the notice as due. Only
    // the shown one is deleted below.
    setzen("UPDATE tText SET T2 = '20260301' WHERE rID IN (2, 3)");
    dialoge.protokoll.clear();
    dialoge.antworten = {false};
    Recall_loeschen();
    EXPECT_EQ(dialoge.fragen(), QStringList{"Wollen Sie den Recall löschen?"});
    EXPECT_EQ(spalte("T2", "2"), "20260301");

    dialoge.antworten = {true};
    Komponente<QAction>(F_Text, "Mn_Recall_Txt_entfernen")->trigger();
    // A deleted recall is stored as "0" and not as an empty value; being shorter than six
    // characters it counts as no recall.
    EXPECT_EQ(spalte("T2", "2"), "0");
    EXPECT_EQ(spalte("T2", "3"), "20260301");
    EXPECT_EQ(dialoge.meldungen().last(), "Recall gelöscht");
    // The notice is filled again after the deletion: Beta is still due and marked, while Alpha has
    // gone from it.
    EXPECT_TRUE(recall_liste()->toPlainText().contains(" !!! 01.03.2026 : Beta !!!"));
    EXPECT_FALSE(recall_liste()->toPlainText().contains("Alpha"));
}

// After each mark or recall entry the shown text's two fields tell what is
// stored for it.
TEST_F(TextfensterTest, MarkAndRecallFieldsShowTheStoredStateAfterEachOperation)
{
    // Works out the expected field text from the database. Fewer than six characters in T3, such
    // as "" or "0", mean unmarked.
    const auto marker = [this] {
        return spalte("T3", Aktuelle_Text_ID).size() >= 6 ? "\"wichtig\" markiert" : "nicht markiert";
    };
    const auto recall = [this] {
        const QString t2 = spalte("T2", Aktuelle_Text_ID);
        return t2.size() < 6 ? QString("  kein Recall") : Recall_Datum_aus(t2);
    };
    // The order of the rows matters, since each entry works on what the one before left: mark,
    // unmark, enter a recall, delete it. The mark field stays "nicht markiert" through both recall
    // steps, as a recall does not touch the mark.
    const struct {
        QAction* eintrag;
        std::deque<bool> antworten;
        QString marker_danach;
    } faelle[] = {
        {Komponente<QAction>(F_Text, "Mn_Wichtig_Txt_als_wichtig_kennzeichnen"), {}, "\"wichtig\" markiert"},
        {Komponente<QAction>(F_Text, "Mn_Wichtig_Txt_entfernen"), {true}, "nicht markiert"},
        {Komponente<QAction>(F_Text, "Mn_Recall_Txt_als_wichtig_kennzeichnen"), {}, "nicht markiert"},
        {Komponente<QAction>(F_Text, "Mn_Recall_Txt_entfernen"), {true}, "nicht markiert"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eintrag->objectName().toStdString());
        dialoge.antworten = f.antworten;
        dialoge.daten = {QDate(2026, 3, 20)};
        f.eintrag->trigger();
        EXPECT_EQ(Aktuelle_Text_ID, "2");
        EXPECT_EQ(Komponente<QLineEdit>(F_Text, "Ed_Marker")->text(), f.marker_danach);
        // Compares the field with the stored value too, so a field that is right while the table
        // is wrong also fails.
        EXPECT_EQ(Komponente<QLineEdit>(F_Text, "Ed_Marker")->text(), marker());
        EXPECT_EQ(Komponente<QLineEdit>(F_Text, "Ed_Recall")->text(), recall());
    }
    EXPECT_EQ(spalte("T2", "2"), "0");
}

TEST_F(TextfensterTest, RecallNoticeAtStart)
{
    TForm_Recall_exist* f = Form_Recall_exist;
    f->hide();
    // A placeholder text: if it is still there after the call, the notice was neither opened nor
    // refilled.
    recall_liste()->setPlainText("alt");
    // The result is 0 without recalls, 1 when there are some but none before today, and 2 as soon
    // as one lies before today.
    EXPECT_EQ(F_Text->Recall_Liste_zu_Beginn_zeigen_n(), 0);
    EXPECT_TRUE(f->isHidden());
    EXPECT_EQ(recall_liste()->toPlainText(), "alt");

    // The blanks around the title are deliberate: the notice shows it trimmed, while the title
    // list further down keeps them.
    setzen("UPDATE tText SET T2 = '20260304', rTitel = '  Heute ' WHERE rID = 2");
    EXPECT_EQ(F_Text->Recall_Liste_zu_Beginn_zeigen_n(), 1);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->pos(), F_Text->pos() + QPoint(90, 40));
    EXPECT_EQ(recall_liste()->toPlainText(), "\n  Ihre Recalls:\n\n     04.03.2026 : Heute\n\n"
                                             "  Es sind Recalls eingetragen. Fällige Recalls gibt es aber noch nicht");
    EXPECT_EQ(recall_liste()->palette().color(QPalette::Base), Farbe(Farbe_Recall_Liste));

    setzen("UPDATE tText SET T2 = '20260303' WHERE rID = 4");
    EXPECT_EQ(F_Text->Recall_Liste_zu_Beginn_zeigen_n(), 2);
    // The earlier day comes first although it belongs to the text with the higher rID.
    EXPECT_TRUE(recall_liste()->toPlainText().startsWith(
        "\n  Ihre Recalls:\n\n !!! 03.03.2026 : Gamma !!!\n     04.03.2026 : Heute\n"));
    EXPECT_EQ(recall_liste()->palette().color(QPalette::Base), Farbe(Farbe_Rot));

    // The button closes the notice and lists the texts with recalls, ordered by their day.
    Komponente<QPushButton>(f, "Bt_Recalls_zeigen")->click();
    EXPECT_TRUE(f->isHidden());
    EXPECT_EQ(Titelliste(), QStringList({"Gamma", "  Heute "}));
}

TEST_F(TextfensterTest, RememberedTexts)
{
    Text_nicht_mehr_merken();
    EXPECT_EQ(dialoge.meldungen(), QStringList{"Dieser Text ist kein \"gemerkter Titel\""});

    Text_merken();
    EXPECT_EQ(spalte("X3", "2"), "9");
    EXPECT_EQ(Titelliste(), QStringList{"Alpha"});
    EXPECT_EQ(Komponente<QLabel>(liste, "LbWarnung")->text(),
              " Der aktuelle Titel ist den \"gemerkten Texten\" hinzugefügt ");

    // All texts listed: only the message.
    Alle_Texte_laden();
    // The label still holds the text from remembering Alpha; it is emptied so that the check below
    // can show that the refusal writes nothing there.
    Komponente<QLabel>(liste, "LbWarnung")->clear();
    dialoge.protokoll.clear();
    Auswahl_merken();
    EXPECT_EQ(dialoge.meldungen(), QStringList{Meldung_alle_angezeigt});
    EXPECT_EQ(wert("SELECT group_concat(X3, '') FROM (SELECT X3 FROM tText ORDER BY rID)"), "0900");
    EXPECT_TRUE(Komponente<QLabel>(liste, "LbWarnung")->text().isEmpty());

    // A selection joins them: the texts with a link.
    setzen("UPDATE tText SET MC = 'http://b.example' WHERE rID IN (3, 4)");
    Texte_neu_abfragen(Sort_Link, 0, "0");
    // Only two links were set here, so Alpha brings its own. The list must be a true selection, or
    // Auswahl_merken() would refuse again as above.
    ASSERT_EQ(Titelliste().size(), 3);
    Auswahl_merken();
    // Every listed text gets the 9, and text 1, which is not in the selection, keeps its 0.
    EXPECT_EQ(wert("SELECT group_concat(X3, '') FROM (SELECT X3 FROM tText ORDER BY rID)"), "0999");
    QStringList gemerkt = Titelliste();
    gemerkt.sort();
    EXPECT_EQ(gemerkt, QStringList({"Alpha", "Beta", "Gamma"}));
    EXPECT_TRUE(Komponente<QLabel>(liste, "LbWarnung")->text().contains("Selektion(!!)"));

    zeige("3");
    Text_nicht_mehr_merken();
    EXPECT_EQ(spalte("X3", "3"), "0");
    EXPECT_FALSE(Titelliste().contains("Beta"));

    // Clears X3 for all texts. No remembered text is left to list, so all four are shown.
    Gemerkte_zuruecksetzen();
    EXPECT_EQ(wert("SELECT group_concat(X3, '') FROM (SELECT X3 FROM tText ORDER BY rID)"), "0000");
    EXPECT_EQ(Titelliste().size(), 4);
    EXPECT_EQ(Komponente<QLabel>(liste, "LbWarnung")->text(), " Ihre Liste \"gemerkte Texte\" ist nun initialisiert ");
}
