/*
 * Turns the macro list of pending operations into a table and holds their placeholders, most of
 * them empty. Those with a body call loaders or work on global forms; FGrd and Form_DB_Init must
 * exist before a call that uses them, while ZttUnitdb4a may be null.
 */
#include "datastore/Ausstehende_Operationen.h"

#include "datastore/Datenbank.h"
#include "datastore/Form_DB_Init.h"
#include "lists/FGrd.h"
#include "texts/Listen_laden.h"
#include "texts/Rubriken.h"
#include "texts/ZttUnitdb4a.h"

#include <QLineEdit>

const std::vector<Ausstehende_Operation>& Ausstehende_Operationen()
{
// The # makes the name a string: X(Gruppe_zeigen, "texts/Form_SW_Gruppe.h") gives
// {"Gruppe_zeigen", "texts/Form_SW_Gruppe.h"}.
#define ZETTORA_EINTRAG(name, kopf) {#name, kopf},
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<Ausstehende_Operation> liste = {ZETTORA_AUSSTEHENDE_OPERATIONEN(ZETTORA_EINTRAG)};
#undef ZETTORA_EINTRAG
    return liste;
}

namespace Ausstehend {

void Autokeys_DB_initialisieren() { Wortdatenbank_oeffnen(); }

void Default_uebernehmen_Text_und_Buttongroessen()
{
    FGrd->Ed_Neue_Button_Groesse->setText(QStringLiteral("13"));
    FGrd->Ed_Neue_Texte_Groesse->setText(QStringLiteral("9"));
    // Same numbers as in the edits above, so the sizes shown and applied agree; change them
    // together.
    Form_DB_Init->Textgroessen_nn(13, 9);
}

void Alles_einklappen() {}
void Check_Schlagwort_gibts_ned() {}
void Check_Rubrik_gibts_ned() {}
void Assoz_Button_En_Dis_abeln() {}
void Groesse_resize() {}
void Arbbla_Felder_Groesse() {}
void Decry_Groesse_aendern() {}
void Font_Anzeige() {}
void Recall_Liste_zu_Beginn_zeigen_n() {}
bool FormKeyDown(QKeyEvent*) { return false; }

void Schlagworte_laden_und_finden(const QString& name)
{
    Schlagworte_laden();
    if (!name.isEmpty())
        Schlagwort_finden(name);
}

// Returns nothing, so a caller cannot tell whether the name was found.
void Schlagwort_finden(const QString& name) { Form_DB_Init->QSchlag->Locate("rSchlagw", name); }
void Texte_zum_Schlagwort(const QString&) {}
void Schlagwort_zuordnen(const QString&, const QString&, const QString&, const QString&, int, int) {}
void Schlagwort_loeschen(const QString&, const QString&) {}
void Schlagwort_vom_Text_loesen() {}

void Rubriken_laden_und_finden(const QString& name)
{
    Rubriken_laden();
    if (!name.isEmpty())
        Rubrik_finden(name);
}

void Texte_zur_Rubrik(int) {}
void Rubrik_zuordnen() {}
void Rubrik_loeschen() {}
void Gruppe_zeigen(const QString&) {}
void Texte_der_Gruppe() {}
void SchlagwortvonGruppeloesen_n() {}
void Text_loeschen(const QString&, const QString&) {}
void Schlagworte_filtern(const QString&) {}
void SW_Knopf_Zustand() {}
void Schlagwort_neu(const QString&) {}
void Rubriken_filtern(const QString&) {}
void Rubrik_Knopf_Zustand() {}
void Rubrik_neu(const QString&) {}
void Auswahl_merken() {}

void Neueingabe_Maske_zeigen()
{
    if (ZttUnitdb4a) {
        ZttUnitdb4a->show();
        // show() alone does not bring an already visible mask to the front.
        ZttUnitdb4a->raise();
    }
}

void Anzahl_Listen_Eintraege() {}

} // namespace Ausstehend
