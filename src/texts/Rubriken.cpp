/*
 * Keeps the category list (QRubrik) and the title list (QText) in step while categories are
 * searched, added, assigned and deleted. Each change asks first, then writes, then reloads the
 * lists it affects and looks up the earlier text or the new category again, since a reload can
 * move the cursor. The queries for the texts of a category take it from the current row of
 * QRubrik, so that row has to be right before they run.
 */
#include "texts/Rubriken.h"

#include "datastore/Angezeigter_Text.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Kleine_Routinen.h"
#include "datastore/Listen_laden.h"
#include "datastore/Textzeile.h"
#include "lists/FGrd.h"
#include "lists/Texte_neu_abfragen.h"
#include "lists/logik/Listenmodus.h"
#include "platform/Dialoge.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/daten/Schlagwort_Anweisungen.h"
#include "texts/daten/Zentrieren.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

Abfrage* rubriken() { return Form_DB_Init->QRubrik; }

// Replaces the title list by the result of the given lines. An empty param means that the query
// has nothing to bind. The check for an empty result comes before the display, which needs a row
// to show.
void titel_abfragen(const QStringList& zeilen, const QString& param, const QVariant& wert)
{
    Abfrage* q = Form_DB_Init->QText;
    q->Close();
    q->SQL_Clear();
    for (const QString& z : zeilen)
        q->SQL_Add(z);
    if (!param.isEmpty())
        q->ParamByName(param, wert);
    q->Open();
    Leere_Auswahl_abfangen();
    Datensatz_anzeigen(Anzeige::Teilweise);
}

} // namespace

void Rubrik_des_Textes_laden()
{
    Abfrage* q = rubriken();
    q->Close();
    q->SQL_Clear();
    q->SQL_Add("SELECT * FROM tRubrik");
    q->SQL_Add("where tRubrik.rID =  :Rubr  ");
    // The category list shrinks to the category of the current title row, so a search by name
    // covers no other category until the list is loaded again.
    q->ParamByName("Rubr", Form_DB_Init->QText->AsString(Textspalte::rFKRubrik));
    q->Open();
}

void Rubrik_finden(const QString& name)
{
    Abfrage* q = rubriken();
    // An empty list or name ends quietly. Only a name missing from a filled list is reported, and
    // the cursor then goes to the first row.
    if (q->RecordCount() == 0 || name.isEmpty())
        return;
    if (q->Locate("rRubrik", name)) {
        // The two calls must stay paired: a return between them would leave the controls switched
        // off.
        q->DisableControls();
        Zeile_zentrieren(q);
        q->EnableControls();
        return;
    }
    ShowMessage("Rubrik nicht gefunden: \"" + name
                + "\" \nWahrscheinlich haben Sie diese Rubrik zwischenzeitlich gelöscht.");
    q->First();
}

void Rubriken_laden_und_finden(const QString& name)
{
    Rubriken_laden();
    // Without a name the cursor stays where loading left it; Rubrik_neu uses this after a declined
    // question.
    if (!name.isEmpty())
        Rubrik_finden(name);
    FGrd->GridRubrik_Focus_geben();
    FGrd->Rubriksuche_leeren();
    Rubrik_Knopf_Zustand();
}

void Rubriken_filtern(const QString& praefix)
{
    Abfrage* q = rubriken();
    q->Close();
    q->SQL_Clear();
    q->SQL_Add("SELECT * FROM tRubrik");
    q->SQL_Add("WHERE rRubrik LIKE :Such");
    q->SQL_Add("ORDER BY UPPER(rRubrik)");
    // "Ko" is bound as "Ko%" and matches names that begin with it; an empty prefix becomes "%" and
    // lists the categories unfiltered.
    q->ParamByName("Such", praefix + "%");
    q->Open();
    Rubrik_Knopf_Zustand();
}

void Rubrik_Knopf_Zustand()
{
    Anzahlen_zeigen();
    FGrd->Rubrik_verknuepfbar(rubriken()->RecordCount() > 0);
}

void Rubrik_neu(const QString& eingabe)
{
    const QString name = Trimmen(eingabe);
    // Counts what Trimmen leaves of the input, so three characters are the shortest accepted name.
    if (name.size() < 3) {
        ShowMessage("Eine Rubrik muss länger als 2 Buchstaben sein!");
        return;
    }
    if (!Sicherheitsabfrage("Soll diese Eingabe als neue Rubrik in die Liste eingefügt werden?")) {
        ShowMessage("Eingabe abgebrochen.");
        Rubriken_laden_und_finden("");
        return;
    }
    Rubrik_einfuegen(*Form_DB_Init->ZConn1, name);
    FGrd->Rubriksuche_leeren();
    // The reload has to come before Rubrik_finden, which searches the loaded rows; otherwise the
    // new category would be reported as not found.
    Rubriken_laden();
    FGrd->GridRubrik_Focus_geben();
    Rubrik_finden(name);
    Anzahlen_zeigen();
}

void Rubrik_zuordnen(const QString& rubrik_id, const QString& name)
{
    TForm_DB_Init* d = Form_DB_Init;
    if (rubrik_id.isEmpty() || rubriken()->RecordCount() == 0)
        return;
    if (!Sicherheitsabfrage("Die Rubrik:\n\n\"" + name + "\"\n\nwird dem aktuell aufgerufenen Titel:\n\n\""
                            + d->QText->AsString(Textspalte::rTitel) + "\"\n\nzugeordnet.  OK?"))
        return;
    const QString id = d->QText->AsString(Textspalte::rID);
    Rubrik_an_Texte(*d->ZConn1, rubrik_id.toLongLong(), {id.toLongLong()});
    // Lists the texts of the current QRubrik row, not of rubrik_id. Callers should pass the id of
    // that row, or the search for the text below can miss it.
    Texte_zur_Rubrik();
    Text_finden_ID(id, Fehlmeldung::Melden);
    Datensatz_anzeigen(Anzeige::Voll);
}

void Rubrik_an_alle_zuordnen(const QString& rubrik_id)
{
    TForm_DB_Init* d = Form_DB_Init;
    // Refuses while every text is listed, so that one answer cannot give the whole collection the
    // same category.
    if (d->QText->RecordCount() == Form_DB_Init->Anzahl_Texte_gesamt()) {
        ShowMessage(Meldung_alle_angezeigt);
        return;
    }
    if (!Sicherheitsabfrage("Die aktuell angewählte Rubrik\nwird allen Titeln der aktuell angewählten Textselektion "
                            "zugeordnet.\nOK?"))
        return;
    const QString gemerkt = d->QText->AsString(Textspalte::rID);
    // The ids are taken from the list as it stood when the question was asked, before Refresh can
    // drop rows from it.
    Rubrik_an_Texte(*d->ZConn1, rubrik_id.toLongLong(), Zeilen_IDs(*d->QText));
    d->QText->Refresh();
    // A list of one category may hold none of its texts now.
    Leere_Auswahl_abfangen();
    Text_finden_ID(gemerkt, Fehlmeldung::Melden);
    Datensatz_anzeigen(Anzeige::Voll);
}

void Rubrik_loeschen(const QString& rubrik_id, const QString& name)
{
    TForm_DB_Init* d = Form_DB_Init;
    // Category 1 takes over the texts of deleted categories, so it has to remain.
    if (rubrik_id == "1") {
        ShowMessage("Defaulteintrag! Löschen nicht möglich!");
        Texte_zur_Rubrik();
        return;
    }
    if (!Sicherheitsabfrage("Soll diese Rubrik:\n\"" + name + "\"\nwirklich dauerhaft gelöscht werden?"))
        return;
    // The reference does not cascade: the texts move to category 1 first.
    Rubrik_entfernen(*d->ZConn1, rubrik_id.toLongLong());
    // Both lists are read again because the deletion changed texts as well as categories.
    // Texte_zur_Rubrik comes last, as it needs a QRubrik row that still exists.
    d->QText->Refresh();
    rubriken()->Refresh();
    Text_finden_ID(Aktuelle_Text_ID, Fehlmeldung::Melden);
    Texte_zur_Rubrik();
}

void Texte_zur_Rubrik()
{
    titel_abfragen({"SELECT * FROM tText", "Where tText.rFKRubrik= :KRubrikID ", "ORDER BY UPPER(rTitel)"}, "KRubrikID",
                   rubriken()->AsString("rId"));
}

void Texte_zur_Rubrik_in_Auswahl()
{
    TForm_DB_Init* d = Form_DB_Init;
    // The ids are copied before the new query closes QText, which is their source. Each call
    // narrows the list further: of 20 listed texts with 5 in the category, 5 remain.
    d->ZConn1->ID_Tabelle_fuellen(Auswahl_Tabelle, Zeilen_IDs(*d->QText));
    titel_abfragen({"SELECT *  FROM tText  Where rFKRubrik = :KRubrikID AND rID in ( SELECT id FROM temp."
                    + QString(Auswahl_Tabelle) + " )  ORDER BY UPPER(rTitel) "},
                   "KRubrikID", rubriken()->AsString("rId"));
}

void Texte_zu_SW_und_Rubrik(const QString& schlagwort_id, const QString& rubrik_id)
{
    Alle_Texte_laden();
    Abfrage* q = Form_DB_Init->QText;
    q->Close();
    q->SQL_Clear();
    q->SQL_Add("SELECT  *  FROM tText ");
    q->SQL_Add(SQL_Join + "tC ON " + SQL_Join_tText_tC);
    // The keyword is tested on the link row in tC, the category on the text itself; a text must
    // meet both.
    q->SQL_Add(" Where tC.rFKSchlagw = :KSchlagwID");
    q->SQL_Add(" AND tText.rFKRubrik = :KRubrikID");
    q->SQL_Add(" ORDER BY UPPER(rTitel) ");
    q->ParamByName("KSchlagwID", schlagwort_id);
    q->ParamByName("KRubrikID", rubrik_id);
    q->Open();
    Leere_Auswahl_abfangen();
    Datensatz_anzeigen(Anzeige::Teilweise);
}
