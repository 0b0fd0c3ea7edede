// Writing exported texts to their files.
#pragma once

#include "texts/logik/Textexport.h"

#include <stdexcept>

// An export file that could not be written: its path and why, in German.
class Datei_nicht_geschrieben : public std::runtime_error {
public:
    Datei_nicht_geschrieben(const QString& pfad, const QString& grund);
    const QString pfad;
    const QString grund;
};

// Writes the text under its export name in the folder, made first when it is
// missing. A file of that name (the same minute and title) is kept: the name
// then carries the text's id (and a file of that name is replaced). The
// content goes to a hidden temporary file beside it, every write and the
// close are checked, and only then is it renamed to its name. Not synced to
// the disk: a copy to print or pass on, whose text the database holds.
// Answers the path written; throws Datei_nicht_geschrieben when it cannot
// write, and then leaves neither the file nor the temporary one.
QString Exportdatei_schreiben(const QString& ordner, const QString& stempel, const Exporttext& text,
                              const QString& text_id);

// The same for a backup: the file is synced to the disk before its rename,
// and the folder after it.
QString Exportdatei_sicher_schreiben(const QString& ordner, const QString& stempel, const Exporttext& text,
                                     const QString& text_id);
