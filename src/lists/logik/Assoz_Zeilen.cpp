/*
 * Splits, frames, completes, sorts and filters lines of comma-separated words, each function
 * returning a new value and leaving its input unchanged.
 */
#include "lists/logik/Assoz_Zeilen.h"

#include "datastore/Kleine_Routinen.h"

#include <algorithm>

QStringList Assoz_Eintraege(const QString& zeile)
{
    QStringList eintraege;
    // "Haus,,alter Hof," gives "|Haus|" and "|alter Hof|"; the empty pieces drop out.
    for (const QString& wort : zeile.split(','))
        if (!wort.isEmpty())
            eintraege << "|" + wort + "|";
    return eintraege;
}

// Cuts by position without looking for the frame, so the entry must still have it: "|Haus|" gives
// "Haus", a bare "Haus" would give "au".
QString Pfeile_entfernen(const QString& eintrag) { return eintrag.mid(1, eintrag.size() - 2); }

QStringList Komma_am_Zeilenende(const QStringList& zeilen)
{
    QStringList aus = zeilen;
    for (QString& z : aus)
        if (!z.isEmpty() && !z.endsWith(','))
            z += ',';
    return aus;
}

QStringList Zeilen_sortieren(const QStringList& zeilen)
{
    QStringList aus = zeilen;
    std::stable_sort(aus.begin(), aus.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return aus;
}

QStringList Leere_Zeilen_entfernen(const QStringList& zeilen)
{
    QStringList aus;
    for (const QString& z : zeilen)
        if (!z.isEmpty())
            aus << z;
    return aus;
}

QStringList Assoz_Zeilen_lesen(const QString& dateitext)
{
    QStringList zeilen = Zeilen_des_Textes(dateitext);
    for (QString& z : zeilen)
        if (z.endsWith('\r'))
            z.chop(1);
    return zeilen;
}
