/*
 * Puts a prefix on a title without checking for one, so pinning twice needs two releases.
 */
#include "texts/logik/Anheften.h"

QString Titel_anheften(const QString& praefix, const QString& titel) { return praefix + titel; }

QString Titel_loesen(const QString& praefix, const QString& titel)
{
    if (praefix.isEmpty() || !titel.startsWith(praefix))
        return titel;
    return titel.mid(praefix.size());
}
