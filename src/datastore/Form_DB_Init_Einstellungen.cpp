// Window positions, limits and text sizes (filled in with the settings work).
#include "datastore/Form_DB_Init.h"

void TForm_DB_Init::Formular_Einstellungen_allg_initial() { Flag_Constraints_einstellen(); }

void TForm_DB_Init::Textgroessen_nn(int, int) {}
