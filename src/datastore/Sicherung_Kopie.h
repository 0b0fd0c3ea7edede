// Writing backup files so that a failure never destroys the previous copy:
// the data goes to a temporary file beside the target, is synced, and only
// then renamed over the target.
#pragma once

#include <QString>
#include <QStringList>

// Byte copy of quelle to ziel; false when quelle is unreadable or ziel cannot
// be written (ziel is then left as it was).
bool Datei_sicher_kopieren(const QString& quelle, const QString& ziel);

// Writes the lines, each ended by "\n", in UTF-8; false on failure.
bool Zeilen_sicher_speichern(const QStringList& zeilen, const QString& ziel);
