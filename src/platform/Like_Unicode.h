// LIKE for every letter: upper and lower case match alike for all of
// Unicode, not only for ASCII. Registered on each connection in place of
// SQLite's own like(); the order of lists (UPPER, COLLATE NOCASE) is not
// touched.
//
// A character outside ASCII never matches an ASCII one (the Kelvin sign is no
// "k", the dotted capital I no "i"), so a pattern of ASCII characters gives
// exactly what SQLite's own LIKE gives. The partial indexes stored in the
// file name like() with such patterns and stay valid under either function;
// no index may be made with a pattern outside ASCII.
#pragma once

#include <cstdint>

struct sqlite3;

// Whether text matches the LIKE pattern (both UTF-8): "%" any run, "_" one
// character, the escape character (0 for none) makes the next one literal.
bool Like_passt(const char* muster, int muster_laenge, const char* text, int text_laenge, char32_t escape);

// Registers like(pattern, text) and like(pattern, text, escape) on db.
// Throws DbFehler when SQLite refuses.
void Like_registrieren(sqlite3* db);
