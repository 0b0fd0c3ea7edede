/*
 * Decides by code point which characters a field accepts: one predicate for words and one for
 * lengths judge a single character, and Text_filtern applies either to a whole text.
 */
#include "generator/Tastenfilter.h"

#include <QList>

namespace {

constexpr char32_t Backspace = 8;
constexpr char32_t Return = 13;

bool Ziffer(char32_t c) { return c >= U'0' && c <= U'9'; }

} // namespace

bool Zeichen_fuer_Wort_erlaubt(char32_t c)
{
    switch (c) {
    case Backspace:
    case Return:
    case U'(':
    case U')':
    case U'+':
    case U'-':
    case U'/':
    case U'=':
    case U'?':
    case U'_':
    case 167:
    case 228:
    case 246:
        return true;
    default:
        return Ziffer(c) || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
    }
}

bool Zeichen_fuer_Laenge_erlaubt(char32_t c) { return Ziffer(c) || c == Backspace || c == Return; }

QString Text_filtern(const QString& text, bool (*erlaubt)(char32_t))
{
    QString ergebnis;
    // The test for 32 comes first because both predicates accept 8 and 13: with the length filter,
    // "1a", Return, "8" becomes "18".
    for (const char32_t c : text.toUcs4())
        if (c >= 32 && erlaubt(c))
            ergebnis.append(QString::fromUcs4(&c, 1));
    return ergebnis;
}
