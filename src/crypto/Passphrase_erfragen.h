// Asks the user for what the pass phrase of a mode code needs (password,
// PIN, key file) through the password and dialogs seams, and derives it.
#pragma once

#include <QString>

// Asks for password, PIN and key file as the code demands (decrypt 1: one
// password field and one PIN entry; 0: confirmation of both) and gives the
// pass phrase; "" when cancelled or refused. Sets the key-file identifier.
// The typed password and PIN are overwritten before it returns.
QString Cry_Passwort_bilden(const QString& code, int decry);

// "*" when no key file took part in the last derivation, else characters 7
// to 9 of the key file's SHA-256 text.
QString Schluesseldatei_Kennung();
// Back to "*", as before the first derivation.
void Schluesseldatei_Kennung_zuruecksetzen();
