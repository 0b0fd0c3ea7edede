// The title list made of the texts of keywords.
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Textzeile.h"
#include "lists/Texte_neu_abfragen.h"
#include "lists/logik/Listenmodus.h"
#include "platform/Anweisung.h"
#include "platform/Dialoge.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/Schlagworte.h"
#include "texts/Schlagwortgruppen.h"
#include "texts/daten/Schlagwort_Anweisungen.h"

void Texte_zum_Schlagwort(const QString& schlagwort_id)
{
    Alle_Texte_laden();
    Abfrage* q = Form_DB_Init->QText;
    q->Close();
    q->SQL_Clear();
    q->SQL_Add("SELECT  *  FROM tText ");
    q->SQL_Add(SQL_Join + "tC ON " + SQL_Join_tText_tC);
    q->SQL_Add("Where tC.rFKSchlagw = :KSchlagwID");
    q->SQL_Add("ORDER BY UPPER(rTitel) ");
    q->ParamByName("KSchlagwID", schlagwort_id);
    q->Open();
    if (Leere_Auswahl_abfangen() == 1)
        Datensatz_anzeigen(Anzeige::Teilweise);
}

void Texte_aller_SW()
{
    // An unfiltered keyword list does not narrow the titles, so there is no selection to build and
    // the message is all that happens.
    if (!Form_DB_Init->Schlagwortliste_gefiltert()) {
        ShowMessage(Meldung_alle_angezeigt);
        return;
    }
    TForm_DB_Init* d = Form_DB_Init;
    // The keyword is remembered by name, because the steps below can move the cursor of the
    // keyword list.
    const QString name = d->QSchlag->AsString("rSchlagw");
    Texte_der_Schlagworte(SW_ID_Liste());
    Texte_neu_abfragen(Sort_Alphabet, d->QText->AsString(Textspalte::rID).toInt(), Auswahl_ID_Liste());
    Anzahlen_zeigen();
    Schlagwort_finden(name);
    d->QText->First();
}

void Texte_aller_SW_des_Textes(const QString& name)
{
    // Has to run first: Texte_aller_SW works on the keyword list as it finds it and refuses one
    // that is not filtered.
    SW_der_Texte_zeigen(name);
    Texte_aller_SW();
}

void Texte_Y88_zeigen(const QString& schlagwort_id)
{
    TForm_DB_Init* d = Form_DB_Init;
    Alle_Texte_laden_ID();
    if (d->QText->RecordCount() >= Form_DB_Init->Anzahl_Texte_gesamt()) {
        ShowMessage(Meldung_alle_angezeigt);
        return;
    }
    // One query over the listed ids: no marks left over from an earlier run take part.
    Abfrage* q = d->QText;
    // The ids must be saved before Close, since the new query replaces the list they come from. Of
    // 10 listed texts, 4 with the keyword leave 4. Testing the links with IN instead of a join
    // lists a text once even if it is linked twice.
    d->ZConn1->ID_Tabelle_fuellen(Auswahl_Tabelle, Zeilen_IDs(*q));
    q->Close();
    q->SQL_Clear();
    q->SQL_Add("SELECT  *  FROM tText ");
    q->SQL_Add(QString(" Where tText.rID IN (SELECT id FROM temp.") + Auswahl_Tabelle + ")");
    q->SQL_Add(" AND tText.rID IN (SELECT tC.rFKText FROM tC WHERE tC.rFKSchlagw = :KSchlagwID) ");
    q->SQL_Add("ORDER BY UPPER(rTitel) ");
    q->ParamByName("KSchlagwID", schlagwort_id);
    q->Open();
    Leere_Auswahl_abfangen();
    Anzahlen_zeigen();
    Datensatz_anzeigen(Anzeige::Voll);
}

void Spalte_fuer_Schlagwort_setzen(const QString& schlagwort_id, const QString& spalte, const QString& wert)
{
    // The column comes from the callers' fixed names, never from input.
    Anweisung a(*Form_DB_Init->ZConn1,
                "UPDATE tText SET " + spalte + " = :Wert WHERE rID IN (SELECT rFKText FROM tC WHERE rFKSchlagw = :SW)");
    // The value reaches every text linked to the keyword, whether listed or not. No list is
    // refreshed here, so callers have to requery to show the change.
    a.binden(":Wert", wert);
    a.binden(":SW", schlagwort_id.toLongLong());
    a.ausfuehren();
}
