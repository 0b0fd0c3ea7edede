/*
 * Lets the user extend or shrink a keyword group that belongs to the current row of QSchlag. The
 * window's own grid runs on QSchlag_mn_Auswahl, so adding pairs the current rows of two queries.
 * Button, double click and keyboard all end in the same adding method, which refuses two cases
 * before it writes. Removal is called from outside and takes its member from a third query, the
 * yellow list. Both ways finish by reloading the keyword links and showing the group again.
 */
#include "texts/Form_SW_Gruppe.h"

#include "datastore/Form_DB_Init.h"
#include "datastore/Listen_laden.h"
#include "platform/Anweisung.h"
#include "platform/Bausteine.h"
#include "platform/DatenGrid.h"
#include "platform/Dialoge.h"
#include "platform/Esc_Taste.h"
#include "platform/Fehlergrenze.h"
#include "texts/Schlagwortgruppen.h"
#include "texts/daten/Schlagwort_Anweisungen.h"

#include <QHeaderView>
#include <QKeyEvent>

TForm_SW_Gruppe* Form_SW_Gruppe = nullptr;

TForm_SW_Gruppe::TForm_SW_Gruppe(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_SW_Gruppe");
    setWindowTitle(QStringLiteral("SW_Gruppe"));
    resize(400, 500);

    Lb_Schlagwort_Gruppe = Beschriftung_neu(this, "Lb_Schlagwort_Gruppe", "Schlagwort-Gruppe", QRect(10, 8, 380, 24));
    DBGrid_Schlagw_Gruppe_alle = Baustein<DatenGrid>(this, "DBGrid_Schlagw_Gruppe_alle", QRect(10, 40, 380, 370));
    DBGrid_Schlagw_Gruppe_alle->setSpalten({{"rSchlagw", QStringLiteral("Schlagwort"), 350}});
    DBGrid_Schlagw_Gruppe_alle->horizontalHeader()->hide();
    // Double click, Return and "+" mean adding in this grid, so none of them may open a cell
    // editor.
    DBGrid_Schlagw_Gruppe_alle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The grid gets its data source in answer to Datenbank_gewechselt, not directly in the
    // constructor.
    Datenhalter_verbinden(&TForm_DB_Init::Datenbank_gewechselt, this, "Schlagwortliste binden",
                          [this] { DBGrid_Schlagw_Gruppe_alle->setDatenquelle(Form_DB_Init->DSSchlag_mn_Auswahl); });
    Lb_Hinweis = Beschriftung_neu(this, "Lb_Hinweis", "oder [Return]/ [Doppelklick]oder[+]", QRect(10, 415, 380, 20));
    Bt_SWGrp_add = Knopf_neu(this, "Bt_SWGrp_add", "Schlagwort in Gruppe aufnehmen", QRect(10, 440, 250, 28));
    BtPnEEnde = Knopf_neu(this, "BtPnEEnde", "Ende    [Esc]", QRect(270, 440, 120, 28));

    verbinden(Bt_SWGrp_add, &QPushButton::clicked, this, "Schlagwort in Gruppe aufnehmen",
              &TForm_SW_Gruppe::SchlagwortzurGruppehinzufuegen_n);
    verbinden(DBGrid_Schlagw_Gruppe_alle, &QAbstractItemView::doubleClicked, this, "Schlagwort in Gruppe aufnehmen",
              [this] { SchlagwortzurGruppehinzufuegen_n(); });
    verbinden(BtPnEEnde, &QPushButton::clicked, this, "Schlagwortgruppe schließen", [this] { hide(); });
    // Escape goes through the button's click, so both ways of closing share one handler.
    Esc_verbinden(this, "Schlagwortgruppe schließen", [this] { BtPnEEnde->click(); });
    DBGrid_Schlagw_Gruppe_alle->installEventFilter(this);
}

// Keys other than Return, Enter and "+" give false and reach the grid, which keeps its arrow keys
// working. A key that adds gives true, so the grid does not handle it as well.
bool TForm_SW_Gruppe::eventFilter(QObject* o, QEvent* e)
{
    if (o != DBGrid_Schlagw_Gruppe_alle || e->type() != QEvent::KeyPress)
        return QWidget::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    // Key_Enter is the keypad's key; "+" is compared as typed text, so it counts whichever key
    // produces it.
    const bool aufnehmen = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->text() == "+";
    if (!aufnehmen)
        return false;
    return Fehlergrenze_Filter("Schlagwort in Gruppe aufnehmen", [this] {
        SchlagwortzurGruppehinzufuegen_n();
        return true;
    });
}

// The ids are compared as text before anything is written: with group "7", member "1" is refused
// as the default entry and member "7" as the group itself, while "12" is stored as the pair 7, 12.
void TForm_SW_Gruppe::SchlagwortzurGruppehinzufuegen_n()
{
    TForm_DB_Init* d = Form_DB_Init;
    const QString gruppe = d->QSchlag->AsString("rId");
    const QString mitglied = d->QSchlag_mn_Auswahl->AsString("rId");
    if (gruppe == "1" || mitglied == "1") {
        ShowMessage("Der Defaulteintrag kann keiner Schlagwortgruppe zugehören");
        return;
    }
    if (gruppe == mitglied) {
        ShowMessage("Das Schlagwort \"" + d->QSchlag->AsString("rSchlagw")
                    + "\" ist bereits das übergeordnete Schlagwort!");
        return;
    }
    Gruppe_einfuegen(*d->ZConn1, gruppe.toLongLong(), mitglied.toLongLong());
    Schlagwortlinks_laden();
    Gruppe_zeigen(d->QSchlag->AsString("rId"));
}

void TForm_SW_Gruppe::SchlagwortvonGruppeloesen_n()
{
    TForm_DB_Init* d = Form_DB_Init;
    Abfrage* gelb = d->QESw_gelbe_Liste;
    if (!Sicherheitsabfrage("Soll dieses angewählte Schlagwort:\n\"" + gelb->AsString("rSchlagw")
                            + "\"\naus dieser Schlagwortgruppe entfernt werden?"))
        return;
    // The pair is directed, group first and member second: for group 7 and member 12 only rows
    // with 7 in rEFKSw1 and 12 in rEFKSw2 go, and a row 12, 7 stays.
    Anweisung a(*d->ZConn1, "DELETE FROM `tE` WHERE  tE.rEFKSw1 = :SW1  AND tE.rEFKSw2 = :SW2  ");
    a.binden(":SW1", d->QSchlag->AsString("rId").toLongLong());
    a.binden(":SW2", gelb->AsString("rID").toLongLong());
    a.ausfuehren();
    // The reloads follow the DELETE, because they would otherwise read the removed pair again.
    Schlagwortlinks_laden();
    Gelbe_Liste_laden();
    Gruppe_zeigen(d->QSchlag->AsString("rId"));
}
