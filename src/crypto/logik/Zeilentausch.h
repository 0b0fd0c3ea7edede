// The paranoid line scramble of an armoured gpg message. The same call
// scrambles and unscrambles: it only swaps two adjacent segments of some
// 64-character lines, chosen by the digits of SHA-256(pass phrase).
// Pure: it shows nothing; Zeilentausch_anwenden.h is the operation around it.
#pragma once

#include <QString>
#include <QStringList>

// The characters "0" to "9" of a string, in their order.
QString Nur_Ziffern_behalten(const QString& text);

// The lines from the armour line (the first that begins with
// "-----BEGIN PGP MESSAGE-----") to the end; none without one.
QStringList PGP_Block_extrahieren(const QStringList& zeilen);

// The scrambled text, or why the scramble was refused.
struct Zeilentausch_Ergebnis {
    enum Status { Getauscht, Keine_Armour, Block_zu_kurz };
    Status status = Getauscht;
    QString text; // only when Getauscht
};

// Scrambles (or unscrambles) the armoured block of a text. The new text is
// the block, each line followed by "\n"; lines before the BEGIN line are
// dropped. Refused when the text holds no "-----BEGIN PGP MESSAGE-----"
// line, or the block has fewer than 2 lines.
Zeilentausch_Ergebnis Zeilentausch_berechnen(const QString& passphrase, const QString& text);
