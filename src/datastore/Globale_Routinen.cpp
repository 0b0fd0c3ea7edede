/*
 * Resets the shared paths by handing the work to Pfade_leeren.
 */
#include "datastore/Globale_Routinen.h"

void Globale_Zustand_zuruecksetzen() { Pfade_leeren(); }
