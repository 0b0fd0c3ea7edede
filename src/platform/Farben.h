// Colours written as $BBGGRR (so $0000FF is red).
#pragma once

#include <QColor>

inline QColor Farbe(quint32 bbggrr)
{
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}

// Background and text colour of a widget through its palette.
class QWidget;
void Hintergrund_setzen(QWidget* w, quint32 bbggrr);
void Schriftfarbe_setzen(QWidget* w, quint32 bbggrr);
