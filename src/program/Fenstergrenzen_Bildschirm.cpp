#include "program/Fenstergrenzen_Bildschirm.h"

#include <QDialog>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <limits>

namespace {

// One axis: the length held to [klein, gross] and to the room, then the start
// moved inside the room.
void Achse_einpassen(qint64& start, qint64& laenge, qint64 klein, qint64 gross, qint64 raum_start, qint64 raum_laenge)
{
    laenge = std::clamp(laenge, klein, std::max(klein, gross));
    laenge = std::max(std::min(laenge, raum_laenge), klein);
    const qint64 spaetester = raum_start + raum_laenge - laenge;
    start = spaetester < raum_start ? raum_start : std::clamp(start, raum_start, spaetester);
}

int als_int(qint64 wert)
{
    return int(std::clamp<qint64>(wert, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

QRect Rechteck_einpassen(qint64 links, qint64 oben, qint64 breite, qint64 hoehe, const QSize& minimum,
                         const QSize& maximum, const QRect& bereich, const QMargins& rahmen)
{
    Achse_einpassen(links, breite, std::max(minimum.width(), 1), maximum.width(),
                    qint64(bereich.left()) + rahmen.left(), qint64(bereich.width()) - rahmen.left() - rahmen.right());
    Achse_einpassen(oben, hoehe, std::max(minimum.height(), 1), maximum.height(), qint64(bereich.top()) + rahmen.top(),
                    qint64(bereich.height()) - rahmen.top() - rahmen.bottom());
    return QRect(als_int(links), als_int(oben), als_int(breite), als_int(hoehe));
}

QRect Fensterrechteck_eingepasst(const QWidget* fenster, qint64 links, qint64 oben, qint64 breite, qint64 hoehe)
{
    const QPoint mitte(als_int(links + breite / 2), als_int(oben + hoehe / 2));
    return Rechteck_einpassen(links, oben, breite, hoehe, fenster->minimumSize(), fenster->maximumSize(),
                              Bildschirmbereich(mitte), Fensterrahmen(fenster));
}

void Fenster_einpassen(QWidget* fenster)
{
    if (!fenster || !fenster->isWindow())
        return;
    const QRect g = fenster->geometry();
    const QRect neu = Fensterrechteck_eingepasst(fenster, g.x(), g.y(), g.width(), g.height());
    if (neu != g)
        fenster->setGeometry(neu);
}

bool Fenster_Einpasser::eventFilter(QObject* objekt, QEvent* e)
{
    // Placed by the program: as it is shown, and when it is moved while shown
    // (a window's show handler may move it again). Moves by the user or the
    // window manager come from outside and are left alone.
    const bool zeigen = e->type() == QEvent::Show;
    const bool bewegt = e->type() == QEvent::Move || e->type() == QEvent::Resize;
    if ((zeigen || bewegt) && !e->spontaneous() && objekt->isWidgetType()) {
        auto* w = static_cast<QWidget*>(objekt);
        // Menus, tooltips and other popups place themselves. A dialog that
        // was not placed is sized and centred over its window by its own show
        // handler; fitting it before, at its show or at the resize its show
        // handler makes, would keep it where it was made (the top left).
        const bool selbst_zentriert = qobject_cast<QDialog*>(w) && !w->testAttribute(Qt::WA_Moved);
        const Qt::WindowType art = w->windowType();
        if (w->isWindow() && (art == Qt::Window || art == Qt::Dialog || art == Qt::Tool) && (zeigen || w->isVisible())
            && !selbst_zentriert)
            Fenster_einpassen(w);
    }
    return QObject::eventFilter(objekt, e);
}

Fensterpaar Fenster_nebeneinander(const QRect& text, const QRect& liste, int text_min_breite, int liste_min_breite,
                                  const QRect& bereich, const QMargins& rahmen)
{
    const int rand = rahmen.left() + rahmen.right();
    int tb = std::max(text.width(), text_min_breite);
    int lb = std::max(liste.width(), liste_min_breite);
    const int zuviel = tb + lb + 2 * rand - bereich.width();
    if (zuviel > 0) {
        const int t_frei = tb - text_min_breite, l_frei = lb - liste_min_breite;
        const int frei = t_frei + l_frei;
        const int t_weg = frei > 0 ? std::min(t_frei, int((qint64(zuviel) * t_frei + frei - 1) / frei)) : 0;
        tb -= t_weg;
        lb -= std::min(l_frei, zuviel - t_weg);
    }
    // The text window's left edge: as given, but so far left that the list
    // window still fits to its right.
    const int spaetester = bereich.left() + bereich.width() - (tb + lb + 2 * rand) + rahmen.left();
    const int links = std::max(bereich.left() + rahmen.left(), std::min(text.left(), spaetester));
    const QRect t(links, text.top(), tb, text.height());
    // The list window right of the text window, at its given left edge where
    // that is free and on the desktop.
    const int frei_ab = t.left() + tb + rahmen.right() + rahmen.left();
    const int l_spaetester = bereich.left() + bereich.width() - lb - rahmen.right();
    const int l_links = std::max(frei_ab, std::min(std::max(liste.left(), frei_ab), l_spaetester));
    return {t, QRect(l_links, liste.top(), lb, liste.height())};
}
