/*
 * Finds the word around a position and searches for fragments, on plain strings without state;
 * Wort_an_Position cuts roughly by character code and leaves the finer trimming to
 * Satzzeichen_abschneiden.
 */
#include "texts/Wortroutinen.h"

namespace {

bool ist_satzzeichen(QChar c)
{
    static const QString zeichen = QStringLiteral(",.;:\"/_)( ][<>-+~")
        // typographic quotation marks count as quotes too
        + QChar(0x201E) + QChar(0x201C) + QChar(0x201D) + QChar(0x201A) + QChar(0x2018) + QChar(0x2019)
        + QChar(0x00AB) + QChar(0x00BB);
    return zeichen.contains(c);
}

// Spaces, digits, hyphens and colons end a word; '_' (95), '<' (60) and typographic quotes pass
// here and are trimmed from the ends later.
bool ist_wortzeichen(QChar c) { return c.unicode() > 59; }

} // namespace

QString Satzzeichen_abschneiden(const QString& text)
{
    QString s = text;
    bool entfernt = true;
    while (entfernt && !s.isEmpty()) {
        entfernt = false;
        if (ist_satzzeichen(s.back())) {
            s.chop(1);
            entfernt = true;
        }
        if (!s.isEmpty() && ist_satzzeichen(s.front())) {
            s.remove(0, 1);
            entfernt = true;
        }
    }
    return s;
}

QString Wort_an_Position(const QString& text, int position)
{
    const int p = qBound(0, position, int(text.size()));
    int anfang = p;
    while (anfang > 0 && ist_wortzeichen(text[anfang - 1]))
        --anfang;
    int ende = p;
    while (ende < text.size() && ist_wortzeichen(text[ende]))
        ++ende;
    return Satzzeichen_abschneiden(text.mid(anfang, ende - anfang));
}

// Positions are 1-based and 0 means not found: "c" in "abcabc" from 4 searches from index 3, hits
// index 5 and answers 6.
int Fragment_finden(const QString& text, const QString& wort, int ab)
{
    if (ab == 0)
        ab = 1;
    if (wort.isEmpty())
        return 0;
    const qsizetype p = text.toLower().indexOf(wort.toLower(), ab - 1);
    return p < 0 ? 0 : int(p) + 1;
}
