// The pass phrase that gpg receives for a mode code, and the short
// identifier shown for it. Pure: the values come in as arguments;
// Passphrase_erfragen.h asks the user for them.
#pragma once

#include <QString>
#include <optional>

// Fixed salts of the paranoid derivation.
extern const QString PW_Salz;
extern const QString PIN_Salz;
extern const QString Schluesseldatei_Salz;

// What a mode code needs besides the password: a PIN for "12" and "14",
// a key file for "13" and "14".
bool Passphrase_mit_PIN(const QString& code);
bool Passphrase_mit_Schluesseldatei(const QString& code);

// The key file's identifier shown to the user: characters 7 to 9 of its
// SHA-256 text.
QString Schluesseldatei_Kennung_bilden(const QString& datei_digest);

// Paranoid pass phrase: characters 5 to 61 of SHA-256 over
// [key-file digest + Schluesseldatei_Salz +] PW_Salz + SHA-256(password)
// [+ PIN_Salz + SHA-256(PIN)]. The PIN part takes part when mit_pin, the
// key-file part when mit_datei.
QString Paranoid_Passphrase(const QString& passwort, bool mit_pin, const QString& pin, bool mit_datei,
                            const QString& datei_digest);

// The pass phrase for a code: "88" gives the password as it is, every other
// code the paranoid pass phrase (an unknown code is derived like "11"), with
// the PIN and the key file's SHA-256 text where the code needs them and
// ignoring them elsewhere. Nothing when the password, or a PIN or key-file
// digest the code needs, is empty.
std::optional<QString> Passphrase_ableiten(const QString& code, const QString& passwort, const QString& pin,
                                           const QString& datei_digest);

// Characters 5 to 8 of the lower-case MD5 text of the string's bytes, in upper case.
QString PW_Kennung_bilden(const QString& text);
