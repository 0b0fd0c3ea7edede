// Filling a field by the program: a different value runs its change
// handler as typing does; the value it already holds changes nothing. A memo
// already holds a value that it shows the same way (Wie_im_Memo).
#pragma once

#include "texts/logik/Feldinhalt.h"

#include <QLineEdit>
#include <QPlainTextEdit>

inline void Feld_setzen(QLineEdit* feld, const QString& wert)
{
    if (feld->text() != wert)
        feld->setText(wert);
}

inline void Feld_setzen(QPlainTextEdit* feld, const QString& wert)
{
    if (feld->toPlainText() != Wie_im_Memo(wert))
        feld->setPlainText(wert);
}
