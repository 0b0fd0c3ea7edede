// Writing a file through its handle, and why a write failed, in German words
// for the user.
#pragma once

#include <QByteArray>
#include <QString>

// Writes all bytes to the open file handle; 0 when done, else the system's
// error number (a write that stops short is asked again, so it names one).
int Alles_schreiben(int handle, const QByteArray& bytes);

// The reason for the system's error number of a failed write, in German; a
// rare number without words of its own gives the system's text.
QString Dateifehler_Grund(int fehlernummer);
