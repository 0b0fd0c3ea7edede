// The desktop a window is placed on, and the frame the window manager puts
// around a window.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

// Room always left above a window for its title bar, whatever frame the
// window manager reports (none before it has drawn one).
inline constexpr QMargins Rahmen_angenommen(0, 30, 0, 0);

// The frame of a window as far as it is known: its own once it has been
// shown, else the last one seen; the top at least Rahmen_angenommen.
QMargins Fensterrahmen(const QWidget* fenster);

// The available desktop of the screen under the point (the primary screen
// when no screen is there).
QRect Bildschirmbereich(const QPoint& punkt);
// Tests fix the desktop; an empty rectangle returns to the real screens.
void Bildschirmbereich_vorgeben(const QRect& bereich);
