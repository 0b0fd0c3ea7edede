// Small shared routines: trimming, the key filter, lines, repetition.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Without leading and trailing characters below code 33.
QString Trimmen(const QString& s);

// The key itself when allowed, otherwise the character 0.
QChar Zeichen_erlaubt(QChar taste);

// The lines of a memo's text; a final line end adds no empty line.
QStringList Zeilen_des_Textes(const QString& text);

// The piece repeated until the result is at least laenge long (at least once).
// An empty piece gives "".
QString Zeichenkette_wiederholen(const QString& stueck, int laenge);
