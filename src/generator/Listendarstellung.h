// The output split into groups of three characters for the grouped display.
#pragma once

#include <QStringList>

// Six lines; line r holds the groups 6r+1 to 6r+6, laid out as
// "  g1 g2 g3  g4 g5 g6" (missing groups stay empty).
QStringList Gruppenzeilen(const QString& text);
