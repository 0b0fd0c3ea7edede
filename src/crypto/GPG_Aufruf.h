// Starting gpg (GnuPG 2) for one symmetric operation. gpg is found once on
// the search path and started without a shell, its arguments one by one.
// The pass phrase travels through a pipe of its own (--passphrase-fd), never
// through argv, the environment, a file or stdin; stdin carries only the
// data to process, stdout brings the result back.
#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// Operation numbers of a gpg run.
enum : int { GPG_ASCII = 1, GPG_Binaer = 2, GPG_Entschluesseln = 9 };

struct GPG_Ergebnis {
    bool gpg_fehlt = false;     // gpg is not on the search path
    bool gestartet = false;     // gpg was found, took the pass phrase and ran
    bool abgebrochen = false;   // the user ended gpg in the wait window
    bool exit_null = false;     // gpg ended normally with exit status 0
    bool schreibfehler = false; // the result could not be written completely
    QByteArray ausgabe;         // gpg's output when no target device was given
    bool erfolgreich() const { return gestartet && exit_null && !schreibfehler; }
};

// Full path of gpg on the current search path; "" when there is none.
QString GPG_Programm();

// Runs gpg for the operation (1 "-ca", 2 "-c", 9 "-q ... -d") and waits
// until it has ended; a run that outlasts the grace period shows the wait
// window (crypto/GPG_Warten.h), whose "Abbrechen" ends gpg. Input: the file eingabe_pfad, or when that is empty
// the bytes eingabe_daten on stdin. Output: always gpg's stdout; it goes to
// ziel when given, else into GPG_Ergebnis::ausgabe. An empty pass phrase is
// refused (gpg is not started).
GPG_Ergebnis GPG_Aufruf_ausfuehren(int operation, const QByteArray& passphrase, const QString& eingabe_pfad,
                                   const QByteArray& eingabe_daten, QIODevice* ziel);
