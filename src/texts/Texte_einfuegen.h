// Inserting new texts in one transaction, each linked to the default
// keyword (the import and the text copy).
#pragma once

#include "datastore/Textzeile.h"

#include <QList>

// Inserts rTitel, rText, rHinweis and rFKRubrik of each row as a new text
// dated now and links each to the default keyword, all or none; answers
// their new rIDs in order. Refreshes the count of all texts.
QList<qint64> Texte_einfuegen(const QList<Textzeile>& texte);
