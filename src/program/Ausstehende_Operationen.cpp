/*
 * Expands the macro list of pending operations into name and header pairs, built once at the first
 * call.
 */
#include "program/Ausstehende_Operationen.h"

const std::vector<Ausstehende_Operation>& Ausstehende_Operationen()
{
#define ZETTORA_EINTRAG(name, kopf) {#name, kopf},
    static const std::vector<Ausstehende_Operation> liste = {ZETTORA_AUSSTEHENDE_OPERATIONEN(ZETTORA_EINTRAG)};
#undef ZETTORA_EINTRAG
    return liste;
}
