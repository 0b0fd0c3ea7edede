// Mode codes of an encrypted text and their mapping to the crypto window's
// mode controls. "88" classic, "11".."14" paranoid (PIN: 12, 14; key file:
// 13, 14), "99" not encrypted.
#pragma once

#include <QString>

// The mode code shown by the crypto window's controls.
extern QString Cry_Modus_aktuell;

// 1 when the code read as an integer lies strictly between 10 and 20.
int Check_ob_paranoid(const QString& code);
// 1 for "11", "12", "13", "14", "88"; 0 otherwise ("99" included).
int Modus_Check_ob_cry(const QString& code);

// State of the mode controls: RB_Cry_classic (RB_Cry_paranoid is its
// opposite), CB_Pin_zusaetzlich, CB_schluesseldatei; the panel holding the
// check boxes is enabled exactly when classic is off.
struct Modus_Steuerung {
    bool classic = true;
    bool pin = true;
    bool schluesseldatei = false;
    bool operator==(const Modus_Steuerung&) const = default;
};

// Controls for a code; "88", "99" and unknown codes select classic.
Modus_Steuerung Steuerung_aus_Cry_Modus(const QString& code);
// Code for the controls: "88" classic, else "11".."14".
QString Cry_Modus_aus_Steuerung(const Modus_Steuerung& s);
