// The checksum report of a large file, timed against the slowest of its five
// digests computed alone over the same file.
#pragma once

#include <QString>

struct Pruefsummen_ms {
    qint64 bytes = 0;
    double bericht = 0;        // the whole report (Hash_zeigen), mask filled
    double langsamste = 0;     // the slowest single digest, file read included
    QString langsamste_art;    // its name
    double laengste_pause = 0; // longest gap between two 10 ms ticks of the window thread during the report
};

// Needs the program's windows; writes a file of `bytes` bytes into ordner.
// Median of laeufe runs, taken in turns.
Pruefsummen_ms Pruefsummen_messen(const QString& ordner, qint64 bytes, int laeufe);
