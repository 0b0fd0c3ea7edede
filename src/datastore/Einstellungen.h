// The settings file "RezA.ini".
#pragma once

#include "datastore/Ini_Zeilen.h"

// Settings line 0 as read (not used otherwise).
extern int Ini_Kennzahl;

void Ini_Datei_schreiben();
// 1 when the settings file existed.
int Ini_Datei_lesen();
void Fensterpositionen_initialisieren();

// The values of the current state, as the writer puts them into the file.
Ini_Werte Ini_Werte_sammeln();
// The values a sound file gets when the read one cannot be used.
Ini_Werte Ini_Grundwerte();
