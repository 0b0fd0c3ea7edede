// Texts of the text window's status lines (pure): the hover line, the
// caption, the font line and the hover texts of its controls.
#pragma once

#include "lists/logik/Textanzeige.h"

#include <QString>
#include <vector>

// What the status line shows for a hover text: a text shorter than 3
// characters becomes a dash pattern, an addition of at most 1 character is dropped.
QString Statuszeile_Text(const QString& zusatz, const QString& text);
// The status line without a hover text.
QString Statuszeile_Datenbank(const QString& datenbank);

// Caption of the text window's version label, which the start page shows
// too: the program's name and version.
QString Versionszeile();

// Window caption: "Textfeld" or the database path.
QString Fenstertitel(Titelart art, const QString& datenbank);

// Body font and title-list font; "Font: " in front when the line is at most 30 long.
QString Font_Zeile(const QString& textschrift, int textgroesse, const QString& listenschrift, int listengroesse);

// Hover text of a text window control (object name), shown on entering.
struct Schwebetext {
    const char* name;
    const char* text;
};
const std::vector<Schwebetext>& Schwebetexte();
