/*
 * Holds independent text helpers that share no state and return their results by value.
 */
#include "datastore/Kleine_Routinen.h"

QString Trimmen(const QString& s)
{
    int anfang = 0;
    int ende = int(s.size());
    // In a string made only of such characters this loop runs up to ende, the second one stops at
    // once and the result is empty.
    while (anfang < ende && s[anfang].unicode() < 33)
        ++anfang;
    while (ende > anfang && s[ende - 1].unicode() < 33)
        --ende;
    return s.mid(anfang, ende - anfang);
}

QChar Zeichen_erlaubt(QChar taste)
{
    const ushort c = taste.unicode();
    // Code 0 is not in the list, so a returned 0 always means refused.
    const bool erlaubt = (c >= 1 && c <= 32) || c == 40 || c == 41 || c == 45 || c == 47 || (c >= 48 && c <= 57)
                         || c == 61 || c == 63 || (c >= 65 && c <= 90) || c == 95 || (c >= 97 && c <= 122) || c == 167
                         || c == 196 || c == 214 || c == 220 || c == 228 || c == 246 || c == 252;
    return erlaubt ? taste : QChar(0);
}

QString Zeichenkette_wiederholen(const QString& stueck, int laenge)
{
    if (stueck.isEmpty())
        return QString();
    // Whole pieces are added and nothing is cut off: "ab" with laenge 5 gives "ababab".
    QString aus = stueck;
    while (aus.size() < laenge)
        aus += stueck;
    return aus;
}

QStringList Zeilen_des_Textes(const QString& text)
{
    QStringList zeilen = text.split('\n');
    // Splitting "" gives one empty piece, so an empty text ends up with no lines.
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    return zeilen;
}
