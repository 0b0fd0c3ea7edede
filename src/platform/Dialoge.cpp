/*
 * Two pointers decide who answers, and each call looks them up afresh, so a change takes effect at
 * once.
 */
#include "platform/Dialoge.h"

#include <stdexcept>

namespace {

// Not owned: an implementation must be replaced here before it is destroyed.
Dialoge* aktuelle = nullptr;
Dialoge* standard = nullptr;

} // namespace

Dialoge& dialoge()
{
    if (aktuelle)
        return *aktuelle;
    if (!standard)
        throw std::logic_error("Die Dialoge sind nicht eingerichtet");
    return *standard;
}

void Dialoge_setzen(Dialoge* neue) { aktuelle = neue; }

void Standard_Dialoge_setzen(Dialoge* neue) { standard = neue; }
