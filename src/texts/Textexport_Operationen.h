// Exporting texts as plain text files and the time-stamped copy of a text.
#pragma once

#include "lists/logik/Exportquelle.h"

#include <QString>

// Asks before a text marked "#!!#" (meant to be kept encrypted) leaves the
// database as a readable file; true when it may.
bool Klartext_Kopie_erlaubt(const QString& text);

// Exports the current text to the print folder, from the text window's fields
// (unsaved edits too) or from the stored row of QText. Offers to open the
// print folder afterwards.
void Aktuellen_Text_exportieren(Exportquelle quelle);

// Exports every listed text to the print folder with one stamp; the shown
// text is located again afterwards.
void Auswahl_exportieren();

// Stores a copy of the shown text titled "{_<title>_yyyymmdd_hhmmss" and
// writes it to the backup folder; the copied text is shown again. A file that
// cannot be written stops it there: the copy stays in the database, shown,
// and one error box says so with the reason.
void Text_duplizieren();
