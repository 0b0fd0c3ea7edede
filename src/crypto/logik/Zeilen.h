// A text as a list of lines, the way the encryption layer reads and writes it.
#pragma once

#include <QString>
#include <QStringList>

// Splits at CR, LF or CR LF; a line break at the very end adds no empty line.
QStringList Zeilen_teilen(const QString& text);
// Joins with "\n" after every line, the last one included.
QString Zeilen_verbinden(const QStringList& zeilen);
