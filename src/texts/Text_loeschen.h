// Deleting one text: the shown one, after a question.
#pragma once

#include <QString>

// Deletes the text with rID text_id (the shown one; titel is its title, for
// the question). Refused while the worksheet holds it and when it is the
// last text; its keyword links go with it.
void Text_loeschen(const QString& text_id, const QString& titel);
