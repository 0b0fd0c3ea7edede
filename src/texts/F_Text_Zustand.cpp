// The text window's editing state: the operations that change it.
#include "texts/Datensatz_anzeigen.h"
#include "texts/F_Text.h"
#include "texts/Markierungen.h"

// Fills title, text and hints only; the other fields of the row, such as the id, keep their
// defaults.
Textzeile TF_Text::Undo_Inhalt() const
{
    return {.rTitel = zustand.undo_titel, .rText = zustand.undo_text, .rHinweis = zustand.undo_hinweis};
}

void TF_Text::Text_als_gespeichert_markieren() { zustand.text_geaendert = false; }

void TF_Text::Link_als_gespeichert_markieren() { zustand.link_geaendert = false; }

void TF_Text::Link_als_geaendert_markieren() { zustand.link_geaendert = true; }

// The result is kept, not recomputed on reading, so this must run again whenever the main text
// changes.
void TF_Text::PGP_Text_pruefen() { zustand.text_ist_pgp = Ist_PGP_Text(NMemoText->toPlainText()); }

// Search positions count from 1, so this is the first character.
void TF_Text::Wortsuche_von_vorn() { zustand.wortsuche_position = 1; }

// Counts first and then returns, so the first call after a reset gives 1.
int TF_Text::Anzeige_zaehlen() { return ++zustand.aufrufzaehler; }

void TF_Text::Aufrufzaehler_zuruecksetzen() { zustand.aufrufzaehler = 0; }

int TF_Text::Recall_Zustand_ermitteln()
{
    zustand.recall_zustand = Recall_Status();
    return zustand.recall_zustand;
}

void TF_Text::Undo_Inhalt_merken()
{
    const Textzeile e = Eingabe();
    zustand.undo_titel = e.rTitel;
    zustand.undo_text = e.rText;
    zustand.undo_hinweis = e.rHinweis;
}

void TF_Text::Undo_Inhalt_vergessen()
{
    zustand.undo_titel.clear();
    zustand.undo_text.clear();
    zustand.undo_hinweis.clear();
}

// Resets the whole state at once, including the change flags, the undo content and the search
// position.
void TF_Text::Zustand_zuruecksetzen() { zustand = {}; }
