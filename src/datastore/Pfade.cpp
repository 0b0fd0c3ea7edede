#include "datastore/Pfade.h"

#include "datastore/Globale_Routinen.h"

#include <QCoreApplication>
#include <QFileInfo>

static QString vorgegebene_Programmdatei;

void Programmdatei_vorgeben(const QString& datei) { vorgegebene_Programmdatei = datei; }

QString Ordner_von(const QString& datei)
{
    QString ordner = QFileInfo(datei).absolutePath();
    if (!ordner.endsWith(Trenner))
        ordner += Trenner;
    return ordner;
}

void Pfade_festlegen()
{
    const QString datei =
        vorgegebene_Programmdatei.isEmpty() ? QCoreApplication::applicationFilePath() : vorgegebene_Programmdatei;
    Programmdatei = QFileInfo(datei).absoluteFilePath();
    Programmordner = Ordner_von(Programmdatei);
    Pfad_Dt = Programmordner + "Dt" + Trenner;
    Pfad_Sicherung = Programmordner + "ZttDaSi" + Trenner;
    Pfad_Keywords = Pfad_Dt + "Keyword_Pfad" + Trenner;
    Pfad_Druck = Programmordner + "Print_Files" + Trenner;
    Pfad_Daten_Links = Programmordner + "Zettora_Daten" + Trenner;
    Pfad_ImportExport = Programmordner + "ImportExport" + Trenner;
    Datei_Init_Linux = Pfad_Dt + "init_Linux.txt";
    Datei_Ini = Pfad_Dt + "RezA.ini";
    Datei_Demo_DB = Pfad_Dt + "bt.b";
    Datei_Assoz = Pfad_Dt + "Assoz.txt";
    Datei_Wortdatenbank = Pfad_Dt + "dbWords.reza";
}
