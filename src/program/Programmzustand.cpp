#include "program/Programmzustand.h"

#include "datastore/Globale_Routinen.h"
#include "lists/FGrd.h"
#include "texts/logik/Text_Zustand.h"

void Programmzustand_zuruecksetzen()
{
    Globale_Zustand_zuruecksetzen();
    if (FGrd)
        FGrd->Zustand_zuruecksetzen();
    Text_Zustand_zuruecksetzen();
}
