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

void Default_uebernehmen_Text_und_Buttongroessen()
{
    FGrd->Ed_Neue_Button_Groesse->setText(QStringLiteral("13"));
    FGrd->Ed_Neue_Texte_Groesse->setText(QStringLiteral("9"));
    Form_DB_Init->Textgroessen_nn(13, 9);
}

void Alles_einklappen() {}

} // namespace Ausstehend
