// Derivation of passwords and seeds from a word, a length and a character pool.
#pragma once

#include <QString>
#include <functional>

// Fixed texts mixed into the hashes.
extern const QString Hash_Zusatz_1;
extern const QString Hash_Zusatz_2;
extern const QString Hash_Zusatz_3;
// Only its length (4) enters the derivation.
extern const QString Laengen_Zusatz;

extern const QString Meldung_Wort_zu_kurz;
extern const QString Meldung_keine_Passwort_Zeichen;

// Receives the messages a generation shows.
using Melder = std::function<void(const QString&)>;

// SHA-256 of the UTF-8 bytes as 64 upper-case hex digits ("" for "").
QString XxString_SHA_256(const QString& text);
// The digits of the text in their order.
QString ExtractNumbers(const QString& text);
// Removes characters of code 32 and below at both ends.
QString Wort_trimmen(const QString& wort);
// Number of UTF-8 bytes.
int Byte_Laenge(const QString& text);
// The trimmed word followed by the length in decimal has fewer than 5 bytes.
bool Wort_zu_kurz(const QString& wort, int laenge);

// The pool holds a character the derivation can draw (codes 32 to 122).
bool Pool_hat_Passwort_Zeichen(const QString& pool);

// One derivation; "" with Meldung_Wort_zu_kurz when the word is refused, ""
// with Meldung_keine_Passwort_Zeichen when no character of the pool can be drawn.
QString Passwort_generieren(const QString& wort, int n, int laenge, const QString& pool, const Melder& melden);

// The generation on Return: first pass with n = bytes of the word + 4, and in
// the seed mode (pool == seed alphabet) one retry when the output has no "9".
// A word or pool refused by the first pass gives "" and no retry.
QString Passwort_erzeugen(const QString& wort, int laenge, const QString& pool, const QString& seed_alphabet,
                          const Melder& melden);
