// The text window's save cycle: change detection, the save operation, undo
// and the link field.
#include "crypto/Form_cry_Maske.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "platform/Farben.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/F_Text.h"
#include "texts/Feld_setzen.h"
#include "texts/Text_Zustand.h"
#include "texts/Text_speichern.h"
#include "texts/Textfenster_Nachbarn.h"

void TF_Text::Datensatz_wurde_geaendert()
{
    Speicheranzeigen_faerben(Farbe_Geaendert);
    Text_geaendert = 1;
    Form_cry_Maske->hide();
    Bt__ursprung_Undo->setEnabled(true);
}

void TF_Text::Datensatz__updaten_und_Oberflaeche_bearbeiten()
{
    // Runs from focus handlers and itself leads to a display: never nested.
    if (speichern_laeuft)
        return;
    struct Sperre {
        bool& b;
        explicit Sperre(bool& x) : b(x) { b = true; }
        ~Sperre() { b = false; }
    } sperre(speichern_laeuft);

    const QString id = Aktuelle_Text_ID;
    if (id.isEmpty()) {
        // No text of this database is shown yet (start, database switch):
        // whatever the fields hold belongs to no text here.
        Text_geaendert = 0;
        Link_geaendert = 0;
        Speicheranzeigen_faerben(Farbe_Gespeichert);
        return;
    }
    Text_speichern(NEditTitel->text(), NMemoText->toPlainText(), NMemoHinweis->toPlainText(), id, Ed_Bild_Link->text());
    Link_geaendert = 0;
    Abfrage* q = Form_DB_Init->QText;
    q->Refresh();
    if (q->RecordCount() == 0)
        Alle_Texte_laden();
    Text_finden_ID(id, 0);
    Speicheranzeigen_faerben(Farbe_Gespeichert);
    Aufrufstempel_schreiben(id);
    Text_geaendert = 0;
}

void Speichern_wenn_geaendert()
{
    if (Text_geaendert == 1 && F_Text)
        F_Text->Datensatz__updaten_und_Oberflaeche_bearbeiten();
}

void Undo_Inhalt_merken()
{
    Undo_Titel = F_Text->NEditTitel->text();
    Undo_Text = F_Text->NMemoText->toPlainText();
    Undo_Hinweis = F_Text->NMemoHinweis->toPlainText();
}

void TF_Text::UnDo_gemerkten_Inhalt_einlesen()
{
    Feld_setzen(NEditTitel, Undo_Titel);
    Feld_setzen(NMemoText, Undo_Text);
    Feld_setzen(NMemoHinweis, Undo_Hinweis);
    Undo_Inhalt_merken();
    if (Text_geaendert == 1)
        Bt__ursprung_Undo->setEnabled(true);
}

void TF_Text::Bt__ursprung_UndoClick()
{
    UnDo_gemerkten_Inhalt_einlesen();
    Datensatz__updaten_und_Oberflaeche_bearbeiten();
}

void TF_Text::Pn_Gespeichert2Click() { Datensatz__updaten_und_Oberflaeche_bearbeiten(); }

void TF_Text::Ed_Bild_LinkChange() { Link_geaendert = 1; }

void TF_Text::Ed_Bild_LinkEditingDone() { Link_speichern(); }
