// Writing an exported text to its file.
#pragma once

#include "texts/logik/Textexport.h"

// Writes the text under its export name in the folder, made first when it is
// missing. A file of that name
// (the same minute and title) is kept: the name then carries the text's id.
// Answers the path written; throws std::runtime_error when it cannot write,
// and then leaves no file of that name behind.
QString Exportdatei_schreiben(const QString& ordner, const QString& stempel, const Exporttext& text,
                              const QString& text_id);
