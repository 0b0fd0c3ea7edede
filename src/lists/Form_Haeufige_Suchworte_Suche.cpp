// Form_Haeufige_Suchworte: the word field, the logic search, the search-word
// list and the window's keys.
#include "lists/Form_Haeufige_Suchworte.h"

#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Kleine_Routinen.h"
#include "lists/FGrd.h"
#include "lists/Listen_Aufrufe.h"
#include "lists/Texte_neu_abfragen.h"
#include "lists/Wortsuchen.h"
#include "lists/daten/Suchlogik.h"
#include "lists/logik/Suchmuster.h"
#include "platform/Anweisung.h"
#include "platform/Dialoge.h"
#include "platform/Fehlergrenze.h"
#include "platform/Fenster_zeigen.h"
#include "platform/Transaktion.h"
#include "platform/Uhr.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Written into EditSuchKeyword as a warning and compared with its text later. At 19 characters it
// would pass the length check, so both uses must share this one constant.
const QString Nicht_leer = QStringLiteral("nicht leer lassen!!");

} // namespace

void TForm_Haeufige_Suchworte::Liste_Keywords_zeigen()
{
    Fenster_zeigen(this);
    aufrufe().Anzahl_Listen_Eintraege();
    // Lets the pending paint events run, so the window is drawn before the wait begins.
    QApplication::processEvents();
    uhr().warten(1000);
}

void TForm_Haeufige_Suchworte::Wort_ins_Keywort_Textfeld_eintragen(const QString& wort)
{
    Ed_Zwischenspeicher->setText(Trimmen(wort));
    Fenster_zeigen(this);
    PageControl1->setCurrentIndex(0);
}

void TForm_Haeufige_Suchworte::Wort_vormerken(const QString& wort) { Ed_Zwischenspeicher->setText(Trimmen(wort)); }

// Both setText calls fire textChanged, which updates the two search menus; an empty word empties
// both fields.
void TForm_Haeufige_Suchworte::Suchwort_uebernehmen(const QString& wort)
{
    Ed_SuWo4->setText(wort);
    Ed_Zwischenspeicher->setText(wort);
}

void TForm_Haeufige_Suchworte::Anzahl_Suchworte_zeigen()
{
    // Counts the rows of the query that is open in QWords_3. While a search by first letters is
    // showing, that is the number of hits and not the size of the whole list.
    Lb_Anzahl_Keywords->setText(QString::number(Form_DB_Init->QWords_3->RecordCount()));
}

void TForm_Haeufige_Suchworte::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    raise();
}

// ---- logic fields and the logic search ----

void TForm_Haeufige_Suchworte::Logikmenue_Aktivieren()
{
    // One field with text is enough to enable the menu, and a field holding only spaces counts as
    // filled.
    bool belegt = false;
    for (QLineEdit* f : Logikfelder())
        belegt = belegt || !f->text().isEmpty();
    Mn_Main_Wort_Logik->menuAction()->setEnabled(belegt);
}

void TForm_Haeufige_Suchworte::Abfragefelder__fuellen(QLineEdit* feld)
{
    if (feld->text().isEmpty())
        feld->setText(Ed_Zwischenspeicher->text());
    else
        feld->clear();
    // Suchwortfelder_leeren locks the AND and NOT rows; a double click on a logic field opens them
    // again, whether it filled or emptied that field.
    Pn_Und1->setEnabled(true);
    Pn_Und2->setEnabled(true);
}

void TForm_Haeufige_Suchworte::Suchwortfelder_leeren()
{
    // Clearing a filled field fires textChanged, so the logic menu is disabled once the last text
    // is gone.
    for (QLineEdit* f : Logikfelder())
        f->clear();
    Pn_Und1->setEnabled(false);
    Pn_Und2->setEnabled(false);
}

void TForm_Haeufige_Suchworte::Haeufige_Suchworte_suchen(Suchbereich bereich)
{
    // The three groups go in separately as OR, AND and NOT words. Empty fields are passed along
    // too.
    const Suchlogik_Plan plan = Wortlogik_planen(
        {Ed_SuWo1->text(), Ed_SuWo2->text(), Ed_SuWo3->text(), Ed_SuWo4->text()},
        {Ed_SuWo_und_5->text(), Ed_SuWo_und_6->text()}, {Ed_SuWo_nicht_7->text(), Ed_SuWo_nicht_8->text()});
    Markieren_und_abfragen(plan, bereich);
    // The count of all texts, so the result counts as a selection.
    Gesamtzahl_auffrischen();
    Leere_Auswahl_abfangen();
    // The first row is made current before the display call.
    Form_DB_Init->QText->First();
    aufrufe().Datensatz_anzeigen(Anzeige::Teilweise);
    // The list window may not exist yet, in which case there is nothing to raise.
    if (FGrd)
        FGrd->raise();
}

// ---- the search-word list ----

void TForm_Haeufige_Suchworte::Words_von_Buchstaben_Suche(const QString& text, Abfrage* abfrage)
{
    // A lone space leaves the current list untouched.
    if (text == " ")
        return;
    abfrage->Close();
    abfrage->SQL_Clear();
    abfrage->SQL_Add("SELECT * FROM w_key");
    // The C++ literal yields a single backslash as escape character, and the pattern from
    // Muster_beginnt has to use the same one.
    abfrage->SQL_Add("WHERE rw_key LIKE :Such ESCAPE '\\'");
    abfrage->SQL_Add("ORDER BY UPPER(rw_key)");
    abfrage->ParamByName("Such", Muster_beginnt(text));
    abfrage->Open();
    // One matching row is enough to disable the button; it is enabled when nothing in the list
    // matches the typed text.
    BtNeusKeyword->setEnabled(abfrage->RecordCount() == 0);
}

void TForm_Haeufige_Suchworte::Wort_in_die_KeywortListe_eintragen(const QString& wort)
{
    if (wort.size() < 3) {
        ShowMessage(QStringLiteral("Keywords sollten länger als 2 Zeichen sein!"));
        return;
    }
    Fenster_zeigen(this);
    Abfrage* q = Form_DB_Init->QWords_3;
    Verbindung* v = Form_DB_Init->ZWords;
    {
        // Insert and clean-up share one transaction, so a duplicate is not committed between the
        // two steps.
        Transaktion t(*v);
        q->Close();
        q->SQL_Clear();
        q->SQL_Add("INSERT INTO w_key ( rw_key )");
        q->SQL_Add(" VALUES ( :Slw )");
        q->ParamByName("Slw", wort);
        q->ExecSQL();
        // Keeps the lowest rID of each word. If "Haus" has rID 4 and is added again as 9, row 9
        // goes and row 4 stays.
        v->ExecuteDirect("  Delete from w_key Where rID NOT IN ( Select Min(rID) from w_key" + SQL_Group_by
                         + "rw_key ) ");
        t.commit();
    }
    // The query object was used for the INSERT and may have held a filtered search before, so it
    // needs the full list again before the jump to the word.
    q->setSQL(" Select * from w_key ORDER BY rw_key COLLATE NOCASE ASC");
    q->Open();
    ZuZeileWordsKeyspringen(wort);
    aufrufe().Anzahl_Listen_Eintraege();
    // Emptying the edit does not start a new search, because the search hangs on key releases; the
    // full list stays visible.
    EditSuchKeyword->clear();
}

void TForm_Haeufige_Suchworte::ZuZeileWordsKeyspringen(const QString& wort)
{
    Abfrage* q = Form_DB_Init->QWords_3;
    if (q->RecordCount() == 0 || wort.isEmpty())
        return;
    // The word is trimmed for the comparison. Without a match the list goes to its first row.
    if (!q->Locate("rw_key", Trimmen(wort))) {
        q->First();
        return;
    }
    // Up to 7 rows on either side come into view; the found row stays current.
    const int zeile = q->RecNo();
    // Rows count from 0. With 20 rows and the match at row 3, the cursor goes back 3 and returns,
    // then goes on min(16, 7) = 7 to row 10 and returns to 3.
    const int davor = qMin(zeile, 7);
    q->MoveBy(-davor);
    q->MoveBy(davor);
    const int danach = qMin(q->RecordCount() - 1 - zeile, 7);
    q->MoveBy(danach);
    q->MoveBy(-danach);
}

void TForm_Haeufige_Suchworte::BtNeusKeywordClick()
{
    const QString wort = EditSuchKeyword->text();
    // The warning the edit shows is no search word either.
    if (wort.size() < 3 || wort == Nicht_leer) {
        EditSuchKeyword->setText(Nicht_leer);
        EditSuchKeyword->setFocus();
        return;
    }
    Wort_in_die_KeywortListe_eintragen(wort);
}

void TForm_Haeufige_Suchworte::BtKeyword_loeschenClick()
{
    aufrufe().Anzahl_Listen_Eintraege();
    Abfrage* q = Form_DB_Init->QWords_3;
    // The last remaining row of the open query is not deleted.
    if (q->RecordCount() < 2)
        return;
    // Each exact string stands in the list once.
    Anweisung loeschen(*q->Connection(), "DELETE FROM w_key WHERE rw_key = :Wort");
    // Takes the word from the query's current row, not from the word field.
    loeschen.binden(":Wort", q->FieldByName("rw_key"));
    loeschen.ausfuehren();
    q->Refresh();
}

// ---- closing and keys ----

void TForm_Haeufige_Suchworte::Bt_Key_schliessenClick()
{
    // If a sheet could not be written the window stays open, so its text is still there for
    // another attempt.
    if (Keywords_speichern())
        hide();
}

// Runs the same searches as the menu entries that name these keys. Keys without a case, F8 among
// them, return false and go on to the base class.
bool TForm_Haeufige_Suchworte::FormKeyDown(int taste)
{
    const QString wort = Ed_Zwischenspeicher->text();
    switch (taste) {
    case Qt::Key_F1:
        ShowMessage(QStringLiteral("Bitte lesen Sie das ausführliche Kapitel zu diesem Thema im \"Handbuch\""));
        return true;
    case Qt::Key_F2:
        Haeufige_Suchworte_suchen(Suchbereich::Alle_Texte);
        return true;
    case Qt::Key_F3:
        Haeufige_Suchworte_suchen(Suchbereich::Auswahl);
        return true;
    case Qt::Key_F4:
        Wortsuche(wort);
        return true;
    case Qt::Key_F5:
        Differenzierte_Wortsuche(wort, Suchfelder::Alle);
        return true;
    case Qt::Key_F6:
        Hinweissuche(wort);
        return true;
    case Qt::Key_F7:
        Differenzierte_Wortsuche(wort, Suchfelder::Hinweis);
        return true;
    case Qt::Key_F9:
        Suchwortfelder_leeren();
        return true;
    default:
        return false;
    }
}

void TForm_Haeufige_Suchworte::keyPressEvent(QKeyEvent* e)
{
    if (!Fehlergrenze_Filter("Funktionstaste", [&] { return FormKeyDown(e->key()); }))
        QWidget::keyPressEvent(e);
}

bool TForm_Haeufige_Suchworte::eventFilter(QObject* o, QEvent* e)
{
    return Fehlergrenze_Filter("Eingabe im Fenster der Suchworte", [&] { return Ereignis(o, e); });
}

bool TForm_Haeufige_Suchworte::Ereignis(QObject* o, QEvent* e)
{
    // The sender may be a sheet or its viewport, whose parent is the sheet; both lead to the same
    // blatt. Text edits that are not among the nine sheets are dropped below.
    auto* blatt = qobject_cast<QPlainTextEdit*>(o);
    if (!blatt && o->parent())
        blatt = qobject_cast<QPlainTextEdit*>(o->parent());
    if (blatt && !Blaetter().contains(blatt))
        blatt = nullptr;
    auto* feld = qobject_cast<QLineEdit*>(o);
    const bool logikfeld = feld && Logikfelder().contains(feld);

    switch (e->type()) {
    case QEvent::KeyPress:
        // The function keys reach the window: no control here takes them.
        // Tab in a sheet opens its menu and writes nothing into the sheet.
        if (blatt && o == blatt && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab) {
            Zu_Key_PopUp(blatt);
            return true;
        }
        return false;
    case QEvent::KeyRelease:
        // Auto-repeat releases are ignored, so holding a key down starts one search when it is let
        // go.
        if (o == EditSuchKeyword && !static_cast<QKeyEvent*>(e)->isAutoRepeat()) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            // On Enter this search runs first; the insert that follows then puts the full list
            // back.
            Words_von_Buchstaben_Suche(EditSuchKeyword->text(), Form_DB_Init->QWords_3);
            if (k == Qt::Key_Return || k == Qt::Key_Enter)
                Wort_in_die_KeywortListe_eintragen(EditSuchKeyword->text());
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (logikfeld && (static_cast<QMouseEvent*>(e)->modifiers() & Qt::ControlModifier))
            Wortsuche(feld->text());
        else if (blatt && o != blatt) {
            // The word is read before the selection is cleared. With 12 to 17 selected and the
            // caret at 17, clearing first would move the start to 17.
            Ed_Zwischenspeicher->setText(Trimmen(Blattwort(blatt)));
            QTextCursor c = blatt->textCursor();
            c.clearSelection();
            // textCursor() returns a copy, so the cleared selection takes effect only through this
            // call.
            blatt->setTextCursor(c);
        }
        return false;
    case QEvent::MouseButtonDblClick:
        if (logikfeld) {
            Abfragefelder__fuellen(feld);
        } else if (blatt && o != blatt) {
            const QString wort = Trimmen(Blattwort(blatt));
            QTextCursor c = blatt->textCursor();
            c.clearSelection();
            blatt->setTextCursor(c);
            // The word was saved above, so the search no longer depends on the selection.
            Wortsuche(wort);
        }
        // Returning false lets the control handle the double click as usual afterwards.
        return false;
    default:
        return false;
    }
}
