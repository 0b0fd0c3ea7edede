// The folder layout below the program folder.
#pragma once

#include <QString>

// The paths of the program folder. Folder paths end with Trenner.
struct Programmpfade {
    QString Programmdatei;
    QString Programmordner;
    QString Pfad_Dt;
    QString Pfad_Sicherung;
    QString Pfad_Keywords;
    QString Pfad_Druck;
    QString Pfad_Daten_Links;
    QString Pfad_ImportExport;
    QString Datei_Init_Linux;
    QString Datei_Ini;
    QString Datei_Demo_DB;
    QString Datei_Assoz;
    QString Datei_Wortdatenbank;
};

// The paths in use, read-only, by their field names; empty until
// Pfade_festlegen.
extern const QString& Programmdatei;
extern const QString& Programmordner;
extern const QString& Pfad_Dt;
extern const QString& Pfad_Sicherung;
extern const QString& Pfad_Keywords;
extern const QString& Pfad_Druck;
extern const QString& Pfad_Daten_Links;
extern const QString& Pfad_ImportExport;
extern const QString& Datei_Init_Linux;
extern const QString& Datei_Ini;
extern const QString& Datei_Demo_DB;
extern const QString& Datei_Assoz;
extern const QString& Datei_Wortdatenbank;

// The layout below the folder of the program file datei.
Programmpfade Pfade_zu(const QString& datei);

// Sets every path from the running program's own location.
void Pfade_festlegen();

// The program folder named by the settings file replaces the one found at
// start; the other paths stay.
void Programmordner_aus_Einstellungen(const QString& ordner);

// Empties every path, as before Pfade_festlegen.
void Pfade_leeren();

// The folder part of a program file with its trailing "/".
QString Ordner_von(const QString& datei);

// Tests let the program "run" from another place; "" restores the real one.
void Programmdatei_vorgeben(const QString& datei);

// Tests put other paths in place; gives the ones replaced.
Programmpfade Pfade_tauschen(Programmpfade neu);
