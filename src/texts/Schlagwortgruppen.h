// Keyword groups: the yellow list of the list window, the texts of a group,
// and the id lists built from keyword lists.
#pragma once

#include <QString>

// Yellow list := the members of the group keyword; shown only when it has any.
void Gruppe_zeigen(const QString& schlagwort_id);
// QText := the texts of the chosen keyword and of all its members, each once.
void Texte_der_Gruppe();
// The chosen keyword's id, then each member's id of the yellow list.
QString Gruppe_ID_Liste();
// 9996555321 (never an id), then the id of each keyword of the shown text.
QString SWok_ID_Liste();
// 9996555321, then the id of each row of the keyword list.
QString SW_ID_Liste();
// Keyword list := the shown text's keywords; locates the name.
void SW_der_Texte_zeigen(const QString& name);
// QText := each text linked to a keyword of the id list, once (the ids go
// through a temporary table).
void Texte_der_Schlagworte(const QString& id_liste);
