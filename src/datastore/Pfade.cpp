/*
 * Derives the folder and file paths from the location of the program file and keeps them in one
 * private structure. Other code reads them through constant references to its fields, while the
 * functions here replace the structure's contents. Pfade_festlegen must run before the paths are
 * used, and Programmordner_aus_Einstellungen after it, because it sets all fields anew.
 */
#include "datastore/Pfade.h"

#include "datastore/Globale_Routinen.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <utility>

namespace {

Programmpfade pfade;
QString vorgegebene_Programmdatei;

} // namespace

// Each reference is bound to a field of pfade, not to a copy, so assigning a new Programmpfade
// shows through at once. That works only as long as pfade itself stays the same object.
const QString& Programmdatei = pfade.Programmdatei;
const QString& Programmordner = pfade.Programmordner;
const QString& Pfad_Dt = pfade.Pfad_Dt;
const QString& Pfad_Sicherung = pfade.Pfad_Sicherung;
const QString& Pfad_Keywords = pfade.Pfad_Keywords;
const QString& Pfad_Druck = pfade.Pfad_Druck;
const QString& Pfad_Daten_Links = pfade.Pfad_Daten_Links;
const QString& Pfad_ImportExport = pfade.Pfad_ImportExport;
const QString& Datei_Init_Linux = pfade.Datei_Init_Linux;
const QString& Datei_Ini = pfade.Datei_Ini;
const QString& Datei_Demo_DB = pfade.Datei_Demo_DB;
const QString& Datei_Assoz = pfade.Datei_Assoz;
const QString& Datei_Wortdatenbank = pfade.Datei_Wortdatenbank;

void Programmdatei_vorgeben(const QString& datei) { vorgegebene_Programmdatei = datei; }

Programmpfade Pfade_tauschen(Programmpfade neu) { return std::exchange(pfade, std::move(neu)); }

QString Ordner_von(const QString& datei)
{
    QString ordner = QFileInfo(datei).absolutePath();
    // For a file in the root folder, absolutePath already gives "/", and a second separator would
    // make "//".
    if (!ordner.endsWith(Trenner))
        ordner += Trenner;
    return ordner;
}

Programmpfade Pfade_zu(const QString& datei)
{
    Programmpfade p;
    // A relative name is resolved against the current directory here, so later directory changes
    // do not affect the paths.
    p.Programmdatei = QFileInfo(datei).absoluteFilePath();
    // Later fields build on this one: "/opt/z/prog" gives "/opt/z/", then "/opt/z/Dt/" and
    // "/opt/z/Dt/RezA.ini".
    p.Programmordner = Ordner_von(p.Programmdatei);
    p.Pfad_Dt = p.Programmordner + "Dt" + Trenner;
    p.Pfad_Sicherung = p.Programmordner + "ZttDaSi" + Trenner;
    p.Pfad_Keywords = p.Pfad_Dt + "Keyword_Pfad" + Trenner;
    p.Pfad_Druck = p.Programmordner + "Print_Files" + Trenner;
    p.Pfad_Daten_Links = p.Programmordner + "Zettora_Daten" + Trenner;
    p.Pfad_ImportExport = p.Programmordner + "ImportExport" + Trenner;
    p.Datei_Init_Linux = p.Pfad_Dt + "init_Linux.txt";
    p.Datei_Ini = p.Pfad_Dt + "RezA.ini";
    p.Datei_Demo_DB = p.Pfad_Dt + "bt.b";
    p.Datei_Assoz = p.Pfad_Dt + "Assoz.txt";
    p.Datei_Wortdatenbank = p.Pfad_Dt + "dbWords.reza";
    return p;
}

void Pfade_festlegen()
{
    // Without a preset file, Qt supplies the path, which requires the application object to exist
    // already.
    pfade = Pfade_zu(vorgegebene_Programmdatei.isEmpty() ? QCoreApplication::applicationFilePath()
                                                         : vorgegebene_Programmdatei);
}

void Programmordner_aus_Einstellungen(const QString& ordner) { pfade.Programmordner = ordner; }

// The preset program file is kept, so the next Pfade_festlegen uses it again.
void Pfade_leeren() { pfade = Programmpfade(); }
