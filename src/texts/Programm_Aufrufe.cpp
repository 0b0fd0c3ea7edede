#include "texts/Programm_Aufrufe.h"

#include <stdexcept>

namespace {

Programm_Aufrufe* aktuell = nullptr;

} // namespace

Programm_Aufrufe& programm_aufrufe()
{
    if (!aktuell)
        throw std::logic_error("Die Programmaufrufe der Textfenster sind nicht eingerichtet");
    return *aktuell;
}

Programm_Aufrufe* Programm_Aufrufe_setzen(Programm_Aufrufe* neu)
{
    Programm_Aufrufe* alt = aktuell;
    aktuell = neu;
    return alt;
}
