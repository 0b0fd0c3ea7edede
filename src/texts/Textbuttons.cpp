// The text window's button panels, the list counts and the list of encrypted texts.
#include "datastore/Form_DB_Init.h"
#include "lists/FGrd.h"
#include "lists/Texte_neu_abfragen.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/F_Text.h"
#include "texts/Textfenster_Nachbarn.h"

void Textbuttons_ein()
{
    TF_Text* f = F_Text;
    for (QWidget* w : {static_cast<QWidget*>(f->Pn_Text_Buttons), static_cast<QWidget*>(f->Pn_Auswahl)}) {
        w->show();
        w->raise();
    }
}

void Textbuttons_aus()
{
    TF_Text* f = F_Text;
    f->Pn_Text_Buttons->hide();
    f->Pn_Auswahl->hide();
    f->Pn_PinMe_Zeichen->hide();
    f->Ed_PinMe->hide();
    f->NMemoText->raise();
}

void Anzahlen_zeigen()
{
    FGrd->Anzahlen_zeigen(Form_DB_Init->QText->RecordCount(), Form_DB_Init->QSchlag->RecordCount(),
                          Form_DB_Init->QRubrik->RecordCount());
}

void PGP_Texte_auflisten() { Texte_neu_abfragen(Sort_PGP, 0, "0"); }
