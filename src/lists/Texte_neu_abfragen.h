// The title-list engine: re-queries QText in one of the list modes.
#pragma once

#include <QString>

// Re-queries QText; answers the rows the query returned (before the fallback).
int Texte_neu_abfragen(int modus, int finden_id, const QString& id_liste);
QString Sortierung_SQL(int modus);
QString Auswahl_ID_Liste();
int Leere_Auswahl_abfangen();
