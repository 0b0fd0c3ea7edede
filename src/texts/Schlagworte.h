// Keywords and their links to texts: the keyword list of the list window,
// adding, deleting, linking and unlinking, the default keyword, and the
// texts of keywords. Ids travel as decimal strings.
#pragma once

#include "lists/logik/Schlagwort_Zuordnung.h"

#include <QString>

// ---- the keyword list (Schlagworte.cpp) ----

// Reload, locate the name, reset the keyword list's side state.
void Schlagworte_laden_und_finden(const QString& name);
// QSchlag := keywords whose name starts with the prefix.
void Schlagworte_filtern(const QString& praefix);
// Counts shown; the link button enabled when keywords are listed.
void SW_Knopf_Zustand();
// Locates the keyword in QSchlag and centres it; a miss is reported.
void Schlagwort_finden(const QString& name);
// Adds a keyword after a question.
void Schlagwort_neu(const QString& name);
// Deletes a keyword after a question; its links and group rows go with it.
void Schlagwort_loeschen(const QString& schlagwort_id, const QString& name);

// ---- links (Schlagwort_Links.cpp) ----

// Links the keyword to the text (see Schlagwort_Zuordnung.h for the options).
void Schlagwort_zuordnen(const QString& schlagwort_id, const QString& name, const QString& text_id,
                         const QString& titel, SW_Herkunft herkunft, Rueckfrage frage, Textschlagworte danach);
// True when the link exists.
bool Verknuepfung_existiert(const QString& text_id, const QString& schlagwort_id);
// Deletes one link; then reloads the shown text's keywords and keeps its default link.
void Schlagwort_loesen(const QString& text_id, const QString& schlagwort_id);
// Deletes one link and reloads the shown text's keywords, without the default check.
void Schlagwort_loesen_2(const QString& text_id, const QString& schlagwort_id);
// Unlinks the keyword from the shown text after a question.
void Schlagwort_vom_Text_loesen(const QString& schlagwort_id, const QString& name);
// Links the default keyword (rID 1) to the shown text when its keyword list is empty.
void Default_SW_sichern();
// The display's bookkeeping: the text's default link made as it must be
// (there exactly when the text has no other keyword), written only when it
// is not so already. A database that cannot be written leaves it for a later
// display, without a message.
void Default_SW_abgleichen(const QString& text_id);
void Default_SW_zuordnen(const QString& text_id);
// The list window's notice for a text whose only keyword is the default.
void SW_fehlt_anzeigen();
// Reloads the keyword list of the shown text.
void SW_Liste_Text_zeigen(const QString& text_id);
// QSchlagok := the keywords linked to the text.
void Schlagworte_des_Textes(const QString& text_id);
// Links the keyword to every listed text after a question.
void Schlagwort_zu_allen_hinzufuegen(const QString& schlagwort_id);
// Unlinks the keyword chosen in the keyword list from every listed text after a question.
void Schlagwort_von_allen_loesen();

// ---- texts of keywords (Schlagwort_Texte.cpp) ----

// QText := the texts of one keyword; the text window shows its current row.
void Texte_zum_Schlagwort(const QString& schlagwort_id);
// QText := the texts of every keyword of the filtered keyword list.
void Texte_aller_SW();
// Keyword list := the shown text's keywords, then Texte_aller_SW.
void Texte_aller_SW_des_Textes(const QString& name);
// QText := the listed texts that carry the keyword.
void Texte_Y88_zeigen(const QString& schlagwort_id);
// Sets a tText column to the value for every text of the keyword.
void Spalte_fuer_Schlagwort_setzen(const QString& schlagwort_id, const QString& spalte, const QString& wert);

extern const char* const Meldung_Default_SW_hinzufuegen;
