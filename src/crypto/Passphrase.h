// The pass phrase that gpg receives for a mode code, and the short
// identifier shown for it.
#pragma once

#include <QString>

// Fixed salts of the paranoid derivation.
extern const QString PW_Salz;
extern const QString PIN_Salz;
extern const QString Schluesseldatei_Salz;

// Paranoid pass phrase: characters 5 to 61 of SHA-256 over
// [key-file digest + Schluesseldatei_Salz +] PW_Salz + SHA-256(password)
// [+ PIN_Salz + SHA-256(PIN)]. The PIN part takes part when mit_pin, the
// key-file part when mit_datei (its digest may be empty: unreadable file).
QString Paranoid_Passphrase(const QString& passwort, bool mit_pin, const QString& pin, bool mit_datei,
                            const QString& datei_digest);

// Asks for password, PIN and key file as the code demands (decrypt 1: one
// password field and one PIN entry; 0: confirmation of both) and gives the
// pass phrase; "" when cancelled or refused. Sets Schluesseldatei_Kennung.
QString Cry_Passwort_bilden(const QString& code, int decry);

// Characters 5 to 8 of the lower-case MD5 text of the string's bytes, in upper case.
QString PW_Kennung_bilden(const QString& text);
