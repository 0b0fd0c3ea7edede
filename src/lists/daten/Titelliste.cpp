/*
 * Re-queries QText in a new list mode, keeping a selection given as an id list, and announces the
 * stages as signals, which the caller triggers one by one through Neu_abfragen, Treffer_pruefen
 * and Bereit_melden.
 */
#include "lists/daten/Titelliste.h"

#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Textzeile.h"

int Titelliste::Neu_abfragen(Listenmodus modus, const QString& id_liste)
{
    Abfrage* q = Form_DB_Init->QText;
    // Taken before QText is closed: fewer rows than there are texts means it holds a selection.
    const bool selektion = q->RecordCount() < Form_DB_Init->Anzahl_Texte_gesamt();
    Alle_Texte_laden_ID();

    q->Close();
    // The table must be filled before Open, because the restricted SQL reads its ids from there.
    if (Mit_ID_Liste(id_liste, selektion))
        q->Connection()->ID_Tabelle_fuellen(Auswahl_Tabelle, ID_Liste_lesen(id_liste));
    q->SQL_Clear();
    for (const QString& zeile : Titel_SQL_Zeilen(modus, id_liste, selektion))
        q->SQL_Add(zeile);
    q->Open();
    const int anzahl = q->RecordCount();
    emit Titelliste_neu(anzahl);
    return anzahl;
}

bool Titelliste::Treffer_pruefen()
{
    if (Form_DB_Init->QText->RecordCount() > 0)
        return true;
    emit Keine_Treffer();
    return false;
}

void Titelliste::Bereit_melden() { emit Titelliste_bereit(); }

QString Titelliste::ID_Liste() const
{
    Abfrage* q = Form_DB_Init->QText;
    QList<qint64> ids;
    ids.reserve(q->RecordCount());
    q->DisableControls();
    for (int i = 0; i < q->RecordCount(); ++i)
        ids << q->Wert(i, Textspalte::rID).toLongLong();
    q->EnableControls();
    return ID_Liste_bilden(ids);
}

Titelliste& titelliste()
{
    static Titelliste engine;
    return engine;
}
