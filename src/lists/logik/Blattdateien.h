// The files of the keyword sheets (no widgets).
#pragma once

#include <QString>
#include <QStringList>

// "M_Key1.txt" to "M_Key9.txt" for the sheets 1 to 9.
QString Blatt_Dateiname(int nummer);
// The lines of a sheet file: a line feed, a carriage return or both end a
// line; a final line end adds no empty line.
QStringList Blattzeilen(const QString& inhalt);
// The lines of a sheet's text as they are written (none for an empty sheet).
QStringList Blatt_als_Zeilen(const QString& text);
