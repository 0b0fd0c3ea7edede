// Why a database statement failed, in German words for the user.
#pragma once

#include <QString>

// The cause outside the program that SQLite's result code (primary or
// extended) names: a full disk, a lock, write protection, a damaged file.
// Empty when the code names none.
QString Bekannter_Fehlergrund(int code);

// The same, or the engine's own text when no reason fits.
QString Speicherfehler_Grund(int code, const QString& fehlertext);
