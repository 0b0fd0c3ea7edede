// Copies of database files that are consistent even while another program
// writes the source: the copy is made through SQLite, checked, and only then
// renamed over the target.
#pragma once

#include <QString>
#include <functional>

// What a copy came to: made, or why not (in German words for the user).
struct Kopierergebnis {
    QString fehler;
    explicit operator bool() const { return fehler.isEmpty(); }
};

// Copies the SQLite database quelle to ziel within one read transaction of
// quelle (so the copy is one committed state), checks the copy and renames it
// over ziel with the permissions of quelle; its folder is made when missing.
// Fails when quelle cannot be read, the copy cannot be written or the check
// finds a fault; ziel is then left as it was and no temporary file remains.
Kopierergebnis Datenbank_sicher_kopieren(const QString& quelle, const QString& ziel);

// The temporary copy lies beside the target under the target's name and this
// ending (its X replaced); its journal adds "-journal".
extern const char* const Kopie_Endung;

// Removes from ordner what copies killed midway left there: the temporary
// copies of targets whose file name ziel_passt accepts, and their journals.
// A copy still being made, by this or another running program, is kept.
void Kopiereste_entfernen(const QString& ordner, const std::function<bool(const QString&)>& ziel_passt);
