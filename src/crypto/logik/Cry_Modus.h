// Mode codes of an encrypted text and their mapping to the crypto window's
// mode controls.
#pragma once

#include <QLatin1String>
#include <QString>

// The two-digit mode codes; the code is stored in the body of an encrypted text.
namespace Cry_Modus {
inline constexpr QLatin1String Classic("88");
inline constexpr QLatin1String Paranoid("11");
inline constexpr QLatin1String Paranoid_PIN("12");
inline constexpr QLatin1String Paranoid_Schluesseldatei("13");
inline constexpr QLatin1String Paranoid_PIN_Schluesseldatei("14");
// A reading only: the current text is not encrypted.
inline constexpr QLatin1String Unverschluesselt("99");
} // namespace Cry_Modus

// 1 when the code read as an integer lies strictly between 10 and 20.
int Check_ob_paranoid(const QString& code);
// 1 for the classic and the paranoid codes; 0 otherwise (Unverschluesselt included).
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

// Controls for a code; any code but the paranoid ones selects classic.
Modus_Steuerung Steuerung_aus_Cry_Modus(const QString& code);
// Code for the controls: Classic, else one of the paranoid codes.
QString Cry_Modus_aus_Steuerung(const Modus_Steuerung& s);
