// The list window's command that opens the associative search.
#include "lists/FGrd.h"

#include "lists/Form_Assoz.h"

void TFGrd::Assoziative_Suche_aufrufen() { Form_Assoz->Assoz_oeffnen(pos() + QPoint(330, 30)); }
