// The keyword and category fields of the list window: the rename panel, the
// lists restored when a filter found nothing, and the lists as text.
#include "lists/FGrd.h"

#include "datastore/Angezeigter_Text.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Kleine_Routinen.h"
#include "lists/FGrd_Wortspalte.h"
#include "lists/Listen_Aufrufe.h"
#include "platform/Bausteine.h"
#include "platform/DatenGrid.h"
#include "platform/Datum.h"
#include "platform/Dialoge.h"
#include "platform/Farben.h"
#include "platform/Fehlergrenze.h"
#include "platform/Uhr.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <utility>

namespace {

// Renames a keyword or a category through one shared panel: Umbenennen_oeffnen stores the kind in
// umbenennung and fills the field, and SWort_u_Rubr_aendern reads that kind back to choose query,
// column and rename call. Return in the field and the button both lead there.
// Schlagwortfelder_verbinden connects them and creates eight menu entries, which Popups_fuellen
// needs for its sorting, so it has to run before that. The remaining methods refill a list that a
// filter left empty and pass lists or the current keyword on to other windows.
const QString Knopf_Schlagwort = QStringLiteral("Schlagwort umbenennen");
const QString Knopf_Rubrik = QStringLiteral("Rubrik umbenennen");

// Refuses keys that Zeichen_erlaubt drops; Return renames.
class Umbenennen_Tasten : public QObject {
public:
    // The filter becomes a child of eltern, which deletes it; nobody else has to keep the pointer.
    Umbenennen_Tasten(QObject* eltern, std::function<void()> umbenennen)
        : QObject(eltern), umbenennen(std::move(umbenennen))
    {
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        // The work runs inside the error boundary because an exception must not escape from an
        // event handler into Qt's event loop.
        return Fehlergrenze_Filter("Umbenennen", [&] {
            // Return and the keypad's Enter are separate key codes. Both are swallowed after the
            // rename, so the field does not handle them again.
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                umbenennen();
                return true;
            }
            // True swallows the key. Arrow keys have no text and Backspace yields a control
            // character that is not printable, so both reach the field; a printable character is
            // stopped when Zeichen_erlaubt returns a null character for it.
            return !k->text().isEmpty() && k->text()[0].isPrint() && Zeichen_erlaubt(k->text()[0]).isNull();
        });
    }

private:
    std::function<void()> umbenennen;
};

} // namespace

void TFGrd::Schlagwortfelder_verbinden()
{
    Ed_SWort_u_Rubrik_aendern->installEventFilter(new Umbenennen_Tasten(this, [this] { SWort_u_Rubr_aendern(); }));
    verbinden(Bt_SWort_u_Rubrik__umbenennen, &QPushButton::clicked, this, "Umbenennen",
              [this] { SWort_u_Rubr_aendern(); });

    // The names passed here must match the lists given to Ordnen in Popups_fuellen letter for
    // letter. The actions are also kept in members, so they can be reached without a search by
    // name.
    auto eintrag = [this](QMenu* menue, const char* name, const QString& text, auto wirkung) {
        QAction* a = Eintrag_neu(menue, name, text);
        verbinden(a, &QAction::triggered, this, text, wirkung);
        return a;
    };
    // A new keyword is typed into the search field, so this entry merely moves the focus there.
    MN_SW_neu_eingeben = eintrag(PoM_Schlagw, "MN_SW_neu_eingeben", "Schlagwort neu eingeben",
                                 [this] { Ed_SuchSchlagw_Focus_setzen(); });
    MN_SWort_von_ALLEN_loesen = eintrag(PoM_Schlagw, "MN_SWort_von_ALLEN_loesen",
                                        "Angewähltes Schlagwort von ALLEN aktuell selektierten Titeln lösen",
                                        [] { aufrufe().Schlagwort_von_allen_loesen(); });
    Mn_Schlagw_umbenennen = eintrag(PoM_Schlagw, "Mn_Schlagw_umbenennen", "Schlagwort umbenennen / ändern",
                                    [this] { Umbenennen_oeffnen(Umbenennung::Schlagwort); });
    Mn_2_SWorte_zu_1_SWort_verbinden =
        eintrag(PoM_Schlagw, "Mn_2_SWorte_zu_1_SWort_verbinden", "Zwei Schlagworte zu einem verbinden",
                [this] { Mn_2_SWorte_zu_1_SWort_verbindenClick(); });
    MN_SWortgruppe_erstellen =
        eintrag(PoM_Schlagw, "MN_SWortgruppe_erstellen", "SchlagwortGRUPPE erstellen und bearbeiten",
                [this] { MN_SWortgruppe_erstellenClick(); });
    MN_SWortliste_Speichern = eintrag(PoM_Schlagw, "MN_SWortliste_Speichern", "Schlagwortliste speichern",
                                      [this] { MN_SWortliste_SpeichernClick(); });
    MN_Rubrik_umbenennen =
        eintrag(PoM_Rubrik, "MN_Rubrik_umbenennen", "Rubrik umbenennen / ändern", [this] { Umbenennen_oeffnen(Umbenennung::Rubrik); });
    MN_Rubrikliste_speichern = eintrag(PoM_Rubrik, "MN_Rubrikliste_speichern", "Rubrikliste speichern",
                                       [this] { MN_Rubrikliste_speichernClick(); });
}

void TFGrd::Umbenennen_oeffnen(Umbenennung art)
{
    // Only the kind is remembered, not the row. SWort_u_Rubr_aendern reads the id from the query
    // again, so its current row must still be the entry that is to be renamed.
    umbenennung = art;
    const bool schlagwort = art == Umbenennung::Schlagwort;
    Abfrage* q = schlagwort ? Form_DB_Init->QSchlag : Form_DB_Init->QRubrik;
    Bt_SWort_u_Rubrik__umbenennen->setText(schlagwort ? Knopf_Schlagwort : Knopf_Rubrik);
    Pn_Schlagw_und_Rubrik_aendern->show();
    Pn_Schlagw_und_Rubrik_aendern->raise();
    Ed_SWort_u_Rubrik_aendern->setFocus();
    Ed_SWort_u_Rubrik_aendern->setText(q->AsString(schlagwort ? "rSchlagw" : "rRubrik"));
    // Puts the cursor at the end without selecting, so typing extends the old name instead of
    // replacing it.
    Ed_SWort_u_Rubrik_aendern->end(false);
}

void TFGrd::SWort_u_Rubr_aendern()
{
    const QString name = Ed_SWort_u_Rubrik_aendern->text();
    // The length counts UTF-8 bytes, not letters: "ab" has 2 and is refused, "abc" has 3 and
    // passes, and "Öl" passes too, since "Ö" takes 2 bytes.
    if (name.toUtf8().size() < 3) {
        ShowMessage("Ihre Eingabe ist zu kurz");
        return;
    }
    // Must come before the kind is reduced to a bool below, where Keine would otherwise be treated
    // as a category.
    if (umbenennung == Umbenennung::Keine) {
        Pn_Schlagw_und_Rubrik_aendern->hide();
        return;
    }
    TForm_DB_Init* d = Form_DB_Init;
    const bool schlagwort = umbenennung == Umbenennung::Schlagwort;
    Abfrage* q = schlagwort ? d->QSchlag : d->QRubrik;
    // An unchanged name closes the panel without touching the database. The comparison is
    // case-sensitive, so changing "reise" to "Reise" counts as a rename.
    if (name == q->AsString(schlagwort ? "rSchlagw" : "rRubrik")) {
        Pn_Schlagw_und_Rubrik_aendern->hide();
        return;
    }
    const qint64 id = q->AsString("rId").toLongLong();
    const qint64 andere =
        schlagwort ? aufrufe().Schlagwort_umbenennen(id, name) : aufrufe().Rubrik_umbenennen(id, name);
    // Zero means the rename went through; any other value means that another entry already has the
    // name.
    if (andere != 0) {
        // The panel stays open for another name.
        ShowMessage(schlagwort ? "Ein Schlagwort \"" + name
                                     + "\" gibt es schon!\nZwei Schlagworte führen Sie mit \"Zwei Schlagworte zu einem "
                                       "verbinden\" zusammen."
                               : "Eine Rubrik \"" + name + "\" gibt es schon!\nBitte wählen Sie einen anderen Namen.");
        return;
    }
    // The query is refreshed before the search, since its rows still hold the old name. For a
    // keyword the shown text's own keyword list is reloaded as well, because the name appears
    // there too.
    q->Refresh();
    if (schlagwort) {
        aufrufe().Schlagwort_finden(name);
        aufrufe().Schlagworte_des_Textes(Aktuelle_Text_ID);
    } else {
        aufrufe().Rubriken_laden_und_finden("");
        aufrufe().Rubrik_finden(name);
    }
    Pn_Schlagw_und_Rubrik_aendern->hide();
}

// Shared by both word lists; the caller supplies the column and the method that gives its grid the
// focus. Text, load routine and query come from the column itself.
void TFGrd::Wortliste_wieder_voll(FGrd_Wortspalte& spalte, void (TFGrd::*fokus)())
{
    // The connection is tested first, so the row count is not asked for without a database. A list
    // that still has rows is left as it is.
    if (!Form_DB_Init->ZConn1->Connected() || spalte.Liste_Abfrage()->RecordCount() > 0)
        return;
    Lb_Warnung_betreten(QString::fromUtf8(spalte.Art().wieder_alle), Warnart::Warnung);
    (aufrufe().*spalte.Art().laden_und_finden)("");
    raise();
    (this->*fokus)();
    spalte.Liste_faerben(Farbe_Liste_wieder_voll, Farbe_Blau);
    // The search text found nothing and no longer fits the full list, so it is cleared. The counts
    // are updated last, when the list is complete again.
    spalte.Suche_leeren();
    aufrufe().Anzahlen_zeigen();
}

void TFGrd::Check_Schlagwort_gibts_ned()
{
    Wortliste_wieder_voll(*Schlagwortspalte, &TFGrd::GridSchlagwort_Focus_geben);
}
void TFGrd::Check_Rubrik_gibts_ned() { Wortliste_wieder_voll(*Rubrikspalte, &TFGrd::GridRubrik_Focus_geben); }

QString TFGrd::Schlagwortliste_erstellen() { return Schlagwortspalte->Liste_als_Text(); }
QString TFGrd::Rubrikliste_erstellen() { return Rubrikspalte->Liste_als_Text(); }

void TFGrd::MN_SWortliste_SpeichernClick()
{
    aufrufe().Als_Text_speichern("Schlagwortliste  (erstellt : ", Schlagwortliste_erstellen());
}

void TFGrd::MN_Rubrikliste_speichernClick()
{
    aufrufe().Als_Text_speichern("Rubrikliste  (erstellt : ", Rubrikliste_erstellen());
}

void TFGrd::MN_SWortgruppe_erstellenClick()
{
    // The position is relative to the window's top left corner: with the window at (100, 50) the
    // group window opens at (500, 80).
    aufrufe().SW_Gruppe_zeigen(QPoint(x() + 400, y() + 30));
    aufrufe().Schlagworte_Auswahl_laden();
}

void TFGrd::Mn_2_SWorte_zu_1_SWort_verbindenClick()
{
    Abfrage* q = Form_DB_Init->QSchlag;
    aufrufe().SW_verbinden_zeigen(q->AsString("rId"), q->AsString("rSchlagw"));
}
