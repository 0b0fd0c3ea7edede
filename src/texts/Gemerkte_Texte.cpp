#include "texts/Gemerkte_Texte.h"

#include "datastore/Globale_Routinen.h"
#include "datastore/Textzeile.h"
#include "lists/Texte_neu_abfragen.h"
#include "platform/Dialoge.h"
#include "texts/Markierungen.h"
#include "texts/Textfenster_Nachbarn.h"

void Text_merken()
{
    if (Aktuelle_Text_ID.isEmpty())
        return;
    Spalte_setzen(Textspalte::X3, "9", Aktuelle_Text_ID, 0, 1, 1);
    Warnzeile("Der aktuelle Titel ist den \"gemerkten Texten\" hinzugefügt", 0);
}

void Auswahl_merken()
{
    if (!Spalte_setzen(Textspalte::X3, "9", Auswahl_ID_Liste(), 1, 1, 1))
        return;
    Texte_neu_abfragen(Sort_Gemerkt, 0, "0");
    Warnzeile("Alle Texte Ihrer aktuellen Selektion(!!) sind den \"gemerkten Texten\" hinzugefügt", 0);
}

void Gemerkte_zuruecksetzen()
{
    Spalte_setzen(Textspalte::X3, "0", "alles", 0, 0, 1);
    Warnzeile("Ihre Liste \"gemerkte Texte\" ist nun initialisiert", 0);
}

void Text_nicht_mehr_merken()
{
    if (Spalte_des_Textes(Textspalte::X3) != "9") {
        ShowMessage("Dieser Text ist kein \"gemerkter Titel\"");
        return;
    }
    Spalte_setzen(Textspalte::X3, "0", Aktuelle_Text_ID, 0, 1, 0);
    Texte_neu_abfragen(Sort_Gemerkt, 0, "0");
}
