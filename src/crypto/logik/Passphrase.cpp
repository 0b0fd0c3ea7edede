/*
 * Derives the pass phrase for gpg from values already collected, without asking the user.
 * Passphrase_ableiten finds out what the code needs, refuses when a needed value is empty, and
 * passes every code but "88" to Paranoid_Passphrase.
 */
#include "crypto/logik/Passphrase.h"

#include "crypto/logik/Cry_Modus.h"

#include "platform/Digests.h"

// These salts go into the paranoid pass phrases; changing one makes texts encrypted with it
// undecryptable.
const QString PW_Salz = QStringLiteral("Tq7mRb2XcLp9VnWd4KsHy8ZfJg3UaE6oBt1N");
const QString PIN_Salz = QStringLiteral("PzoRtaVkQsu");
const QString Schluesseldatei_Salz = QStringLiteral("Nh4_JeW8qT_rYc2dMv");

bool Passphrase_mit_PIN(const QString& code)
{
    return code == Cry_Modus::Paranoid_PIN || code == Cry_Modus::Paranoid_PIN_Schluesseldatei;
}

bool Passphrase_mit_Schluesseldatei(const QString& code)
{
    return code == Cry_Modus::Paranoid_Schluesseldatei || code == Cry_Modus::Paranoid_PIN_Schluesseldatei;
}

QString Schluesseldatei_Kennung_bilden(const QString& datei_digest) { return datei_digest.mid(6, 3); }

QString Paranoid_Passphrase(const QString& passwort, bool mit_pin, const QString& pin, bool mit_datei,
                            const QString& datei_digest)
{
    // The order of the parts matters: PIN part behind, key-file part in front. Another order gives
    // another hash and so another pass phrase.
    QString p = PW_Salz + SHA256_Text(passwort);
    if (mit_pin)
        p += PIN_Salz + SHA256_Text(pin);
    if (mit_datei)
        p = datei_digest + Schluesseldatei_Salz + p;
    // Of the 64 hex characters the first 4 and the last 3 are dropped, which leaves 57.
    return SHA256_Text(p).mid(4, 57);
}

std::optional<QString> Passphrase_ableiten(const QString& code, const QString& passwort, const QString& pin,
                                           const QString& datei_digest)
{
    const bool mit_pin = Passphrase_mit_PIN(code);
    const bool mit_datei = Passphrase_mit_Schluesseldatei(code);
    // Values the code does not need are not tested, so an empty PIN passes with "11" or "13".
    if (passwort.isEmpty() || (mit_pin && pin.isEmpty()) || (mit_datei && datei_digest.isEmpty()))
        return std::nullopt;
    if (code == Cry_Modus::Classic)
        return passwort;
    return Paranoid_Passphrase(passwort, mit_pin, pin, mit_datei, datei_digest);
}

QString PW_Kennung_bilden(const QString& text) { return MD5_Text(text).mid(4, 4).toUpper(); }
