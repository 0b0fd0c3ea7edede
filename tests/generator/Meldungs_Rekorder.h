// Records every message Vardex shows instead of opening a box.
#pragma once

#include "generator/Vardex_Meldungen.h"

#include <QStringList>

class Meldungs_Rekorder : public Vardex_Meldungen {
public:
    Meldungs_Rekorder() { Meldungen_setzen(this); }
    ~Meldungs_Rekorder() override { Meldungen_setzen(nullptr); }
    void Meldung(const QString& text) override { Texte << text; }
    QStringList Texte;
};
