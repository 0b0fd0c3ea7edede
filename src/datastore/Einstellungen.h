// The settings file "RezA.ini".
#pragma once

void Ini_Datei_schreiben();
// 1 when the settings file existed.
int Ini_Datei_lesen();
void Fensterpositionen_initialisieren();
