// The text window's button panels, the list counts and the list of encrypted texts.
#include "datastore/Form_DB_Init.h"
#include "lists/FGrd.h"
#include "lists/Texte_neu_abfragen.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/F_Text.h"
#include "texts/Textfenster_Nachbarn.h"

// Switches the text window's button panels on and off, passes the row counts of the three lists to
// the list window, and requests the list sorted by Sort_PGP.
void Textbuttons_ein() { F_Text->Textbuttons_zeigen(true); }

void Textbuttons_aus() { F_Text->Textbuttons_zeigen(false); }

void TF_Text::Textbuttons_zeigen(bool an)
{
    if (an) {
        // The casts give both pointers one type, which the braced list needs.
        for (QWidget* w : {static_cast<QWidget*>(Pn_Text_Buttons), static_cast<QWidget*>(Pn_Auswahl)}) {
            w->show();
            w->raise();
        }
        return;
    }
    Pn_Text_Buttons->hide();
    Pn_Auswahl->hide();
    // These two are hidden with the panels, but switching on doesn't show them again.
    Pn_PinMe_Zeichen->hide();
    Ed_PinMe->hide();
    NMemoText->raise();
}

void Anzahlen_zeigen()
{
    FGrd->Anzahlen_zeigen(Form_DB_Init->QText->RecordCount(), Form_DB_Init->QSchlag->RecordCount(),
                          Form_DB_Init->QRubrik->RecordCount());
}

void PGP_Texte_auflisten() { Texte_neu_abfragen(Sort_PGP, 0, "0"); }
