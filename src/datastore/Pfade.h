// The folder layout below the program folder.
#pragma once

#include <QString>

// Sets Programmdatei, Programmordner and every path global from the running
// program's own location.
void Pfade_festlegen();

// The folder part of a program file with its trailing "/".
QString Ordner_von(const QString& datei);

// Tests let the program "run" from another place; "" restores the real one.
void Programmdatei_vorgeben(const QString& datei);
