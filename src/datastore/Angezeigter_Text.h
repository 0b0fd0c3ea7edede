// The text the text window shows, by its rID. Read by the windows above the
// data store, the list window among them, so it lives below them.
#pragma once

#include <QString>

// rID of the text shown in the text window, as a decimal string; "0" before
// the first display, "" once it is forgotten.
extern const QString& Aktuelle_Text_ID;

class TF_Text;

// Only the text window can make one, so its display is the one writer.
class Anzeige_Schluessel {
    friend class TF_Text;
    Anzeige_Schluessel() = default;
};

// The id of the text the display shows, and "" when the window forgets it
// (TF_Text::Angezeigten_Text_vergessen).
void Angezeigte_Text_ID_setzen(Anzeige_Schluessel, const QString& id);

// The start value, as before the first display.
void Angezeigte_Text_ID_zuruecksetzen();

// Tests put another id in place; gives the one replaced.
QString Angezeigte_Text_ID_tauschen(QString id);
