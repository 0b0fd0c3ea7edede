// Categories: the category list of the list window, adding, assigning and
// deleting categories, and the texts of a category. Ids travel as decimal strings.
#pragma once

#include <QString>

// QRubrik := the category row of the current title row.
void Rubrik_des_Textes_laden();
// Locates a category by name in QRubrik and centres it; an empty name does nothing.
void Rubrik_finden(const QString& name);
// Reload, locate the name (when given), focus the list, reset edit and button.
void Rubriken_laden_und_finden(const QString& name);
// QRubrik := categories whose name starts with the prefix.
void Rubriken_filtern(const QString& praefix);
// Counts shown; the assignment button enabled when categories are listed.
void Rubrik_Knopf_Zustand();
// Adds a category after a question.
void Rubrik_neu(const QString& name);
// Assigns the category to the current text after a question.
void Rubrik_zuordnen(const QString& rubrik_id, const QString& name);
// Assigns the category to every listed text after a question.
void Rubrik_an_alle_zuordnen(const QString& rubrik_id);
// Deletes a category after a question; its texts go to category 1 first.
void Rubrik_loeschen(const QString& rubrik_id, const QString& name);
// QText := the texts of the current category row.
void Texte_zur_Rubrik();
// QText := the listed texts of the current category row.
void Texte_zur_Rubrik_in_Auswahl();
// QText := the texts that have the keyword and the category.
void Texte_zu_SW_und_Rubrik(const QString& schlagwort_id, const QString& rubrik_id);
