// The list window's layout as a pure computation over the geometry of its
// named controls (no widgets), so it can be checked with a table.
#pragma once

#include <QHash>
#include <QRect>
#include <QString>

struct FGrd_Geometrie {
    // Geometry of every control by object name, in its parent's coordinates.
    QHash<QString, QRect> r;
    // Captions set by the layout, by object name.
    QHash<QString, QString> beschriftung;
    int Spaltenmodus = 2;
    int Spaltenbreite_Mitte = 260;
    bool Rubrikspalte_aus = false;
    // State of the text window's button for choosing another category.
    bool BtAndereRubrik_an = true;
    // Frame and vertical scroll bar at the right edge of the title list.
    int Titelliste_Rand_rechts = 0;
};

// One layout pass for a window of width w, height h and minimum width min_b.
// Reads the widths of the previous pass where the layout does (the right-hand
// parts follow one pass late). A column mode outside 1..4 counts as 2.
void FGrd_Layout_berechnen(FGrd_Geometrie& g, int w, int h, int min_b);

// The controls the layout touches.
extern const char* const FGrd_Layout_Namen[];
extern const int FGrd_Layout_Anzahl;
