// Keeps the current row of a list current while up to 7 rows above and
// below come into view (the locate operations of the lists).
#pragma once

class Abfrage;

void Zeile_zentrieren(Abfrage* q);
