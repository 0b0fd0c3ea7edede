// Loading the keyword, category, link and group lists.
#pragma once

void Schlagworte_laden();
void Rubriken_laden();
void Schlagworte_Auswahl_laden();
void Gelbe_Liste_laden();
void Schlagwortlinks_laden();
void Textlinks_laden();
