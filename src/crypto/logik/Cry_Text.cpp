/*
 * Builds the header in front of an armoured message and reads the mode code back out of it. Writer
 * and reader are tied together by position: the code is found by its line number and byte offset,
 * so a change to the header's wording or line order can make stored texts unreadable in the right
 * mode. The short overload takes the time from the clock, the long one gets it as an argument.
 */
#include "crypto/logik/Cry_Text.h"

#include "crypto/logik/Cry_Modus.h"
#include "platform/Datum.h"
#include "platform/Uhr.h"

#include <QStringList>

QString Cry_Text_Header_n(const QString& titel, const QString& armour, const QString& code)
{
    return Cry_Text_Header_n(titel, armour, code, uhr().jetzt());
}

QString Cry_Text_Header_n(const QString& titel, const QString& armour, const QString& code, const QDateTime& zeitpunkt)
{
    const QString lf = QStringLiteral("\n");
    QString b;
    b += QStringLiteral("...\r\n");
    b += QStringLiteral("_Titel_     :  ") + titel + lf;
    // Puts the code at bytes 61 and 62: the label takes 23 bytes in UTF-8 (the "ü" counts two),
    // date and time 21 when the time has eight characters, and the mode marker 16, which makes 60
    // before the code.
    b += QStringLiteral("verschlüsselt am   :  ") + Datum_formatieren(QStringLiteral("dd mm yyyy   tt"), zeitpunkt)
         + QStringLiteral("   Modus: #++#: ") + code + QStringLiteral("   V6.8") + lf;
    b += lf;
    b += QStringLiteral("gpg (GnuPG) 1.4.14Copyright (C) 2013 Free Software Foundation, Inc.") + lf;
    b += QStringLiteral("License GPLv3+: GNU GPL version 3 or later <http://gnu.org/licenses/gpl.html>") + lf;
    b += QStringLiteral("This is free software: you are free to change and redistribute it.") + lf;
    b += QStringLiteral("Das Programm \"GPG\" wird von \"Zettora\" lediglich aufgerufen. \"Zettora\" enthält keinen "
                        "Programmcode von \"GPG\"")
         + lf;
    b += lf;
    b += QStringLiteral(
             "Die folgenden Zeilen können kopiert und auch z.B. per e-mail verschickt werden. Eine "
             "Entschlüsselung ist nicht nur mit \"Zettora\" sondern mit jedem \"GPG\"- Programm möglich, es "
             "sei denn, Sie haben diesen Text im \"Paranoid-Modus\" verschlüsselt (Mehr dazu im \"Handbuch "
             "[F1]). Ansonsten genügt die Kenntnis des Passwortes; ein spezielles \"SchlüsselPAAR\" ist nicht "
             "erforderlich, da der Text \"symmetrisch\" verschlüsselt ist.")
         + lf;
    b += lf;
    b += lf;
    return b + armour;
}

namespace {

// The code at bytes 61 and 62 of a header line, or "" when there is none.
QString code_der_zeile(const QString& zeile)
{
    if (!zeile.contains(QLatin1String("Modus: #++#:")))
        return QString();
    // The offset counts UTF-8 bytes, not characters; the "ü" in the label would shift a character
    // index by one.
    const QByteArray bytes = zeile.toUtf8();
    if (bytes.size() < 62)
        return QString();
    const QString code = QString::fromUtf8(bytes.mid(60, 2));
    // Two bytes that are no encryption code, "99" included, count as no code, so the caller goes
    // on searching.
    return Modus_Check_ob_cry(code) == 1 ? code : QString();
}

} // namespace

QString Cry_Modus_aus_Text_auslesen(int cry_richtung, const QString& body)
{
    if (cry_richtung == 0)
        return Cry_Modus::Unverschluesselt;
    QStringList zeilen = body.split(QLatin1Char('\n'));
    // Drops the carriage return of bodies with "\r\n" line ends.
    for (QString& z : zeilen)
        if (z.endsWith(QLatin1Char('\r')))
            z.chop(1);
    for (const int nr : {2, 1}) {
        if (nr < zeilen.size()) {
            const QString code = code_der_zeile(zeilen.at(nr));
            if (!code.isEmpty())
                return code;
        }
    }
    return Cry_Modus::Classic;
}
