// Locating a text in the title list.
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Kleine_Routinen.h"
#include "datastore/Textzeile.h"
#include "platform/Dialoge.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/Schlagworte.h"
#include "texts/daten/Zentrieren.h"

namespace {

int finden(const QString& feld, const QString& wert, int meldung)
{
    Abfrage* q = Form_DB_Init->QText;
    if (q->RecordCount() == 0)
        return 0;
    if (q->Locate(feld, wert)) {
        q->DisableControls();
        Zeile_zentrieren(q);
        Schlagworte_des_Textes(Aktuelle_Text_ID);
        Datensatz_anzeigen(0);
        q->EnableControls();
        return 1;
    }
    if (meldung == 1)
        ShowMessage(
            "Text-Eintrag nicht gefunden:\n\n\"" + wert
            + "\"\n\n\n"
              "Wahrscheinlich haben Sie diesen Text-Eintrag zwischenzeitlich gelöscht oder den Titel geändert.");
    q->First();
    return 0;
}

} // namespace

void Text_finden_Titel(const QString& titel_text)
{
    if (Form_DB_Init->QText->RecordCount() == 0 || titel_text.isEmpty())
        return;
    finden(Textspalte::rTitel, Trimmen(titel_text), 1);
}

int Text_finden_ID(const QString& id, int meldung) { return finden(Textspalte::rID, id, meldung); }
