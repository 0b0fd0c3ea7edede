// The paranoid line scramble of an armoured gpg message. The same call
// scrambles and unscrambles: it only swaps two adjacent segments of some
// 64-character lines, chosen by the digits of SHA-256(pass phrase).
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The characters "0" to "9" of a string, in their order.
QString Nur_Ziffern_behalten(const QString& text);

// The lines from the first one containing "-BEGIN PGP MESSAGE-" to the end.
QStringList PGP_Block_extrahieren(const QStringList& zeilen);

// Scrambles (or unscrambles) the armoured block of a text held in memory.
// Gives the new text (the block, each line followed by "\n"; lines before
// the BEGIN line are dropped), or nothing after showing why it could not.
std::optional<QString> Paranoid_Text_tauschen(const QString& passphrase, const QString& text);

// The same on a file, rewritten in place; the file stays unchanged when
// the scramble is refused. Gives false then, or when the file cannot be
// read or written.
bool Paranoid_Zeilen_tauschen(const QString& passphrase, const QString& pfad);

// Called after every scramble; the crypto window starts its colour timer here.
extern std::function<void()> Nach_Zeilentausch;
