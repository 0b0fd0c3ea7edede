// Locating a text in the title list.
#include "datastore/Angezeigter_Text.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Kleine_Routinen.h"
#include "datastore/Textzeile.h"
#include "platform/Dialoge.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/Schlagworte.h"
#include "texts/daten/Zentrieren.h"

namespace {

// Moves the title list QText to the row whose column holds a value, then centres it and refreshes
// the text's keywords and display. Both public searches end here, one by title and one by rID. A
// miss moves to the first row and answers false, with a message only under Fehlmeldung::Melden; an
// empty list answers false without moving or reporting.
bool finden(const QString& feld, const QString& wert, Fehlmeldung meldung)
{
    Abfrage* q = Form_DB_Init->QText;
    if (q->RecordCount() == 0)
        return false;
    if (q->Locate(feld, wert)) {
        q->DisableControls();
        Zeile_zentrieren(q);
        Schlagworte_des_Textes(Aktuelle_Text_ID);
        Datensatz_anzeigen(Anzeige::Teilweise);
        q->EnableControls();
        return true;
    }
    if (meldung == Fehlmeldung::Melden)
        ShowMessage(
            "Text-Eintrag nicht gefunden:\n\n\"" + wert
            + "\"\n\n\n"
              "Wahrscheinlich haben Sie diesen Text-Eintrag zwischenzeitlich gelöscht oder den Titel geändert.");
    q->First();
    return false;
}

} // namespace

void Text_finden_Titel(const QString& titel_text)
{
    // An empty title is dropped here, so it neither moves the list nor raises a message.
    if (Form_DB_Init->QText->RecordCount() == 0 || titel_text.isEmpty())
        return;
    finden(Textspalte::rTitel, Trimmen(titel_text), Fehlmeldung::Melden);
}

bool Text_finden_ID(const QString& id, Fehlmeldung meldung) { return finden(Textspalte::rID, id, meldung); }
