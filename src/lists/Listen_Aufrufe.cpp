#include "lists/Listen_Aufrufe.h"

#include <stdexcept>

namespace {

Listen_Aufrufe* aktuell = nullptr;

} // namespace

Listen_Aufrufe& aufrufe()
{
    if (!aktuell)
        throw std::logic_error("Listen_Aufrufe: no set of operations installed");
    return *aktuell;
}

Listen_Aufrufe* Listen_Aufrufe_setzen(Listen_Aufrufe* neu)
{
    Listen_Aufrufe* alt = aktuell;
    aktuell = neu;
    return alt;
}
