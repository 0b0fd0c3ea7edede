// Records every message Vardex shows instead of opening a box.
#pragma once

#include "generator/Vardex_Meldungen.h"

#include <QStringList>

class Meldungs_Rekorder : public Vardex_Meldungen {
public:
    Meldungs_Rekorder() { Meldungen_setzen(this); }
    // Puts back what was installed before, so nested recorders unwind cleanly.
    ~Meldungs_Rekorder() override { Meldungen_setzen(vorher); }
    void Meldung(const QString& text) override { Texte << text; }
    QStringList Texte;

private:
    Vardex_Meldungen* const vorher = &meldungen();
};
