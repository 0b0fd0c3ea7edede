// The seam through which the encryption layer asks for passwords and PINs.
// The real one shows the modal dialog F_PWEingabe_Maske; tests install a
// scripted one. Every answer "" means cancelled.
#pragma once

#include <QString>

class Passwort_Eingabe {
public:
    virtual ~Passwort_Eingabe() = default;
    // New password, typed twice (encryption).
    virtual QString PW_Eingabe_2Felder_n() = 0;
    // Password typed once (decryption).
    virtual QString PW_Eingabe_1Feld_n() = 0;
    // PIN of digits, with the shuffled digit pad.
    virtual QString PW_Eingabe_PIN() = 0;
};

// The process-wide seam; until one is set, the real dialog is used.
Passwort_Eingabe& passwort_eingabe();
// Installs another implementation (not owned); nullptr restores the dialog.
void Passwort_Eingabe_setzen(Passwort_Eingabe* neue);
