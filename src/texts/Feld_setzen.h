// Filling a field by the program: a different value runs its change
// handler as typing does; the value it already holds changes nothing.
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

inline void Feld_setzen(QLineEdit* feld, const QString& wert)
{
    if (feld->text() != wert)
        feld->setText(wert);
}

inline void Feld_setzen(QPlainTextEdit* feld, const QString& wert)
{
    if (feld->toPlainText() != wert)
        feld->setPlainText(wert);
}
