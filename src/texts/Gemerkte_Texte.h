// The remembered texts (X3 "9"), a working set of texts.
#pragma once

// The shown text (Aktuelle_Text_ID) joins the remembered texts.
void Text_merken();
// Every listed text joins them; refused while all texts are listed.
void Auswahl_merken();
// No text is remembered any more.
void Gemerkte_zuruecksetzen();
// The shown text leaves them.
void Text_nicht_mehr_merken();
