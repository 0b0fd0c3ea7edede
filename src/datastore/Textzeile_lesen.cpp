/*
 * Fills a Textzeile from a table that pairs column names with member pointers, so both ways of
 * reading walk the same list. Textzeile_Leser looks up the column numbers once and then reads row
 * after row by number. Its spalte runs parallel to Felder, so lesen needs a statement with the
 * column layout of the one given to the constructor.
 */
#include "datastore/Textzeile_lesen.h"

#include "platform/Abfrage.h"
#include "platform/Anweisung.h"

namespace {

struct Feld {
    const QString& name;
    QString Textzeile::*wert;
};

const Feld Felder[] = {
    {Textspalte::rID, &Textzeile::rID},
    {Textspalte::rTitel, &Textzeile::rTitel},
    {Textspalte::rText, &Textzeile::rText},
    {Textspalte::rHinweis, &Textzeile::rHinweis},
    {Textspalte::rFKRubrik, &Textzeile::rFKRubrik},
    {Textspalte::rDatumerstellt, &Textzeile::rDatumerstellt},
    {Textspalte::rDatumgeaendert, &Textzeile::rDatumgeaendert},
    {Textspalte::T2, &Textzeile::T2},
    {Textspalte::T3, &Textzeile::T3},
    {Textspalte::X1, &Textzeile::X1},
    {Textspalte::X3, &Textzeile::X3},
    {Textspalte::MC, &Textzeile::MC},
    {Textspalte::Z1, &Textzeile::Z1},
};

} // namespace

Textzeile_Leser::Textzeile_Leser(const Anweisung& a)
{
    spalte.reserve(std::size(Felder));
    for (const Feld& f : Felder) {
        int gefunden = -1;
        // The first match ends the search, so of two rID columns in a join the left one is read.
        for (int i = 0; i < a.Spaltenzahl() && gefunden < 0; ++i)
            if (a.Spaltenname(i).compare(f.name, Qt::CaseInsensitive) == 0)
                gefunden = i;
        spalte.push_back(gefunden);
    }
}

Textzeile Textzeile_Leser::lesen(const Anweisung& a) const
{
    Textzeile z;
    for (size_t f = 0; f < spalte.size(); ++f) {
        const int i = spalte[f];
        if (i < 0)
            continue;
        // The text before its length, as SQLite asks.
        const char* text = a.text(i);
        // A NULL column gives a null pointer and so an empty string; otherwise the byte count
        // keeps text with an embedded zero byte whole.
        z.*Felder[f].wert = QString::fromUtf8(text, text ? a.bytes(i) : 0);
    }
    return z;
}

Textzeile Textzeile_lesen(const Anweisung& a) { return Textzeile_Leser(a).lesen(a); }

Textzeile Textzeile_lesen(const Abfrage& q)
{
    Textzeile z;
    for (const Feld& f : Felder)
        z.*f.wert = q.AsString(f.name);
    return z;
}
