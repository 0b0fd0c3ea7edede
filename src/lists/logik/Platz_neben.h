// Where a window opens beside a part of another window it must leave in view.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The top left of a window of this outer size (frame included) that lies in
// the area and covers nothing of `frei`: the wished place when it covers
// nothing there; else `abstand` beside `frei`, on the side nearer the wished
// place where the window fits on both, on the side where it fits, or, where
// it fits on neither, on the side with more room as far out as the area
// allows. The top is the wished one, kept inside the area.
QPoint Platz_neben(const QSize& groesse, const QRect& frei, const QRect& bereich, const QPoint& wunsch,
                   int abstand = 4);
