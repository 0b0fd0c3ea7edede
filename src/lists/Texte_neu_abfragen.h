// The title-list engine: re-queries QText in one of the list modes.
#pragma once

#include "lists/logik/Listenmodus.h"

#include <QString>

// Re-queries QText; answers the rows the query returned (before the fallback).
// The ids of id_liste reach the query through the temporary table
// Auswahl_Tabelle, not through the SQL text.
int Texte_neu_abfragen(Listenmodus modus, int finden_id, const QString& id_liste);
// " 99999889" and the rIDs of the rows now in QText.
QString Auswahl_ID_Liste();
// 1 when QText has rows; otherwise the red warning, the flash and all texts
// with the current row shown, 0.
int Leere_Auswahl_abfangen();

extern const char* const Meldung_keine_Treffer;
