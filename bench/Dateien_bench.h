// The import of small text files and the export of texts, timed against the
// bare file work (reading the files; writing the files).
#pragma once

#include <QString>

struct Dateien_ms {
    int dateien = 0;
    double import_wir = 0, import_roh = 0;
    double export_wir = 0, export_roh = 0;
};

// Needs the program's windows and an open database of at least one text;
// works in ordner. Times min(anzahl, 10000) files and texts, median of laeufe runs.
Dateien_ms Dateien_messen(int anzahl, const QString& ordner, int laeufe);
