// Operations of other windows that the backups, the database switch and the
// program end call but whose owners have not built them yet. Each one calls
// the real operation once its window class has it, and until then does what
// it can through the component names.
#pragma once

#include <QString>
#include <QStringList>

// TF_Autokeys::Autokeys_DB_initialisieren: makes sure the word database exists and is open.
void Platzhalter_Autokeys_DB_initialisieren();
// Saves the link list memo Mm_Links of Links_Form to Pfad_Dt + "Links.txt"; errors are ignored.
void Platzhalter_Linkliste_speichern();
// The lines of the association memo Memo_Assoz_Worteingabe of Form_Assoz
// (the file Datei_Assoz while that memo does not exist).
QStringList Platzhalter_Assoziationsliste_Zeilen();
