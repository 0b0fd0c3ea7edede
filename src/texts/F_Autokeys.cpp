/*
 * Text analysis window: it lists the words of the shown text and maintains a list of common words,
 * the table w_allg in the word database. Memo_Worte_in_Liste fills the word list and, if the
 * checkbox is set, leaves out the common words. A clicked word goes into Ed_Vorkommende_Worte,
 * from where the menu actions and buttons read it. The common words are shown through the shared
 * query QWords, which the methods here close, give new SQL and reopen. Autokeys_DB_initialisieren
 * prepares the database; showEvent starts the analysis only while its connection is open.
 */
#include "texts/F_Autokeys.h"

#include "datastore/Datenbank.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Kleine_Routinen.h"
#include "lists/Form_Haeufige_Suchworte.h"
#include "lists/Wortsuchen.h"
#include "platform/Anweisung.h"
#include "platform/DatenGrid.h"
#include "platform/Dialoge.h"
#include "platform/Fehlergrenze.h"
#include "platform/Ordner.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/F_Text.h"
#include "texts/Rubriken.h"
#include "texts/Schlagworte.h"
#include "texts/daten/Zentrieren.h"
#include "texts/logik/Allgemeinwoerter.h"
#include "texts/logik/Wortroutinen.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

TF_Autokeys* F_Autokeys = nullptr;

namespace {

Verbindung* woerter() { return Form_DB_Init->ZWords; }

// True when the table never held a row (AUTOINCREMENT keeps a counter once it did).
bool nie_gefuellt(const QString& tabelle)
{
    // A table name cannot be bound in SQL, so it is joined into the FROM part and has to be a
    // fixed name from the code. In sqlite_sequence the same name is an ordinary value and is
    // bound.
    Anweisung a(*woerter(), "SELECT NOT EXISTS (SELECT 1 FROM " + tabelle
                                + ") AND NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = :t)");
    a.binden(":t", tabelle);
    return a.schritt() && a.ganzzahl(0) == 1;
}

const QString Suchwort_Zettora = QStringLiteral("INSERT INTO  \"w_key\" ( rw_key ) VALUES ( \"Zettora\" )");

// Does nothing while there is no text window; the Leave events pass an empty text to take the hint
// back.
void Hinweis(const QString& text)
{
    if (F_Text)
        F_Text->Zeige_Pfad("", text);
}

} // namespace

TF_Autokeys::TF_Autokeys(QWidget* parent) : QWidget(parent)
{
    aufbauen();
    verbinden_alle();
    // Moving to another text closes the analysis and empties its word list.
    Datenhalter_verbinden(&TForm_DB_Init::Textzeile_gewechselt, this, "Textanalyse schließen", [this] {
        ListBx_im_akt_Text_vorkommende_Worte->clear();
        hide();
    });
    Datenhalter_verbinden(&TForm_DB_Init::Wortdatenbank_gewechselt, this, "Wortliste binden",
                          [this] { DBGrid_Word_allg->setDatenquelle(Form_DB_Init->DSWords); });
}

void TF_Autokeys::verbinden_alle()
{
    QListWidget* liste = ListBx_im_akt_Text_vorkommende_Worte;
    verbinden(liste, &QListWidget::itemClicked, this, "Wort wählen",
              [this](QListWidgetItem* e) { Ed_Vorkommende_Worte->setText(e->text()); });
    verbinden(liste, &QListWidget::itemDoubleClicked, this, "Wort zu den Allgemeinwörtern",
              [this](QListWidgetItem*) { VorkWort_in_Allgemeinliste_uebertragen(); });
    // Qt delivers key presses to the list itself but mouse events to its viewport, so the filter
    // has to sit on both. The same holds for the grid below.
    liste->installEventFilter(this);
    liste->viewport()->installEventFilter(this);
    DBGrid_Word_allg->installEventFilter(this);
    DBGrid_Word_allg->viewport()->installEventFilter(this);
    Ed_AllgWords_such->installEventFilter(this);

    verbinden(Mn_Zu_Keywords, &QAction::triggered, this, "Zu den Keywords",
              [this] { Form_Haeufige_Suchworte->Wort_ins_Keywort_Textfeld_eintragen(gewaehltes_Wort()); });
    verbinden(Mn_Text_analysieren, &QAction::triggered, this, "Textanalyse", [this] { Memo_Worte_in_Liste(3); });
    verbinden(Bt_Worte_auflisten, &QPushButton::clicked, this, "Worte auflisten", [this] { Memo_Worte_in_Liste(3); });
    verbinden(Mn_Wort_in_DB_suchen, &QAction::triggered, this, "Wort in DB suchen",
              [this] { Wortsuche(gewaehltes_Wort()); });
    verbinden(Mn_Wort_zu_Allgemeinwoertern, &QAction::triggered, this, "Wort zu den Allgemeinwörtern",
              &TF_Autokeys::VorkWort_in_Allgemeinliste_uebertragen);
    verbinden(Mn_Wort_zu_Schlagwort, &QAction::triggered, this, "Wort zu einem Schlagwort machen",
              [this] { Schlagwort_neu(gewaehltes_Wort()); });
    verbinden(Mn_Wort_zu_Rubrik, &QAction::triggered, this, "Wort in die Rubrikliste",
              [this] { Rubrik_neu(gewaehltes_Wort()); });
    verbinden(Mn_Fenster_schliessen, &QAction::triggered, this, "Fenster schließen", &TF_Autokeys::Fenster_schliessen);
    verbinden(Bt_Key_Fenster_schliessen, &QPushButton::clicked, this, "Fenster schließen",
              &TF_Autokeys::Fenster_schliessen);
    verbinden(Bt_Haeufige_Suchw_oeffnen, &QPushButton::clicked, this, "Zu den Keywords",
              &TF_Autokeys::Bt_Haeufige_Suchw_oeffnenClick);
    verbinden(Bt_Wort_zufuegen, &QPushButton::clicked, this, "Wort zufügen", &TF_Autokeys::Bt_Wort_zufuegenClick);
    verbinden(Bt_Wort_loeschen, &QPushButton::clicked, this, "Allgemeinwort löschen",
              &TF_Autokeys::Bt_Wort_loeschenClick);
    verbinden(Ed_AllgWords_such, &QLineEdit::textChanged, this, "Allgemeinwörter filtern",
              &TF_Autokeys::Ed_AllgWords_suchChange);
    // The help panel is shown and put away by its position alone: closing moves it down to y 3500,
    // beyond the visible area, and keeps its x.
    verbinden(BT__Hilfe, &QPushButton::clicked, this, "Hilfe", [this] { Pn_Hilfe_Textanalyse->move(8, 48); });
    verbinden(Bt__Beenden, &QPushButton::clicked, this, "Hilfe schließen",
              [this] { Pn_Hilfe_Textanalyse->move(Pn_Hilfe_Textanalyse->x(), 3500); });
}

QString TF_Autokeys::gewaehltes_Wort() const { return Ed_Vorkommende_Worte->text(); }

void TF_Autokeys::Autokeys_DB_initialisieren()
{
    Verbindung* w = woerter();
    w->Disconnect();
    w->setDatabase(Datei_Wortdatenbank);
    // Checked before connecting, because SQLite can create a missing file on opening, and then a
    // new database could not be told from an old one.
    if (!QFileInfo::exists(Datei_Wortdatenbank)) {
        Ordner_der_Datei_bereitstellen(Datei_Wortdatenbank);
        w->Connect(true);
        w->ExecuteGuarded(QString::fromUtf8(Wortdatenbank_Tabellen[0]));
        w->ExecuteGuarded(QString::fromUtf8(Wortdatenbank_Tabellen[1]));
        // When this insert succeeds, the nie_gefuellt test for w_key below answers false and the
        // word is not added a second time.
        w->ExecuteGuarded(Suchwort_Zettora);
        w->ExecuteGuarded(QString::fromUtf8(Wortdatenbank_Tabellen[2]));
    }
    Wortdatenbank_oeffnen();
    // A file that never held its words (left empty, or made without them)
    // gets them now; a list the user emptied stays empty.
    if (nie_gefuellt("w_key")) {
        w->ExecuteDirect(Suchwort_Zettora);
        Form_DB_Init->QWords_3->Open();
    }
    if (nie_gefuellt("w_allg"))
        Wort_allg_einfuegen(QString::fromUtf8(Allgemeinwoerter_Text), 1);
}

// Adds to w_allg: modus 0 stores the text as one entry, any other value splits it into words and
// inserts them all with one statement. Splitting must yield at least one word, since VALUES
// without a row is not valid SQL. Either way duplicates are removed, the full list is shown and
// the counts are renewed.
void TF_Autokeys::Wort_allg_einfuegen(const QString& text, int modus)
{
    if (modus == 0) {
        Abfrage* q = Form_DB_Init->QWords;
        q->Close();
        // QWords itself carries the INSERT, so the grid's SELECT is gone until
        // Alle_Allg_Words_zeigen sets it again.
        q->setSQL("INSERT INTO w_allg ( rw_allg )  VALUES ( :Slw ) ");
        q->ParamByName("Slw", text);
        q->ExecSQL();
    } else {
        QStringList worte;
        Text_in_Worte_teilen(text, worte);
        QStringList zeilen;
        // One placeholder per word: three words give "( ? ), ( ? ), ( ? )". Parameters count from
        // 1, so the word at index 0 is bound to number 1.
        for (qsizetype i = 0; i < worte.size(); ++i)
            zeilen << "( ? )";
        Anweisung a(*woerter(), "INSERT INTO w_allg ( rw_allg ) VALUES " + zeilen.join(", "));
        for (qsizetype i = 0; i < worte.size(); ++i)
            a.binden(int(i) + 1, worte[i]);
        a.ausfuehren();
    }
    // Keeps the lowest rID of each word: with the same word in rows 4 and 90, row 90 goes.
    // Bt_Wort_loeschenClick relies on this uniqueness when it deletes by word.
    woerter()->ExecuteDirect(" Delete from w_allg Where rID NOT IN ( Select Min(rID) from w_allg" + SQL_Group_by
                             + "rw_allg ) ");
    // Has to run before the jump, which searches the rows of QWords and needs the full list open
    // there.
    Alle_Allg_Words_zeigen();
    ZuZeileWordsAllgspringen(text);
    Anzahl_Listen_Eintraege();
}

// Works on the contents of the window's fields, so edits not yet stored are analysed too. minimum
// is handed on to Worte_des_Textes.
void TF_Autokeys::Memo_Worte_in_Liste(int minimum)
{
    const Textzeile t = F_Text->Eingabe();
    // The spaces keep words apart at the field borders: the title "Brot" and the body "Mehl" would
    // otherwise become "BrotMehl".
    QStringList worte = Worte_des_Textes(t.rTitel + " " + t.rText + " " + t.rHinweis, minimum);
    if (CheckBox_Worte_bereinigen->isChecked()) {
        Anweisung a(*woerter(), "SELECT 1 FROM w_allg WHERE rw_allg = :Wort");
        QStringList bleiben;
        for (const QString& wort : std::as_const(worte)) {
            // The statement is prepared once and used for each word; SQLite refuses new bindings
            // on a statement that was stepped and not reset.
            a.zuruecksetzen();
            a.binden(":Wort", wort);
            // No row means the word is not a common one, so it stays in the list.
            if (!a.schritt())
                bleiben << wort;
        }
        worte = bleiben;
    }
    QListWidget* liste = ListBx_im_akt_Text_vorkommende_Worte;
    liste->clear();
    liste->addItems(worte);
    liste->setSortingEnabled(true);
    liste->sortItems();
    Anzahl_Listen_Eintraege();
    // While the title list stands on the shown text, a partial display leaves title, body and hint
    // as typed; on another row Datensatz_zeigen turns it into a full one.
    Datensatz_anzeigen(Anzeige::Teilweise);
}

void TF_Autokeys::Anzahl_Listen_Eintraege()
{
    // Counts the rows QWords holds at the moment, so with a filter set this is the number of
    // matches.
    Lb_Allg_Worte->setText(QString::number(Form_DB_Init->QWords->RecordCount()));
    Lb_Anzahl_Wortextrakte->setText(QString::number(ListBx_im_akt_Text_vorkommende_Worte->count()));
    if (Form_Haeufige_Suchworte)
        Form_Haeufige_Suchworte->Anzahl_Suchworte_zeigen();
}

void TF_Autokeys::Alle_Allg_Words_zeigen()
{
    {
        // Without the blocker, clearing a filled field would fire textChanged, and
        // Ed_AllgWords_suchChange would call this method again and open the query twice.
        const QSignalBlocker still(Ed_AllgWords_such);
        Ed_AllgWords_such->clear();
    }
    Abfrage* q = Form_DB_Init->QWords;
    q->Close();
    q->setSQL(" Select * from w_allg ORDER BY rw_allg COLLATE NOCASE ASC");
    q->Open();
    q->First();
}

void Allgemeine_Worte_filtern(const QString& text)
{
    Abfrage* q = Form_DB_Init->QWords;
    q->Close();
    q->SQL_Clear();
    q->SQL_Add("SELECT * FROM w_allg");
    q->SQL_Add("WHERE rw_allg LIKE :Such");
    q->SQL_Add("ORDER BY UPPER(rw_allg)");
    // A search by beginning: "ab" becomes "ab%" and finds "Aber" as well as "abends", since LIKE
    // in SQLite ignores the case of ASCII letters.
    q->ParamByName("Such", text + "%");
    q->Open();
    q->First();
}

// Moves the cursor of QWords to the word and centres its row; a miss goes to the first row. With
// an empty list or an empty word the cursor stays where it is.
void TF_Autokeys::ZuZeileWordsAllgspringen(const QString& wort)
{
    Abfrage* q = Form_DB_Init->QWords;
    if (q->RecordCount() == 0 || wort.isEmpty())
        return;
    if (q->Locate("rw_allg", Trimmen(wort), true))
        Zeile_zentrieren(q);
    else
        q->First();
}

// Moves a word from the text's list to the common words. It needs both a current list entry and a
// word in the field, else it only asks for a choice.
void TF_Autokeys::VorkWort_in_Allgemeinliste_uebertragen()
{
    QListWidgetItem* eintrag = ListBx_im_akt_Text_vorkommende_Worte->currentItem();
    const QString w = gewaehltes_Wort();
    if (!eintrag || w.isEmpty()) {
        ShowMessage(QStringLiteral("Bitte wählen Sie erst ein Wort an."));
        return;
    }
    Wort_allg_einfuegen(w, 0);
    ZuZeileWordsAllgspringen(w);
    // Deleting a QListWidgetItem also takes it out of its list. It comes after the insert, so a
    // throwing insert leaves the entry in place, and the count is renewed because
    // Wort_allg_einfuegen still counted this entry.
    delete eintrag;
    Anzahl_Listen_Eintraege();
}

void TF_Autokeys::Autokeys_starten()
{
    // Clearing a filled search field fires textChanged, which lists all common words again; an
    // already empty field fires nothing.
    Ed_AllgWords_such->clear();
    Ed_Vorkommende_Worte->clear();
    ListBx_im_akt_Text_vorkommende_Worte->clear();
    Memo_Worte_in_Liste(3);
}

// The search field doubles as the input for a new word and is emptied when the full list is shown
// after the insert.
void TF_Autokeys::Bt_Wort_zufuegenClick() { Wort_allg_einfuegen(Ed_AllgWords_such->text(), 0); }

// Deletes the word on which the cursor of QWords stands. The full list shown afterwards also drops
// a filter that was set.
void TF_Autokeys::Bt_Wort_loeschenClick()
{
    Abfrage* q = Form_DB_Init->QWords;
    if (q->RecordCount() > 0) {
        // The words are unique (exact form), so the word names its row.
        Anweisung a(*woerter(), "DELETE FROM w_allg WHERE rw_allg = :w");
        a.binden(":w", q->FieldByName("rw_allg"));
        a.ausfuehren();
    }
    Alle_Allg_Words_zeigen();
    Anzahl_Listen_Eintraege();
}

void TF_Autokeys::Bt_Haeufige_Suchw_oeffnenClick()
{
    const QString w = gewaehltes_Wort();
    // The length is counted in UTF-8 bytes, not letters: "ab" has 2 and is refused, "äb" has 3 and
    // passes.
    if (w.toUtf8().size() < 3) {
        ShowMessage(QStringLiteral("Bitte wählen Sie erst ein Wort an."));
        return;
    }
    Form_Haeufige_Suchworte->Wort_ins_Keywort_Textfeld_eintragen(w);
}

// The list can be emptied here because the next showEvent builds it again from the text shown
// then.
void TF_Autokeys::Fenster_schliessen()
{
    ListBx_im_akt_Text_vorkommende_Worte->clear();
    hide();
}

void TF_Autokeys::Ed_AllgWords_suchChange()
{
    if (Ed_AllgWords_such->text().isEmpty())
        Alle_Allg_Words_zeigen();
    else
        Allgemeine_Worte_filtern(Ed_AllgWords_such->text());
}

void TF_Autokeys::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (Form_DB_Init->ZWords->Connected())
        Fehlergrenze("Textanalyse", [this] { Autokeys_starten(); });
}

bool TF_Autokeys::eventFilter(QObject* objekt, QEvent* e)
{
    if (objekt == ListBx_im_akt_Text_vorkommende_Worte || objekt == ListBx_im_akt_Text_vorkommende_Worte->viewport())
        return Fehlergrenze_Filter("Textanalyse", [&] { return Wortliste_Ereignis(e); });
    if (objekt == DBGrid_Word_allg || objekt == DBGrid_Word_allg->viewport())
        return Fehlergrenze_Filter("Allgemeinwörter", [&] { return Grid_Ereignis(e); });
    if (objekt == Ed_AllgWords_such && e->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent*>(e)->text();
        // True swallows the key: a single character goes no further when Zeichen_erlaubt answers
        // null for it. Keys without text, such as the arrows, and codes below 32, such as
        // backspace (8), pass, so the field can still be edited.
        return t.size() == 1 && t[0].unicode() >= 32 && Zeichen_erlaubt(t[0]).isNull();
    }
    if (objekt == Ed_AllgWords_such && e->type() == QEvent::MouseButtonDblClick)
        return Fehlergrenze_Filter("Allgemeinwörter", [this] {
            // Answers false, so the line edit still gets the double click after the list was
            // reset.
            Alle_Allg_Words_zeigen();
            return false;
        });
    return QWidget::eventFilter(objekt, e);
}

// Each branch answers false: the list handles the event itself as well, and what happens here is
// only added to it.
bool TF_Autokeys::Wortliste_Ereignis(QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space)
            Wortsuche(gewaehltes_Wort());
        return false;
    case QEvent::MouseButtonRelease: {
        const auto knopf = static_cast<QMouseEvent*>(e)->button();
        if (knopf == Qt::RightButton) {
            // The word is the one in Ed_Vorkommende_Worte, not looked up under the mouse. It is
            // handed over before the menu opens, whichever entry is chosen there.
            Form_Haeufige_Suchworte->Wort_ins_Keywort_Textfeld_eintragen(gewaehltes_Wort());
            Popup_vorkommende_Worte->popup(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
        } else if (knopf == Qt::MiddleButton) {
            Memo_Worte_in_Liste(3);
        }
        return false;
    }
    case QEvent::Enter:
        Hinweis(QStringLiteral("[re.Maustaste]: Ein Menü öffnet sich"));
        return false;
    case QEvent::Leave:
        Hinweis("");
        return false;
    default:
        return false;
    }
}

bool TF_Autokeys::Grid_Ereignis(QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress: {
        const auto* taste = static_cast<QKeyEvent*>(e);
        if (taste->key() == Qt::Key_Space) {
            Alle_Allg_Words_zeigen();
            // Here the key is swallowed, so the grid does not act on the space that reset its
            // list.
            return true;
        }
        // Typing in the grid leads to the search field, with an old filter dropped first. Arrow
        // keys have no text and Enter gives code 13, so they stay with the grid.
        if (!taste->text().isEmpty() && taste->text()[0].unicode() >= 32) {
            Ed_AllgWords_such->clear();
            Ed_AllgWords_such->setFocus();
            Alle_Allg_Words_zeigen();
        }
        return false;
    }
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(e)->button() == Qt::MiddleButton)
            Alle_Allg_Words_zeigen();
        return false;
    case QEvent::MouseButtonRelease:
        // Deletes the current row of QWords at once, without a question; the hint shown on Enter
        // announces it.
        if (static_cast<QMouseEvent*>(e)->button() == Qt::RightButton)
            Bt_Wort_loeschenClick();
        return false;
    case QEvent::Enter: {
        F_Text->Haupttext_Auswahl_aufheben();
        Hinweis(QStringLiteral("[re.Maustaste]:Der Eintrag wird gelöscht"));
        return false;
    }
    case QEvent::Leave:
        Hinweis("");
        return false;
    default:
        return false;
    }
}
