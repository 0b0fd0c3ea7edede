/*
 * Manages a set of texts through the column X3, where "9" marks a member and "0" a text outside
 * it. Each change goes through Spalte_setzen; where the list itself should change, it is queried
 * again afterwards in the order Sort_Gemerkt.
 */
#include "texts/Gemerkte_Texte.h"

#include "datastore/Angezeigter_Text.h"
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
    Spalte_setzen(Textspalte::X3, "9", Aktuelle_Text_ID, {.neu_abfragen = true});
    Warnzeile("Der aktuelle Titel ist den \"gemerkten Texten\" hinzugefügt", Warnart::Hinweis);
}

void Auswahl_merken()
{
    // When the setting is refused, neither the new query nor the notice follows.
    if (!Spalte_setzen(Textspalte::X3, "9", Auswahl_ID_Liste(), {.nur_Auswahl = true, .neu_abfragen = true}))
        return;
    Texte_neu_abfragen(Sort_Gemerkt, 0, "0");
    Warnzeile("Alle Texte Ihrer aktuellen Selektion(!!) sind den \"gemerkten Texten\" hinzugefügt", Warnart::Hinweis);
}

void Gemerkte_zuruecksetzen()
{
    Spalte_setzen(Textspalte::X3, "0", "alles", {.alle_nullen = true, .neu_abfragen = true});
    Warnzeile("Ihre Liste \"gemerkte Texte\" ist nun initialisiert", Warnart::Hinweis);
}

void Text_nicht_mehr_merken()
{
    // The mark is read first, so a text outside the set gets a message and is not written.
    if (Spalte_des_Textes(Textspalte::X3) != "9") {
        ShowMessage("Dieser Text ist kein \"gemerkter Titel\"");
        return;
    }
    Spalte_setzen(Textspalte::X3, "0", Aktuelle_Text_ID);
    Texte_neu_abfragen(Sort_Gemerkt, 0, "0");
}
