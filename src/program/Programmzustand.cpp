#include "program/Programmzustand.h"

#include "datastore/Globale_Routinen.h"
#include "lists/FGrd.h"
#include "texts/F_Text.h"

void Programmzustand_zuruecksetzen()
{
    Globale_Zustand_zuruecksetzen();
    if (FGrd)
        FGrd->Zustand_zuruecksetzen();
    if (F_Text)
        F_Text->Zustand_zuruecksetzen();
}
