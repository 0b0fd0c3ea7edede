#include "program/Ausstehende_Operationen.h"

#include <QPlainTextEdit>

#include "datastore/Datenbank.h"
#include "datastore/Form_DB_Init.h"
#include "lists/FGrd.h"

#include <QLineEdit>

const std::vector<Ausstehende_Operation>& Ausstehende_Operationen()
{
#define ZETTORA_EINTRAG(name, kopf) {#name, kopf},
    static const std::vector<Ausstehende_Operation> liste = {ZETTORA_AUSSTEHENDE_OPERATIONEN(ZETTORA_EINTRAG)};
#undef ZETTORA_EINTRAG
    return liste;
}

namespace Ausstehend {

void Mache_Shortcut_visible() {}
bool FormKeyDown(QKeyEvent*) { return false; }

} // namespace Ausstehend
