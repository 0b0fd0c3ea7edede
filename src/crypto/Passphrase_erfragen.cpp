/*
 * Collects the secrets that a mode code calls for and turns them into the pass phrase.
 * Cry_Passwort_bilden asks for the password, then the PIN, then the key file, and hands what it
 * got to Passphrase_ableiten. A cancelled or refused step ends the run with an empty string. The
 * key-file identifier outlives the call in one static string, which is reset at the start of a run
 * so that it cannot show the file of an earlier one.
 */
#include "crypto/Passphrase_erfragen.h"

#include "crypto/Datei_gewoehnlich.h"
#include "crypto/Passwort_Eingabe.h"
#include "crypto/logik/Geheimnis.h"
#include "crypto/logik/Passphrase.h"
#include "platform/Dialoge.h"
#include "platform/Digests.h"

namespace {

QString& kennung()
{
    static QString k = QStringLiteral("*");
    return k;
}

} // namespace

QString Schluesseldatei_Kennung() { return kennung(); }

void Schluesseldatei_Kennung_zuruecksetzen() { kennung() = QStringLiteral("*"); }

QString Cry_Passwort_bilden(const QString& code, int decry)
{
    Schluesseldatei_Kennung_zuruecksetzen();

    QString passwort = decry == 1 ? passwort_eingabe().PW_Eingabe_1Feld_n() : passwort_eingabe().PW_Eingabe_2Felder_n();
    if (passwort.isEmpty())
        return QString();

    // Declared before it is known whether a PIN is needed, because abbrechen captures it by
    // reference; wiping it while empty just clears it.
    QString pin;
    // Typed secrets are overwritten as soon as the pass phrase is made.
    auto abbrechen = [&] {
        Geheimnis_loeschen(passwort);
        Geheimnis_loeschen(pin);
        return QString();
    };
    if (Passphrase_mit_PIN(code)) {
        pin = passwort_eingabe().PW_Eingabe_PIN();
        if (pin.isEmpty())
            return abbrechen();
        // When encrypting, a mistyped PIN would lock the text for good, so it is entered twice; an
        // empty or different second entry cancels.
        if (decry == 0) {
            QString bestaetigt = passwort_eingabe().PW_Eingabe_PIN();
            const bool gleich = !bestaetigt.isEmpty() && bestaetigt == pin;
            Geheimnis_loeschen(bestaetigt);
            if (!gleich)
                return abbrechen();
        }
    }

    QString datei_digest;
    if (Passphrase_mit_Schluesseldatei(code)) {
        ShowMessage(QStringLiteral("Wählen Sie nun bitte Ihre Schlüsseldatei"));
        const QString datei = dialoge().Datei_oeffnen(QString(), QStringLiteral("/home/"));
        if (datei.isEmpty() || !Gewoehnliche_Datei_pruefen(datei))
            return abbrechen();
        try {
            datei_digest = SHA256_Datei(datei);
        } catch (...) {
            abbrechen(); // a key file that breaks while it is read leaves no secrets behind
            throw;
        }
        if (datei_digest.isEmpty()) {
            // Without the key file's digest the pass phrase would be a different one.
            ShowMessage(
                QStringLiteral("Die Schlüsseldatei kann nicht gelesen werden!\n\nDer Vorgang wird abgebrochen."));
            return abbrechen();
        }
        kennung() = Schluesseldatei_Kennung_bilden(datei_digest);
        ShowMessage(QStringLiteral("Die Kennung der Schlüsseldatei: \n\n    \" ") + kennung()
                    + QStringLiteral(" \"\n\nDamit haben Sie eine Kontrollmöglichkeit, ob Sie die von Ihnen "
                                     "gewünschte Datei als Schlüsseldatei verwenden."));
    }

    const QString passphrase = Passphrase_ableiten(code, passwort, pin, datei_digest).value_or(QString());
    // Called here for its wiping, the returned string is dropped. With code "88" passphrase can
    // share its buffer with passwort; the wipe detaches first, so the result stays intact.
    abbrechen();
    return passphrase;
}
