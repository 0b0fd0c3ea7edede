// Texts and files through gpg, with the paranoid scramble where the flag
// asks for it. No plain text ever lands in a temporary file: texts go to
// gpg through a pipe and come back through a pipe, a file is handed to gpg
// by its own path, and the paranoid unscramble works in memory.
#pragma once

#include <QDateTime>
#include <QString>

// Automatic output name: the input's folder + N + "__Ausgabe", where N is
// the input's file name + "_" + the time as "yyyymmddt_z", with every ":"
// and "." of N replaced by "_".
QString GPG_Ausgabename(const QString& eingabe, const QDateTime& zeitpunkt);

// Runs gpg on a file (operation 1 armoured, 2 binary, 9 decrypt). ausgabe ""
// takes the automatic name. An output file that exists already is never
// touched. Success: gpg ended with status 0 and the output file that this
// run created is complete; then passphrase becomes "ffggf" and the result is
// the output path. Otherwise (also when gpg was ended with "Abbrechen" in
// the wait window) any partial output is removed, the failure is shown (with
// a note when gpg is not on the search path), the result is "" and
// passphrase keeps its value.
QString GPG_Datei_ver_ent_schluesseln(const QString& eingabe, const QString& ausgabe, QString& passphrase,
                                      int operation, int paranoid);

// Why a text run gave nothing.
enum class GPG_Fehlschlag {
    Keiner,
    // gpg ran to its end without a result: wrong pass phrase or damaged input.
    Gpg_Fehler,
    // gpg is missing, did not start or was ended with "Abbrechen"; the run's
    // own message has said so and nothing more is to be added.
    Nicht_gelaufen,
};

// Runs a text through gpg (operation 1 or 9). The text goes in followed by
// "\n"; the result comes back as lines each ended by "\n" ("" on failure).
// passphrase is empty afterwards, whatever the outcome. fehlschlag, when
// given, tells why the run gave nothing.
QString Text_ver_ent_schluesseln(const QString& text, QString& passphrase, int operation, int paranoid,
                                 GPG_Fehlschlag* fehlschlag = nullptr);
