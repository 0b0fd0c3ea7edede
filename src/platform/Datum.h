// Date patterns of the program, written as in Pascal's FormatDateTime:
// "yyyy"/"yy" year, "mm"/"m" month (minutes right after an hour), "dd"/"d" day,
// "hh"/"h" hour, "nn"/"n" minutes, "ss"/"s" seconds, "t" = "hh:nn",
// "tt" = "hh:nn:ss", "zzz"/"z" milliseconds; text in '...' or "..." is literal.
#pragma once

#include <QDateTime>
#include <QString>

QString Datum_formatieren(const QString& muster, const QDateTime& zeit);

// "yymmdd" as an integer (day arithmetic of the backups).
int Datum_als_yymmdd(const QDate& tag);
// Reads "yymmdd" back (years 00-99 are 2000-2099); an invalid value gives an invalid date.
QDate Datum_aus_yymmdd(const QString& text);
