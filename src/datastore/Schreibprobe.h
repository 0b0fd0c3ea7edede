// Why no file can be written in a folder, found by writing a small file of
// its own there (removed again at once).
#pragma once

#include <QString>

enum class Schreibhindernis { Keines, Voll, Keine_Berechtigung, Anderes };

Schreibhindernis Schreibprobe(const QString& ordner);
