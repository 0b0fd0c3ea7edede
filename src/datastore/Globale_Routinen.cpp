#include "datastore/Globale_Routinen.h"

QString Aktuelle_Text_ID = QStringLiteral("0");

void Globale_Zustand_zuruecksetzen()
{
    Pfade_leeren();
    Aktuelle_Text_ID = QStringLiteral("0");
}
