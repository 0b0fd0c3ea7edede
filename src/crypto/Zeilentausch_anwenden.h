// The paranoid line scramble as the gpg layer applies it: a refused
// scramble is shown to the user; after every scramble the crypto window
// hears of it and the event loop runs.
#pragma once

#include <QString>
#include <functional>
#include <optional>

// Scrambles (or unscrambles) the armoured block of a text held in memory.
// Gives the new text, or nothing after showing why it could not.
std::optional<QString> Paranoid_Text_tauschen(const QString& passphrase, const QString& text);

// The same on a file, rewritten in place; the file stays unchanged when
// the scramble is refused. Gives false then, or when the file cannot be
// read or written.
bool Paranoid_Zeilen_tauschen(const QString& passphrase, const QString& pfad);

// The hook called after every scramble; the crypto window starts its colour
// timer there. Empty until one is installed.
const std::function<void()>& nach_zeilentausch();
// Installs another hook; an empty one calls nothing.
void Nach_Zeilentausch_setzen(std::function<void()> neu);
