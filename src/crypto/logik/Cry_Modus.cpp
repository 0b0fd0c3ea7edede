/*
 * Sorts mode codes and translates them to and from the state of the mode controls. The two
 * translations are inverse for the five encryption codes, so a code survives the way through the
 * controls.
 */
#include "crypto/logik/Cry_Modus.h"

int Check_ob_paranoid(const QString& code)
{
    bool ok = false;
    const int zahl = code.toInt(&ok);
    // A wider test than Modus_Check_ob_cry: "15" gives 1 here but 0 there, and text that is no
    // number gives 0.
    return ok && zahl > 10 && zahl < 20 ? 1 : 0;
}

int Modus_Check_ob_cry(const QString& code)
{
    using namespace Cry_Modus;
    for (const QLatin1String gueltig :
         {Paranoid, Paranoid_PIN, Paranoid_Schluesseldatei, Paranoid_PIN_Schluesseldatei, Classic})
        if (code == gueltig)
            return 1;
    return 0;
}

Modus_Steuerung Steuerung_aus_Cry_Modus(const QString& code)
{
    if (code == Cry_Modus::Paranoid)
        return {false, false, false};
    if (code == Cry_Modus::Paranoid_PIN)
        return {false, true, false};
    if (code == Cry_Modus::Paranoid_Schluesseldatei)
        return {false, false, true};
    if (code == Cry_Modus::Paranoid_PIN_Schluesseldatei)
        return {false, true, true};
    // Reached by "88", "99" and unknown codes alike; pin is set although classic ignores it.
    return {true, true, false};
}

QString Cry_Modus_aus_Steuerung(const Modus_Steuerung& s)
{
    // Classic is tested first, so check boxes left set do not matter.
    if (s.classic)
        return Cry_Modus::Classic;
    if (s.pin && s.schluesseldatei)
        return Cry_Modus::Paranoid_PIN_Schluesseldatei;
    if (s.pin)
        return Cry_Modus::Paranoid_PIN;
    if (s.schluesseldatei)
        return Cry_Modus::Paranoid_Schluesseldatei;
    return Cry_Modus::Paranoid;
}
