// Encrypting a text for storing: the stored body is decrypted once with the
// same pass phrase before anyone stores it, so a body that would not give
// the text back is never written over the plain text.
#pragma once

#include "crypto/GPG_Schnittstelle.h"

#include <QString>

// The complete body to store (header and armour, Cry_Text_Header_n), or ""
// after the failure was shown: the text already holds an armoured message
// (refused before gpg runs, as Nicht_gelaufen), gpg failed, or decrypting
// the body did not give the text back exactly (as a decryption gives it:
// every line ended by "\n"). passphrase is left as it is. fehlschlag, when
// given, tells why nothing came back (a body that differs counts as Gpg_Fehler).
QString Text_verschluesseln_geprueft(const QString& text, const QString& passphrase, int paranoid, const QString& titel,
                                     const QString& code, GPG_Fehlschlag* fehlschlag = nullptr);
