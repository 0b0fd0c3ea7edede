// The program-level operations the text windows call, behind one seam. The
// program installs the real set at start (Fenster_erzeugen); a call with no
// set installed throws, so a missing install cannot go unnoticed. Tests may
// install their own set.
#pragma once

#include "datastore/Sicherung_Dateinamen.h"

class QKeyEvent;

class Programm_Aufrufe {
public:
    virtual ~Programm_Aufrufe() = default;

    // The hot-key dispatcher; true when it handled the key.
    virtual bool FormKeyDown(QKeyEvent* taste) = 0;
    // A backup of the given kind; answers what Datensicherung_n answers.
    virtual Sicherungsergebnis Datensicherung_n(Sicherungsart art) = 0;
    // Hover help: switched over, or applied as Tooltips_an says.
    virtual void Tooltips_umschalten() = 0;
    virtual void Tooltips_anwenden() = 0;
    // Every window back to its starting place and size.
    virtual void Fensterpositionen_initialisieren() = 0;
    // Minimises the program's visible windows.
    virtual void Anwendung_minimieren() = 0;
    // The orderly program end.
    virtual void Programm_beenden() = 0;
    // Shows the crypto window beside the list window.
    virtual void Verschluesselung_zeigen() = 0;
};

// The set in use; throws std::logic_error when none is installed.
Programm_Aufrufe& programm_aufrufe();
// Installs a set (nullptr: none); answers the previous one.
Programm_Aufrufe* Programm_Aufrufe_setzen(Programm_Aufrufe* neu);
