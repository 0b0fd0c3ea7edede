// Where Aktuellen_Text_exportieren, which the list seam forwards to, takes
// the text from.
#pragma once

// Textfenster: the text window's fields (unsaved edits too); Gespeicherte_Zeile:
// the stored row of QText.
enum class Exportquelle { Gespeicherte_Zeile, Textfenster };
