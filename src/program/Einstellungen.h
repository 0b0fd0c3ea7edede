// The settings file "RezA.ini".
#pragma once

#include "datastore/Ini_Zeilen.h"

void Ini_Datei_schreiben();
// 1 when the settings file existed.
int Ini_Datei_lesen();
void Fensterpositionen_initialisieren();

// The values of the current state, as the writer puts them into the file.
Ini_Werte Ini_Werte_sammeln();
// The values a line of the file gets when it is missing or cannot be read.
Ini_Werte Ini_Grundwerte();
