// Windows are kept inside the available desktop when they are placed.
#pragma once

#include "platform/Bildschirm.h"

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

// The window rectangle (without frame) moved, and shrunk no further than its
// minimum, so that it and its frame lie inside the area. Sizes are first held
// to [minimum, maximum]. A rectangle that fits comes back unchanged. Works in
// 64 bits, so any stored number is safe.
QRect Rechteck_einpassen(qint64 links, qint64 oben, qint64 breite, qint64 hoehe, const QSize& minimum,
                         const QSize& maximum, const QRect& bereich, const QMargins& rahmen = QMargins());

// The first places of the text window (left) and the list window (right):
// side by side inside the area, frames included, so that neither hides the
// other. The given places are kept where there is room; otherwise the pair
// moves left and both widths give way in proportion to what they have above
// their minimum. Tops and heights are left to Rechteck_einpassen.
struct Fensterpaar {
    QRect text, liste;
};
Fensterpaar Fenster_nebeneinander(const QRect& text, const QRect& liste, int text_min_breite, int liste_min_breite,
                                  const QRect& bereich, const QMargins& rahmen);

// The rectangle a window gets for the given bounds: inside the desktop under
// the bounds' centre, within the window's own size limits.
QRect Fensterrechteck_eingepasst(const QWidget* fenster, qint64 links, qint64 oben, qint64 breite, qint64 hoehe);
// Moves a top-level window back inside the desktop when it does not fit.
void Fenster_einpassen(QWidget* fenster);

// Application event filter: every window is fitted as it is shown.
class Fenster_Einpasser : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objekt, QEvent* e) override;
};
