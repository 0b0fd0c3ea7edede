#include "lists/Texte_neu_abfragen.h"

#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "lists/FGrd.h"
#include "lists/Listen_Aufrufe.h"
#include "lists/logik/Listenmodus.h"
#include "platform/DatenGrid.h"
#include "platform/Farben.h"
#include "platform/Uhr.h"

#include <QLineEdit>

const char* const Meldung_keine_Treffer =
    "Zu Ihrer Suche passte kein Datensatz! Es sind deshalb wieder alle Datensätze aufgelistet";

int Texte_neu_abfragen(Listenmodus modus, int finden_id, const QString& id_liste)
{
    Abfrage* q = Form_DB_Init->QText;
    const bool selektion = q->RecordCount() < Anzahl_Texte_gesamt;
    Alle_Texte_laden_ID();

    q->Close();
    if (Mit_ID_Liste(id_liste, selektion))
        q->Connection()->ID_Tabelle_fuellen(Auswahl_Tabelle, ID_Liste_lesen(id_liste));
    q->SQL_Clear();
    for (const QString& zeile : Titel_SQL_Zeilen(modus, id_liste, selektion))
        q->SQL_Add(zeile);
    q->Open();
    const int anzahl = q->RecordCount();

    if (FGrd && FGrd->EditSuchTitel)
        FGrd->EditSuchTitel->clear();
    Leere_Auswahl_abfangen();
    if (FGrd) {
        FGrd->FGrd_Resizen();
        FGrd->DBGridGruppe_B->hide();
    }
    if (finden_id != 0)
        aufrufe().Text_finden_ID(QString::number(finden_id), 1);
    aufrufe().Datensatz_anzeigen(0);
    return anzahl;
}

QString Auswahl_ID_Liste()
{
    Abfrage* q = Form_DB_Init->QText;
    const bool leer = q->RecordCount() == 0;
    const QString gemerkt = q->AsString("rId");
    QList<qint64> ids;
    ids.reserve(q->RecordCount());
    q->DisableControls();
    for (int i = 0; i < q->RecordCount(); ++i)
        ids << q->Wert(i, "rId").toLongLong();
    q->EnableControls();
    const QString liste = ID_Liste_bilden(ids);
    if (!leer)
        aufrufe().Text_finden_ID(gemerkt, 1);
    return liste;
}

int Leere_Auswahl_abfangen()
{
    if (Form_DB_Init->QText->RecordCount() > 0)
        return 1;
    QWidget* links = FGrd ? FGrd->Panel_Links : nullptr;
    if (FGrd)
        FGrd->Lb_Warnung_betreten(QString::fromUtf8(Meldung_keine_Treffer), 1);
    if (links)
        Hintergrund_setzen(links, Farbe_Rot);
    // Painted at once and without an event-loop pass, so no click or key is
    // handled in the middle of the operation that re-queried.
    if (FGrd)
        FGrd->repaint();
    uhr().warten(300);
    if (links)
        Hintergrund_setzen(links, Farbe_Listenfenster);
    aufrufe().Alle_Texte_laden();
    // The list now stands on another row: the text window follows it.
    aufrufe().Datensatz_anzeigen(0);
    return 0;
}
