// The settings file "RezA.ini".
#pragma once

#include "datastore/Ini_Zeilen.h"

#include "datastore/Globale_Routinen.h"

// Line 8 names `datenbank`; until the start has opened one, the start window
// passes the database the start is to open.
void Ini_Datei_schreiben(const QString& datenbank = Aktuelle_Datenbank);
// 1 when the settings file existed.
int Ini_Datei_lesen();
void Fensterpositionen_initialisieren();

// The values of the current state, as the writer puts them into the file.
Ini_Werte Ini_Werte_sammeln(const QString& datenbank = Aktuelle_Datenbank);
// The values a line of the file gets when it is missing or cannot be read.
Ini_Werte Ini_Grundwerte();
