/*
 * Keeps database names to a small ASCII set, with filter and validity check sharing one character
 * test.
 */
#include "datastore/Datenbankname.h"

bool Datenbankname_Zeichen_erlaubt(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == '_';
}

QString Datenbankname_filtern(const QString& name)
{
    QString ergebnis;
    for (QChar c : name)
        if (Datenbankname_Zeichen_erlaubt(c))
            ergebnis += c;
    return ergebnis;
}

// Filtering "a b" gives "ab", which differs, so it fails; the empty name needs its own test.
bool Datenbankname_gueltig(const QString& name) { return !name.isEmpty() && Datenbankname_filtern(name) == name; }
