// Which typed characters the fields accept.
#pragma once

// Word field: Backspace, Return, ( ) + - / = ? _, digits, ASCII letters, §, ä, ö.
bool Zeichen_fuer_Wort_erlaubt(char32_t c);
// Length fields: digits, Backspace, Return.
bool Zeichen_fuer_Laenge_erlaubt(char32_t c);
