/*
 * Turns what the user types and chooses into the pass phrase for gpg. Classic mode uses the
 * password as typed; the paranoid modes hash it with fixed salts, optionally together with a PIN
 * and the digest of a key file. Input is requested in the order password, PIN, key file, and an
 * empty answer at any stage ends with an empty result.
 */
#include "crypto/Passphrase.h"

#include "crypto/Cry_Modus.h"
#include "crypto/Geheimnis.h"

#include "crypto/Passwort_Eingabe.h"
#include "datastore/Globale_Routinen.h"
#include "platform/Dialoge.h"
#include "platform/Digests.h"

// The salts are part of the derivation: changing a single character gives other pass phrases, and
// paranoid texts encrypted before could no longer be decrypted.
const QString PW_Salz = QStringLiteral("Tq7mRb2XcLp9VnWd4KsHy8ZfJg3UaE6oBt1N");
const QString PIN_Salz = QStringLiteral("PzoRtaVkQsu");
const QString Schluesseldatei_Salz = QStringLiteral("Nh4_JeW8qT_rYc2dMv");

QString Paranoid_Passphrase(const QString& passwort, bool mit_pin, const QString& pin, bool mit_datei,
                            const QString& datei_digest)
{
    QString p = PW_Salz + SHA256_Text(passwort);
    if (mit_pin)
        p += PIN_Salz + SHA256_Text(pin);
    if (mit_datei)
        p = datei_digest + Schluesseldatei_Salz + p;
    // Of the 64 hex characters, indexes 4 to 60 are kept, which makes 57.
    return SHA256_Text(p).mid(4, 57);
}

QString Cry_Passwort_bilden(const QString& code, int decry)
{
    // Reset first, so that a cancelled run or a mode without key file does not show the identifier
    // of an earlier one.
    Schluesseldatei_Kennung = QStringLiteral("*");

    QString passwort =
        decry == 1 ? passwort_eingabe().PW_Eingabe_1Feld_n() : passwort_eingabe().PW_Eingabe_2Felder_n();
    if (passwort.isEmpty())
        return QString();
    if (code == Cry_Modus::Classic)
        return passwort;

    const bool mit_pin = code == Cry_Modus::Paranoid_PIN || code == Cry_Modus::Paranoid_PIN_Schluesseldatei;
    const bool mit_datei =
        code == Cry_Modus::Paranoid_Schluesseldatei || code == Cry_Modus::Paranoid_PIN_Schluesseldatei;

    QString pin;
    // Typed secrets are overwritten as soon as the pass phrase is made.
    auto abbrechen = [&] {
        Geheimnis_loeschen(passwort);
        Geheimnis_loeschen(pin);
        return QString();
    };
    if (mit_pin) {
        pin = passwort_eingabe().PW_Eingabe_PIN();
        if (pin.isEmpty())
            return abbrechen();
        // Only encryption asks for the PIN twice, because an unnoticed typing error would make the
        // text unreadable later.
        if (decry == 0) {
            QString bestaetigt = passwort_eingabe().PW_Eingabe_PIN();
            const bool gleich = !bestaetigt.isEmpty() && bestaetigt == pin;
            Geheimnis_loeschen(bestaetigt);
            if (!gleich)
                return abbrechen();
        }
    }

    QString datei_digest;
    if (mit_datei) {
        ShowMessage(QStringLiteral("Wählen Sie nun bitte Ihre Schlüsseldatei"));
        const QString datei = dialoge().Datei_oeffnen(QString(), QStringLiteral("/home/"));
        if (datei.isEmpty())
            return abbrechen();
        try {
            datei_digest = SHA256_Datei(datei);
        } catch (...) {
            abbrechen(); // a key file that breaks while it is read leaves no secrets behind
            throw;
        }
        if (datei_digest.isEmpty()) {
            // Without the key file's digest the pass phrase would be a different one.
            ShowMessage(QStringLiteral("Die Schlüsseldatei kann nicht gelesen werden!\n\nDer Vorgang wird abgebrochen."));
            return abbrechen();
        }
        // Three characters from index 6: a digest starting with "0123456789" would give "678".
        Schluesseldatei_Kennung = datei_digest.mid(6, 3);
        ShowMessage(QStringLiteral("Die Kennung der Schlüsseldatei: \n\n    \" ") + Schluesseldatei_Kennung
                    + QStringLiteral(" \"\n\nDamit haben Sie eine Kontrollmöglichkeit, ob Sie die von Ihnen "
                                     "gewünschte Datei als Schlüsseldatei verwenden."));
    }

    const QString passphrase = Paranoid_Passphrase(passwort, mit_pin, pin, mit_datei, datei_digest);
    // Also used on success, purely for wiping; it must follow the derivation, which still reads
    // password and PIN.
    abbrechen();
    return passphrase;
}

// For "a" the MD5 text starts with "0cc175b9", so the identifier is "75B9".
QString PW_Kennung_bilden(const QString& text)
{
    return MD5_Text(text).mid(4, 4).toUpper();
}
