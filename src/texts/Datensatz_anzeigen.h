// The record display: fills the text window from the current row of QText.
#pragma once

#include <QString>

// voll 1 asks for a full display even when the row's rID is the shown one.
void Datensatz_anzeigen(int voll);

// Locates a text by rID in the title list and shows it; 1 when found.
// meldung 1 reports a miss.
int Text_finden_ID(const QString& id, int meldung);
