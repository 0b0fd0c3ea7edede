// The one update of a text's title, body, hint, link and change date.
#pragma once

#include "datastore/Textzeile.h"

#include <QString>

// Stores rTitel, rText, rHinweis and MC of the row into the text with its
// rID and dates the change; the other fields are not written. A value the
// program reads back unchanged (or that differs only as a memo holds it:
// line ends) keeps its stored bytes; when nothing differs, nothing is written
// and the change date stays. False when no text has that rID.
bool Text_speichern(const Textzeile& zeile);
