#include "texts/Datensatz_anzeigen.h"

// Placeholder until the text window's display lands.
void Datensatz_anzeigen(int) {}

int Text_finden_ID(const QString&, int) { return 0; }
