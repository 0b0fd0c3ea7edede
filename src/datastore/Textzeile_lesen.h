// Reading a row of tText into a Textzeile, from a statement or a query.
#pragma once

#include "datastore/Textzeile.h"

#include <vector>

class Abfrage;
class Anweisung;

// Which column of a statement holds which field, found once by the column
// names (case as SQLite compares them); a field the statement does not
// select stays empty.
class Textzeile_Leser {
public:
    explicit Textzeile_Leser(const Anweisung& a);
    // The current row of a.
    Textzeile lesen(const Anweisung& a) const;

private:
    // Per field (in table order), its column or -1.
    std::vector<int> spalte;
};

// The current row of a statement.
Textzeile Textzeile_lesen(const Anweisung& a);

// The current row of a query (every field; the body of a narrow title list
// is read by its rID).
Textzeile Textzeile_lesen(const Abfrage& q);
