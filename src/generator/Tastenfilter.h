// Which typed characters the fields accept.
#pragma once

#include <QString>

// Word field: Backspace, Return, ( ) + - / = ? _, digits, ASCII letters, §, ä, ö.
bool Zeichen_fuer_Wort_erlaubt(char32_t c);
// Length fields: digits, Backspace, Return.
bool Zeichen_fuer_Laenge_erlaubt(char32_t c);

// The characters of a text (pasted, dropped) that the filter lets pass;
// control characters never do, Backspace and Return being keys, not text.
QString Text_filtern(const QString& text, bool (*erlaubt)(char32_t));
