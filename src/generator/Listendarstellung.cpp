/*
 * Cuts a text into groups of three characters, six groups to a line. It works on UCS-4 codes, so a
 * character stored as a surrogate pair counts as one and is not split. The six lines hold 108
 * characters; what follows them is not shown.
 */
#include "generator/Listendarstellung.h"

#include <QList>

namespace {

// Group g (from 1): the characters 3(g-1)+1 to 3(g-1)+3, fewer or none at the end.
QString Gruppe(const QList<uint>& zeichen, int g)
{
    // Group 7, the first of the second line, starts at 3 * 6 = 18, the nineteenth character.
    const qsizetype anfang = 3 * qsizetype(g - 1);
    if (anfang >= zeichen.size())
        return QString();
    const QList<uint> teil = zeichen.mid(anfang, 3);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(teil.constData()), teil.size());
}

} // namespace

QStringList Gruppenzeilen(const QString& text)
{
    const QList<uint> zeichen = text.toUcs4();
    QStringList zeilen;
    for (int r = 0; r < 6; ++r) {
        const auto g = [&](int i) { return Gruppe(zeichen, 6 * r + i); };
        zeilen << QStringLiteral("  ") + g(1) + u' ' + g(2) + u' ' + g(3) + QStringLiteral("  ") + g(4) + u' ' + g(5)
                      + u' ' + g(6);
    }
    return zeilen;
}
