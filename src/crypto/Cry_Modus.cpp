/*
 * Converts mode codes to control states and back; for the five codes Modus_Check_ob_cry accepts,
 * converting to controls and back gives the same code.
 */
#include "crypto/Cry_Modus.h"

#include <QStringList>

QString Cry_Modus_aktuell;

int Check_ob_paranoid(const QString& code)
{
    bool ok = false;
    const int zahl = code.toInt(&ok);
    return ok && zahl > 10 && zahl < 20 ? 1 : 0;
}

int Modus_Check_ob_cry(const QString& code)
{
    static const QStringList gueltig{"11", "12", "13", "14", "88"};
    return gueltig.contains(code) ? 1 : 0;
}

Modus_Steuerung Steuerung_aus_Cry_Modus(const QString& code)
{
    if (code == QLatin1String("11"))
        return {false, false, false};
    if (code == QLatin1String("12"))
        return {false, true, false};
    if (code == QLatin1String("13"))
        return {false, false, true};
    if (code == QLatin1String("14"))
        return {false, true, true};
    return {true, true, false};
}

QString Cry_Modus_aus_Steuerung(const Modus_Steuerung& s)
{
    // Classic is tested first because its state from "88" also has pin set; testing pin earlier
    // would turn "88" into "12".
    if (s.classic)
        return QStringLiteral("88");
    if (s.pin && s.schluesseldatei)
        return QStringLiteral("14");
    if (s.pin)
        return QStringLiteral("12");
    if (s.schluesseldatei)
        return QStringLiteral("13");
    return QStringLiteral("11");
}
