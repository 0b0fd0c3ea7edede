/*
 * Holds the one installed set of program calls, hands it out and swaps it for another on request.
 */
#include "texts/Programm_Aufrufe.h"

#include "platform/Eingesetzter_Satz.h"

namespace {

Eingesetzter_Satz<Programm_Aufrufe> satz("Die Programmaufrufe der Textfenster sind nicht eingerichtet");

} // namespace

Programm_Aufrufe& programm_aufrufe() { return satz.holen(); }

Programm_Aufrufe* Programm_Aufrufe_setzen(Programm_Aufrufe* neu) { return satz.setzen(neu); }
