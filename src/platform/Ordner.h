// Folders the program writes into: every writer makes a missing one first.
#pragma once

#include <QString>

// Makes the folder, with its parents, when it is missing, each writable by
// its owner only (Schreibrechte.h). False when it is still missing afterwards
// (the write that follows then reports why).
bool Ordner_bereitstellen(const QString& ordner);

// The same for the folder the file lies in.
bool Ordner_der_Datei_bereitstellen(const QString& datei);

// The folder and a name in it, joined by exactly one "/".
QString Pfad_in_Ordner(const QString& ordner, const QString& name);
