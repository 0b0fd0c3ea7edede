#include "datastore/Einstellungen.h"

// Placeholders until the settings file lands.
void Ini_Datei_schreiben() {}
int Ini_Datei_lesen() { return 0; }
void Fensterpositionen_initialisieren() {}
