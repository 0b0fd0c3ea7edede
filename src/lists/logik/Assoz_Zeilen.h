// The word groups of the associative search as lines of text (no widgets):
// splitting a group into list entries, the comma at the line end, sorting
// and the lines of the association file.
#pragma once

#include <QString>
#include <QStringList>

// The list entries of a group line: every non-empty piece between commas,
// untrimmed, framed as "|" + word + "|", in line order.
QStringList Assoz_Eintraege(const QString& zeile);
// The word of a list entry: without its first and last character.
QString Pfeile_entfernen(const QString& eintrag);
// Every non-empty line not ending in a comma gets one appended.
QStringList Komma_am_Zeilenende(const QStringList& zeilen);
// Sorted case-insensitively (stable for lines that differ only in case).
QStringList Zeilen_sortieren(const QStringList& zeilen);
// Without the lines of length 0 (a line of blanks stays).
QStringList Leere_Zeilen_entfernen(const QStringList& zeilen);
// The lines of the file's text: line feeds (with or without carriage
// return) separate them; a final line end adds no empty line.
QStringList Assoz_Zeilen_lesen(const QString& dateitext);
