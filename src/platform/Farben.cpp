/*
 * Recolours a widget through a changed copy of its palette, leaving the other roles as they were.
 */
#include "platform/Farben.h"

#include <QWidget>

void Hintergrund_setzen(QWidget* w, quint32 bbggrr)
{
    QPalette p = w->palette();
    const QColor c = Farbe(bbggrr);
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    // Without this, a plain child widget lets its parent's background show through.
    w->setAutoFillBackground(true);
}

void Schriftfarbe_setzen(QWidget* w, quint32 bbggrr)
{
    QPalette p = w->palette();
    const QColor c = Farbe(bbggrr);
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}
