// Why no file can be written in a folder, found by writing a small file of
// its own there (removed again at once).
#pragma once

#include <QString>

// The system's error number of that write; 0 when it could be written.
int Schreibprobe(const QString& ordner);
