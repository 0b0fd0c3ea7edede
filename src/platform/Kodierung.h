// Reading text files of unknown encoding.
#pragma once

#include <QByteArray>
#include <QString>

// Decodes bytes: a BOM decides (UTF-8, UTF-16 LE/BE); else valid UTF-8 is
// taken as such; else Windows-1252. Deterministic, no statistical guess.
QString Bytes_als_UTF8(const QByteArray& bytes);

// Reads a whole text file as text; "" for an empty or unreadable file.
QString Datei_als_UTF8_lesen(const QString& pfad);
