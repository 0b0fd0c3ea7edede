/*
 * Answers where a window may be placed: how wide its frame is and which area of the screen is
 * available. Both answers rest on static state, the last frame seen and a preset area that wins
 * over the real screens.
 */
#include "platform/Bildschirm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

QRect& vorgegeben()
{
    static QRect bereich;
    return bereich;
}

} // namespace

QMargins Fensterrahmen(const QWidget* w)
{
    static QMargins bekannt;
    const QRect innen = w->geometry();
    const QRect aussen = w->frameGeometry();
    const QMargins eigen(innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
                         aussen.bottom() - innen.bottom());
    // All margins are zero while no frame is known, so such a window borrows the last one seen.
    if (!eigen.isNull())
        bekannt = eigen;
    QMargins r = bekannt;
    r.setTop(std::max(r.top(), Rahmen_angenommen.top()));
    return r;
}

QRect Bildschirmbereich(const QPoint& punkt)
{
    if (!vorgegeben().isEmpty())
        return vorgegeben();
    const QScreen* s = QGuiApplication::screenAt(punkt);
    if (!s)
        s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1920, 1080);
}

void Bildschirmbereich_vorgeben(const QRect& bereich) { vorgegeben() = bereich; }
