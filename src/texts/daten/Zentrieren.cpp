/*
 * Asks the list's query to show 7 rows around its current one.
 */
#include "texts/daten/Zentrieren.h"

#include "platform/Abfrage.h"

void Zeile_zentrieren(Abfrage* q) { q->Umgebung_zeigen(7); }
