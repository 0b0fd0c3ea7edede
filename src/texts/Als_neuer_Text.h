// Words whose text no longer exists (deleted meanwhile) offered as a new text.
#pragma once

#include "datastore/Textzeile.h"

#include <QString>

// Asks frage; on Yes inserts rTitel, rText and rHinweis of the row as a new
// text of the default category with the default keyword and answers its rID,
// on No "".
QString Als_neuen_Text_speichern(const QString& frage, const Textzeile& zeile);
