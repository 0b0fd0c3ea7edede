// A chosen file is read only when it is a regular file: opening a FIFO, a
// device or a socket could wait for ever.
#pragma once

#include <QString>

// True for a regular file (also through a link) and for a path that does not
// exist (its open fails at once). Otherwise shows why the file is refused
// and gives false.
bool Gewoehnliche_Datei_pruefen(const QString& pfad);
