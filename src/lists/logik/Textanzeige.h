// Named options of the text window's display operations that the list seam
// (Listen_Aufrufe) forwards to: Datensatz_anzeigen, Text_finden_ID, Top_Info.
#pragma once

// Datensatz_anzeigen: Teilweise refills the text window's fields only when
// another text became current; Voll refills them for the shown text too.
enum class Anzeige { Teilweise, Voll };

// Text_finden_ID: Melden reports a text that is not found; Still does not.
enum class Fehlmeldung { Still, Melden };

// Top_Info: the text window's caption names the current database or the text field.
enum class Titelart { Datenbank, Textfeld };
