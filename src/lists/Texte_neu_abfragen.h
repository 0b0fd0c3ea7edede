// The title-list operations: the engine (lists/daten/Titelliste) re-queries
// QText and announces; these run it with the steps through Listen_Aufrufe.
#pragma once

#include "lists/logik/Listenmodus.h"

#include <QString>

// Re-queries QText; answers the rows the query returned (before the fallback).
// The ids of id_liste reach the query through the temporary table
// Auswahl_Tabelle, not through the SQL text. Announces Titelliste_neu, then
// runs the fallback, announces Titelliste_bereit, locates finden_id and shows
// the current row.
int Texte_neu_abfragen(Listenmodus modus, int finden_id, const QString& id_liste);
// " 99999889" and the rIDs of the rows now in QText.
QString Auswahl_ID_Liste();
// 1 when QText has rows; otherwise announces Keine_Treffer (the list window
// warns and flashes red) and lists all texts with the current row shown, 0.
int Leere_Auswahl_abfangen();
