/*
 * Encrypts a text and proves, before handing the result out, that it can be decrypted again. The
 * text passes through gpg, gets its header, and the finished body goes back through gpg with the
 * same pass phrase and paranoid setting. Only a body whose decryption matches the text is
 * returned; otherwise the result is empty and fehlschlag carries the reason.
 */
#include "crypto/Verschluesseln_geprueft.h"

#include "crypto/GPG_Aufruf.h"
#include "crypto/GPG_Schnittstelle.h"
#include "crypto/logik/Cry_Text.h"
#include "crypto/logik/Geheimnis.h"
#include "crypto/logik/Zeilen.h"
#include "platform/Dialoge.h"
#include "texts/Datensatz_anzeigen.h"

QString Text_verschluesseln_geprueft(const QString& text, const QString& passphrase, int paranoid, const QString& titel,
                                     const QString& code, GPG_Fehlschlag* fehlschlag)
{
    // Takes the reason when the caller passes no pointer, so the code below can write and read
    // *fehlschlag without a null test.
    GPG_Fehlschlag grund = GPG_Fehlschlag::Keiner;
    if (!fehlschlag)
        fehlschlag = &grund;
    // A text that already holds an armoured message is never wrapped in a second one.
    if (Ist_PGP_Text(text)) {
        *fehlschlag = GPG_Fehlschlag::Nicht_gelaufen;
        ShowMessage(QStringLiteral("Der Text enthält bereits eine verschlüsselte Nachricht und wird nicht noch "
                                   "einmal verschlüsselt.\n\nEs wurde nichts gespeichert."));
        return QString();
    }
    // Each run empties its own copy; the caller's pass phrase stays.
    QString pp = passphrase;
    const QString armour = Text_ver_ent_schluesseln(text, pp, GPG_ASCII, paranoid, fehlschlag);
    if (armour.isEmpty())
        return QString();
    // The header is added before the trial decryption, so the test covers exactly the string that
    // will be stored.
    const QString body = Cry_Text_Header_n(titel, armour, code);

    // Filled again because the encrypting run emptied it.
    pp = passphrase;
    QString zurueck = Text_ver_ent_schluesseln(body, pp, GPG_Entschluesseln, paranoid, fehlschlag);
    if (*fehlschlag == GPG_Fehlschlag::Nicht_gelaufen)
        return QString();
    // An empty answer counts as a mismatch. The text gets a final line break and is split and
    // rejoined, so that both sides have the same line ends.
    const bool gleich = !zurueck.isEmpty() && zurueck == Zeilen_verbinden(Zeilen_teilen(text + QLatin1Char('\n')));
    Geheimnis_loeschen(zurueck);
    if (!gleich) {
        *fehlschlag = GPG_Fehlschlag::Gpg_Fehler;
        ShowMessage(QStringLiteral("Die Probe-Entschlüsselung ergab nicht den ursprünglichen Text.\n\n"
                                   "Der Text wird deshalb NICHT verschlüsselt gespeichert."));
        return QString();
    }
    return body;
}
