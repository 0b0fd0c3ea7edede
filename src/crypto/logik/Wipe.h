// What the free-space wipe needs below its window: the seed text, the
// writer of the filler files (a seam: tests inject full disks and write
// errors) and the removal of exactly what a run created.
#pragma once

#include <QByteArray>
#include <QString>

// The built-in pass phrase with which gpg encrypts the seed. It protects
// nothing (the seed is only filler) and is never asked for.
inline const QString Wipe_Passphrase = QStringLiteral("qvx");

// The name of the seed file in the wipe folder; the fillers add "_" + number.
inline const QString Wipe_Saatdatei = QStringLiteral("Wipe_me_.txt");

// The filler text from gpg's armoured output: lines 0 to 3 and the last
// three emptied (no armour line stays), then doubled five times (32 copies).
QString Wipe_Saat(const QString& armour);

struct Wipe_Schreibergebnis {
    enum Status { Geschrieben, Voll, Fehler };
    Status status = Geschrieben;
    // Why a write failed (Voll or Fehler), in the system's words.
    QString grund;
};

class Wipe_Schreiber {
public:
    virtual ~Wipe_Schreiber() = default;
    // Writes a new file whole. A full disk (or quota) is Voll; anything else
    // that fails is Fehler. A partly written file may stay behind.
    virtual Wipe_Schreibergebnis schreiben(const QString& pfad, const QByteArray& daten) = 0;
};

// The process-wide writer; until one is set, files are written to disk.
Wipe_Schreiber& wipe_schreiber();
// Installs another writer (not owned); nullptr restores the real one.
void Wipe_Schreiber_setzen(Wipe_Schreiber* neu);

// Removes what a run made in ordner: the seed file and the fillers 1 to
// anzahl, then the folder itself, never anything else. True when the
// folder is gone; false when it held other files (it then stays).
bool Wipe_Ordner_entfernen(const QString& ordner, int anzahl);
