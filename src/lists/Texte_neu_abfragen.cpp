/*
 * Runs the title-list queries and keeps the text window in step with the list. After a query the
 * empty-result fallback comes first, then the ready announcement, then locating and display, so
 * the later steps work on the final rows.
 */
#include "lists/Texte_neu_abfragen.h"

#include "datastore/Form_DB_Init.h"
#include "datastore/Textzeile.h"
#include "lists/Listen_Aufrufe.h"
#include "lists/daten/Titelliste.h"

int Texte_neu_abfragen(Listenmodus modus, int finden_id, const QString& id_liste)
{
    Titelliste& liste = titelliste();
    const int anzahl = liste.Neu_abfragen(modus, id_liste);
    Leere_Auswahl_abfangen();
    liste.Bereit_melden();
    if (finden_id != 0)
        aufrufe().Text_finden_ID(QString::number(finden_id), Fehlmeldung::Melden);
    aufrufe().Datensatz_anzeigen(Anzeige::Teilweise);
    return anzahl;
}

QString Auswahl_ID_Liste()
{
    Abfrage* q = Form_DB_Init->QText;
    const bool leer = q->RecordCount() == 0;
    // Noted before the ids are collected, so that the same row can be located again afterwards; an
    // empty list has no row to return to.
    const QString gemerkt = q->AsString(Textspalte::rID);
    const QString liste = titelliste().ID_Liste();
    if (!leer)
        aufrufe().Text_finden_ID(gemerkt, Fehlmeldung::Melden);
    return liste;
}

int Leere_Auswahl_abfangen()
{
    if (titelliste().Treffer_pruefen())
        return 1;
    aufrufe().Alle_Texte_laden();
    // The list now stands on another row: the text window follows it.
    aufrufe().Datensatz_anzeigen(Anzeige::Teilweise);
    return 0;
}
