// Where a window opens beside a part of another window it must leave in view.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <initializer_list>

// The top left of a window of this outer size (frame included) that lies in
// the area and covers nothing of `frei`: the wished place when it covers
// nothing there; else `abstand` beside `frei`, on the side nearer the wished
// place where the window fits on both, on the side where it fits, or, where
// it fits on neither, on the side with more room as far out as the area
// allows. The top is the wished one, kept inside the area.
QPoint Platz_neben(const QSize& groesse, const QRect& frei, const QRect& bereich, const QPoint& wunsch,
                   int abstand = 4);

// The place beside the first of the areas, most wanted first, that the window
// can leave in view; where it can leave none, beside the last one as
// Platz_neben places it.
QPoint Platz_neben_erstem(const QSize& groesse, std::initializer_list<QRect> frei, const QRect& bereich,
                          const QPoint& wunsch, int abstand = 4);
