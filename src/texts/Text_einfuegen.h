// Inserting a new text: the one INSERT of a text into tText, shared by the
// new-text mask, the file import and the text copy.
#pragma once

#include "datastore/Textzeile.h"
#include "platform/Anweisung.h"

#include <QString>

class Verbindung;

// The INSERT prepared once for any number of new texts.
class Texteinfuegung {
public:
    explicit Texteinfuegung(Verbindung& db);
    // Inserts rTitel, rText, rHinweis and rFKRubrik of the row as a new text
    // dated now; the small columns T4, T5, X1, X2, X3, Y1..Y4 and Z1 get "0",
    // the others stay NULL. Answers the new rID, taken from the insert itself.
    qint64 einfuegen(const Textzeile& zeile);

private:
    Verbindung& db;
    Anweisung anweisung;
};

// One new text as Texteinfuegung::einfuegen inserts it; answers its rID
// (decimal). Form_DB_Init->Anzahl_Texte_gesamt() counts the new text afterwards.
QString Text_einfuegen(const Textzeile& zeile);
