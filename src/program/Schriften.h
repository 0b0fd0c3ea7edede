// The text font (of NMemoText) and the list font (of DBGridTitel), spread
// over the other text fields and lists.
#pragma once

#include "datastore/Ini_Zeilen.h"

#include <QFont>
#include <QStringList>
#include <vector>

// Style as a number: bold 1, italic 2, underline 4, strike-out 8, added.
int Schriftstil_als_Zahl(const QFont& f);
// Point sizes a font from the settings file is held to.
inline constexpr int Schriftgroesse_min = 5;
inline constexpr int Schriftgroesse_max = 48;
// A size of 0 or less keeps the default size.
QFont Schrift_aus_Ini(const Ini_Schrift& s);
Ini_Schrift Schrift_als_Ini(const QFont& f);

QFont Textschrift();
QFont Listenschrift();
void Textschrift_setzen(const QFont& f);
void Listenschrift_setzen(const QFont& f);

// Default fonts "Sans" 9 and the default control sizes 13 and 9.
void Schriften_Standard_setzen();
// Copies both fonts to the other fields and lists.
void Schriften_uebertragen();

// One target of Schriften_uebertragen.
struct Schrift_Ziel {
    const char* fenster;
    const char* name;
    bool listenschrift; // else the text font
    int groesse_plus;   // added to the point size
};
const std::vector<Schrift_Ziel>& Schrift_Ziele();
