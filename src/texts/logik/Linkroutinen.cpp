/*
 * Finds and rewrites links by plain text search, without asking the disk whether the target
 * exists.
 */
#include "texts/logik/Linkroutinen.h"

#include <QDir>

namespace {

bool ist_linkzeichen(QChar c) { return c.unicode() > 32; }

} // namespace

QString Link_an_Position(const QString& text, int position)
{
    // A position outside the text counts as its nearest end.
    const int p = qBound(0, position, int(text.size()));
    int anfang = p;
    while (anfang > 0 && ist_linkzeichen(text[anfang - 1]))
        --anfang;
    int ende = p;
    while (ende < text.size() && ist_linkzeichen(text[ende]))
        ++ende;
    return text.mid(anfang, ende - anfang);
}

bool Ist_Link(const QString& link)
{
    for (const char* teil : {"www.", "http:", "https:", "/", "\\"})
        if (link.contains(QLatin1String(teil)))
            return true;
    return false;
}

bool Link_im_Linkordner(const QString& link) { return link.contains(QLatin1String(Linkordner_Name)); }

QString Link_umbasieren(const QString& link, const QString& programmordner)
{
    const qsizetype ab = link.indexOf(QLatin1String(Linkordner_Name));
    if (ab < 0)
        return link;
    // With the program folder "/opt/z/", the link "D:/alt/Zettora_Daten/a.pdf" becomes
    // "/opt/z/Zettora_Daten/a.pdf"; whatever stood before the folder name is dropped.
    return QDir::cleanPath(programmordner + link.mid(ab));
}
