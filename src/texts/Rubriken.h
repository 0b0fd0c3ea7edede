// The category of the shown text and locating a category in the list.
#pragma once

#include <QString>

// QRubrik := the category row of the current title row.
void Rubrik_des_Textes_laden();
// Locates a category by name in QRubrik and centres it; an empty name does nothing.
void Rubrik_finden(const QString& name);
