/*
 * Places a window so that it stays in an area and, where possible, leaves a rectangle uncovered.
 * Platz_neben settles the vertical position first and then shifts sideways only;
 * Platz_neben_erstem tries it on several rectangles and keeps the first success.
 */
#include "lists/logik/Platz_neben.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The start of a length inside the room, from its start when it is longer.
int einpassen(int start, int laenge, int raum_start, int raum_laenge)
{
    // The outer max wins, so in a room from 0 to 100 a length of 30 wished at 90 starts at 70, and
    // one of 120 at 0.
    return std::max(raum_start, std::min(start, raum_start + raum_laenge - laenge));
}

} // namespace

QPoint Platz_neben(const QSize& groesse, const QRect& frei, const QRect& bereich, const QPoint& wunsch, int abstand)
{
    const int oben = einpassen(wunsch.y(), groesse.height(), bereich.top(), bereich.height());
    const int gewuenscht = einpassen(wunsch.x(), groesse.width(), bereich.left(), bereich.width());
    if (frei.isEmpty() || !QRect(QPoint(gewuenscht, oben), groesse).intersects(frei))
        return QPoint(gewuenscht, oben);
    // left() + width() is the first column beyond the rectangle, since QRect::right() lies one
    // less.
    const int rechts = frei.left() + frei.width() + abstand;
    const int links = frei.left() - abstand - groesse.width();
    const bool rechts_passt = rechts + groesse.width() <= bereich.left() + bereich.width();
    const bool links_passt = links >= bereich.left();
    int x;
    if (rechts_passt && links_passt)
        x = std::abs(rechts - wunsch.x()) <= std::abs(links - wunsch.x()) ? rechts : links;
    else if (rechts_passt || links_passt)
        x = rechts_passt ? rechts : links;
    else {
        const int raum_rechts = bereich.left() + bereich.width() - (frei.left() + frei.width());
        const int raum_links = frei.left() - bereich.left();
        x = einpassen(raum_rechts >= raum_links ? rechts : links, groesse.width(), bereich.left(), bereich.width());
    }
    return QPoint(x, oben);
}

QPoint Platz_neben_erstem(const QSize& groesse, std::initializer_list<QRect> frei, const QRect& bereich,
                          const QPoint& wunsch, int abstand)
{
    // With no rectangles the wished place comes back as it is, not fitted into the area.
    QPoint ort = wunsch;
    for (const QRect& f : frei) {
        ort = Platz_neben(groesse, f, bereich, wunsch, abstand);
        if (!QRect(ort, groesse).intersects(f))
            break;
    }
    return ort;
}
