/*
 * Returns the program's shared values to their start by calling the reset of each part that holds
 * some; the global values are reset unconditionally, a window's state only when its pointer is
 * set.
 */
#include "program/Programmzustand.h"

#include "crypto/Form_cry_Maske.h"
#include "crypto/Passphrase_erfragen.h"
#include "datastore/Angezeigter_Text.h"
#include "datastore/Einstellungswerte.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "lists/FGrd.h"
#include "texts/F_Text.h"

void Programmzustand_zuruecksetzen()
{
    Globale_Zustand_zuruecksetzen();
    Einstellungswerte_zuruecksetzen();
    Angezeigte_Text_ID_zuruecksetzen();
    if (Form_DB_Init)
        Form_DB_Init->Anzahlen_zuruecksetzen();
    if (FGrd)
        FGrd->Zustand_zuruecksetzen();
    if (F_Text)
        F_Text->Zustand_zuruecksetzen();
    Schluesseldatei_Kennung_zuruecksetzen();
    if (Form_cry_Maske)
        Form_cry_Maske->Zustand_zuruecksetzen();
}
