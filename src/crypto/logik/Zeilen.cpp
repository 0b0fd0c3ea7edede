/*
 * Turns text into lines and back; the kind of each break is lost, so a round trip leaves only LF.
 */
#include "crypto/logik/Zeilen.h"

QStringList Zeilen_teilen(const QString& text)
{
    QStringList zeilen;
    QString zeile;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            zeilen << zeile;
            zeile.clear();
            // Without this skip the LF of a CR LF would end a second, empty line: "a\r\nb" gives
            // "a" and "b".
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            zeile += c;
        }
    }
    if (!zeile.isEmpty())
        zeilen << zeile;
    return zeilen;
}

QString Zeilen_verbinden(const QStringList& zeilen)
{
    QString text;
    for (const QString& z : zeilen)
        text += z + QLatin1Char('\n');
    return text;
}
