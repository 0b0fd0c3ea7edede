// Writing backup text files so that a failure never destroys the previous copy:
// the data goes to a temporary file beside the target, is synced, and only
// then renamed over the target.
#pragma once

#include <QString>
#include <QStringList>

// Writes the lines, each ended by "\n", in UTF-8, into the target's folder
// (made when missing), writable by its owner only; false on failure.
bool Zeilen_sicher_speichern(const QStringList& zeilen, const QString& ziel);
