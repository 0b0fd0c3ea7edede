// Column setter and the recall state of the shown text.
#pragma once

#include <QString>

// Sets one tText column for a set of texts (id list or "alles"); see the callers.
void Spalte_setzen(const QString& spalte, const QString& wert, const QString& id_liste, int nur_Auswahl,
                   int ohne_Reset, int neu_abfragen);

// Recall state of the current title row (0 none, 1 later, 2 due); fills Ed_Recall.
int Recall_Status();
// "yyyymmdd" of T2 as "dd.mm.yyyy".
QString Recall_Datum();
// Pure forms of the two above.
int Recall_Stufe(const QString& t2, const QString& heute_yyyymmdd);
QString Recall_Datum_aus(const QString& t2);
// Standard colours of the text fields and the list window's search edits.
void Recall_Farben();
