// Deleting one text: the shown one, after a question.
#pragma once

#include <QString>

// Deletes the text with rID text_id after a question that names its stored
// title. The id is taken as a copy: relocating the list on the way shows
// other texts, and it is still this text that goes. Refused while the
// worksheet holds it and when it is the last text; its keyword links go
// with it.
void Text_loeschen(QString text_id);
