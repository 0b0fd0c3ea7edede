// Values of the start and the settings changed for a test while the object
// lives; the values from before come back at the end.
#pragma once

#include "datastore/Einstellungswerte.h"

#include <utility>

class Testeinstellungen {
public:
    // aendern changes a copy of the values in use, which then takes their place.
    template <class Aenderung>
    explicit Testeinstellungen(Aenderung aendern) : vorher(Einstellungswerte_aktuell())
    {
        Einstellungswerte neu = vorher;
        aendern(neu);
        Einstellungswerte_tauschen(std::move(neu));
    }
    ~Testeinstellungen() { Einstellungswerte_tauschen(std::move(vorher)); }
    Testeinstellungen(const Testeinstellungen&) = delete;
    Testeinstellungen& operator=(const Testeinstellungen&) = delete;

private:
    Einstellungswerte vorher;
};
