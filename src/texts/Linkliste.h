// The file of the link list, "Links.txt" in the data folder.
#pragma once

#include <QString>

QString Linkliste_Datei();
// The file's lines joined by line feeds ("" when missing or unreadable).
QString Linkliste_lesen();
// Replaces the file by the lines of the text, atomically: a failed write
// leaves the old file as it was. False on failure.
bool Linkliste_schreiben(const QString& text);
