// The folder part of a path, up to and including the last "/".
#pragma once

#include <QString>

inline QString Ordnerteil(const QString& pfad) { return pfad.left(pfad.lastIndexOf('/') + 1); }
