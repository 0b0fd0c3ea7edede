// The text the text window shows, by its rID. Read by the windows above the
// data store, the list window among them, so it lives below them.
#pragma once

#include <QString>

// rID of the text shown in the text window, as a decimal string; "0" before
// the first display, "" once it is forgotten.
extern const QString& Aktuelle_Text_ID;

// The text window's display is the one writer: the id of the text it shows,
// and "" when it forgets it (Angezeigten_Text_vergessen).
void Angezeigte_Text_ID_setzen(const QString& id);

// The start value, as before the first display.
void Angezeigte_Text_ID_zuruecksetzen();

// Tests put another id in place; gives the one replaced.
QString Angezeigte_Text_ID_tauschen(QString id);
