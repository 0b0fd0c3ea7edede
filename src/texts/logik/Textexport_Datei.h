// Writing exported texts to their files.
#pragma once

#include "texts/logik/Textexport.h"

// Writes the text under its export name in the folder. A file of that name
// (the same minute and title) is kept: the name then carries the text's id.
// The content goes to a temporary file beside it, every write and the close
// are checked, and only then is it renamed to its name; the file is not synced
// to the disk (Exportordner_sichern does that once for a whole export).
// Answers the path written; throws std::runtime_error when it cannot write,
// and then leaves neither the file nor the temporary one behind.
QString Exportdatei_schreiben(const QString& ordner, const QString& stempel, const Exporttext& text,
                              const QString& text_id);

// Brings every file written into the folder onto the disk with one sync of
// its file system; throws std::runtime_error when that fails.
void Exportordner_sichern(const QString& ordner);
