// The pool file "ZeichenFundus.txt": one line, the character pool.
#pragma once

#include <QString>

extern const QString Zeichenfundus_Dateiname;
extern const QString Meldung_kein_Zeichenfundus;
extern const QString Meldung_Laenge_festlegen;
extern const QString Meldung_Speichern_gescheitert;
extern const QString Meldung_Lesen_gescheitert;

QString Zeichenfundus_Pfad(const QString& ordner);
// Replaces an existing file as a whole; false when it cannot be written,
// and then the old file is unchanged.
bool Zeichenfundus_speichern(const QString& ordner, const QString& pool);
// The file read: missing, read (its first line), or present but unreadable.
struct Zeichenfundus {
    enum Zustand { Fehlt, Gelesen, Unlesbar };
    Zustand Stand = Fehlt;
    QString Zeile; // the first line when read
};
Zeichenfundus Zeichenfundus_laden(const QString& ordner);
