#include "lists/Texte_neu_abfragen.h"

// Placeholders until the title-list engine lands.
int Texte_neu_abfragen(int, int, const QString&) { return 0; }
QString Sortierung_SQL(int) { return QString(); }
QString Auswahl_ID_Liste() { return QStringLiteral(" 99999889"); }
int Leere_Auswahl_abfangen() { return 1; }
