// Keywords of the shown text and the default keyword rule.
#pragma once

#include <QString>

// QSchlagok := the keywords linked to the text.
void Schlagworte_des_Textes(const QString& text_id);
// Deletes one link; then reloads the shown text's keywords and keeps its default link.
void Schlagwort_loesen(const QString& text_id, const QString& schlagwort_id);
// Links the default keyword (rID 1) to the shown text when its keyword list is empty.
void Default_SW_sichern();
void Default_SW_zuordnen(const QString& text_id);
// The list window's notice for a text whose only keyword is the default.
void SW_fehlt_anzeigen();
