// The one installed set of operations behind a seam. The program installs the
// real set at start and tests their own; a call with none installed throws,
// so a missing install cannot go unnoticed.
#pragma once

#include <stdexcept>

template <class Satz>
class Eingesetzter_Satz {
public:
    explicit Eingesetzter_Satz(const char* fehlt) : fehlt(fehlt) {}

    Satz& holen() const
    {
        if (!aktuell)
            throw std::logic_error(fehlt);
        return *aktuell;
    }

    // Installs neu (nullptr: none) and answers the set installed before.
    Satz* setzen(Satz* neu)
    {
        Satz* alt = aktuell;
        aktuell = neu;
        return alt;
    }

private:
    const char* fehlt;
    Satz* aktuell = nullptr;
};
