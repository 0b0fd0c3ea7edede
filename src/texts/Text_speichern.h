// The one update of a text's title, body, hint, link and change date.
#pragma once

#include <QString>

// Stores the values into the text with rID = id and dates the change. A
// value the program reads back unchanged (or that differs only as a memo
// holds it: line ends) keeps its stored bytes; when nothing differs, nothing
// is written and the change date stays. False when no text has that rID.
bool Text_speichern(const QString& titel, const QString& text, const QString& hinweis, const QString& id,
                    const QString& link);
