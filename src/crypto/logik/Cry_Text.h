// The stored body of an encrypted text: a fixed header of twelve lines, then
// the armoured gpg message from line 12 on; the mode code stands at bytes 61
// and 62 (counted from 1) of line 2.
#pragma once

#include <QDateTime>
#include <QString>

// The complete body to store; the time of writing comes from the clock seam.
QString Cry_Text_Header_n(const QString& titel, const QString& armour, const QString& code);
QString Cry_Text_Header_n(const QString& titel, const QString& armour, const QString& code, const QDateTime& zeitpunkt);

// Mode code of a body: "99" when cry_richtung is 0 (the text is to be
// encrypted), else the code at bytes 61/62 of line 2, else of line 1, else "88".
QString Cry_Modus_aus_Text_auslesen(int cry_richtung, const QString& body);
