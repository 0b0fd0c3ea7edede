// Column setter, the important mark and the recall of the shown text.
#pragma once

#include <QString>

// How Spalte_setzen goes about it: nur_Auswahl refuses while all texts are
// listed; alle_nullen first sets the column to 0 in every text; neu_abfragen
// lists the texts that hold the value afterwards.
struct Spaltenoptionen {
    bool nur_Auswahl = false;
    bool alle_nullen = false;
    bool neu_abfragen = false;
};
// Sets one tText column for a set of texts (id list or "alles"); see the
// callers. The column must be one of Spalte_erlaubt; any other throws.
// False when it refused (a selection was asked for while all texts are listed).
bool Spalte_setzen(const QString& spalte, const QString& wert, const QString& id_liste, Spaltenoptionen optionen = {});

// Recall state of the current title row (0 none, 1 later, 2 due); fills Ed_Recall.
int Recall_Status();
// Ed_Marker shows the important mark t3 (T3).
void Markerfeld_setzen(const QString& t3);
// Ed_Marker and Ed_Recall show the stored mark and recall of the shown text.
void Markierungsfelder_zeigen();
// "yyyymmdd" of T2 as "dd.mm.yyyy".
QString Recall_Datum();
// Standard colours of the text fields and the list window's search edits.
void Recall_Farben();

// The important mark (T3) of the shown text (Aktuelle_Text_ID).
void Text_markieren();
void Markierung_loeschen();
// The recall (T2) of the shown text: chosen in the text window's calendar.
void Recall_setzen();
void Recall_loeschen();

// One column of the shown text as stored ("" when no text is shown).
QString Spalte_des_Textes(const QString& spalte);
