// Vardex's message seam: every message box goes through the current
// Vardex_Meldungen. The real one shows a Qt box; tests install a recorder.
#pragma once

#include <QString>

class Vardex_Meldungen {
public:
    virtual ~Vardex_Meldungen() = default;
    // Plain information box with one OK button.
    virtual void Meldung(const QString& text) = 0;
};

Vardex_Meldungen& meldungen();
// Installs another implementation (not owned); nullptr restores the Qt one.
void Meldungen_setzen(Vardex_Meldungen* neue);

inline void ShowMessage(const QString& text) { meldungen().Meldung(text); }
