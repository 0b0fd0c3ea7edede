/*
 * Holds the character classes offered in the chooser, their captions and the default pool, and
 * decides whether an edited field is taken over as the pool or replaced by a full one.
 */
#include "generator/Zeichenwahl.h"

#include <QList>

const QString Seed_Alphabet_Text = QStringLiteral("9ABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString Standard_Zeichenfundus = QStringLiteral("ABCDEFGHKKLPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");

const QString Grossbuchstaben = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZ");
const QString Kleinbuchstaben = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
const QString Zahlen = QStringLiteral("0123456789");
const QString Sonderzeichen_Beschriftung = QStringLiteral("!$&=?#*+@");
const QString Sonderzeichen = QStringLiteral("!$&=?#+@");
const QString IOTA_Beschriftung = QStringLiteral("\"IOTA\"-Seed (81 Zeichen)");

const QString Meldung_zu_wenige_Zeichen =
    QStringLiteral("Für das Passwort müssen mindesten 7 verschiedene Zeichen zur Verfügung stehen.\n\r"
                   "Es werden nun alle möglichen Zeichen eingetragen.\n\r\n\r"
                   "Sie können aber das Feld beliebig editieren!\n\r"
                   "Dieses Feld beeinflusst das entstehende Passwort.\n\r"
                   "Es wirkkt also wie ein \"Salt\".\n\r"
                   "Näheres unter \"Hilfe\".");

int Zeichen_Anzahl(const QString& text) { return int(text.toUcs4().size()); }

Wahl Wahl_uebernehmen(const QString& feld)
{
    // Six characters or fewer, an empty field included, give the full pool of 24 + 26 + 10 + 9 =
    // 69 characters and the flag true; from seven on the field is returned unchanged with false.
    if (Zeichen_Anzahl(feld) < 7)
        return {Grossbuchstaben + Kleinbuchstaben + Zahlen + Sonderzeichen_Beschriftung, true};
    return {feld, false};
}
