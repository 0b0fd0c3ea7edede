// Why a write to the database failed, in German words for the user.
#pragma once

#include <QString>

// From SQLite's result code (primary or extended); the engine's own text is
// given only when no reason fits.
QString Speicherfehler_Grund(int code, const QString& fehlertext);
