/*
 * Keeps the installed set of window operations in one file-local holder; reading and swapping it
 * both go through that holder.
 */
#include "lists/Listen_Aufrufe.h"

#include "platform/Eingesetzter_Satz.h"

namespace {

Eingesetzter_Satz<Listen_Aufrufe> satz("Die Aufrufe des Listenfensters sind nicht eingerichtet");

} // namespace

Listen_Aufrufe& aufrufe() { return satz.holen(); }

Listen_Aufrufe* Listen_Aufrufe_setzen(Listen_Aufrufe* neu) { return satz.setzen(neu); }
