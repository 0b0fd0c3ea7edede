/*
 * Shows keyword groups and turns keyword lists into title lists. Gruppe_zeigen fills the yellow
 * list; Texte_der_Gruppe then joins the chosen keyword and those rows into one id list, which
 * Texte_der_Schlagworte passes through a temporary table into the query for QText.
 * SW_der_Texte_zeigen takes the same route for QSchlag, starting from the keywords in QSchlagok.
 * The id lists are built from the rows the queries currently hold, so those must be loaded first.
 */
#include "texts/Schlagwortgruppen.h"

#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Textzeile.h"
#include "lists/FGrd.h"
#include "lists/Texte_neu_abfragen.h"
#include "lists/logik/Listenmodus.h"
#include "platform/DatenGrid.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/Schlagworte.h"

namespace {

// The keyword ids of the keyword list's own query (kept while it shows a
// text's keywords) and those of one title-list query.
const QString Schlagwortliste_Tabelle = QStringLiteral("tSchlagwortliste_ID");
const QString Schlagwort_Tabelle = QStringLiteral("tSchlagwort_ID");

// Each row adds a comma and its id, so anfang must already hold an id: "5" with rows 8 and 9 gives
// "5,8,9".
QString id_liste(const QString& anfang, const Abfrage* q)
{
    QString liste = anfang;
    for (int i = 0; i < q->RecordCount(); ++i)
        liste += "," + q->Wert(i, "rID").toString();
    return liste;
}

// Gives a list without rows a valid first entry: no keywords give "9996555321", keywords 4 and 7
// give "9996555321,4,7".
const QString Nie_eine_ID = QStringLiteral("9996555321");

} // namespace

void Gruppe_zeigen(const QString& schlagwort_id)
{
    Abfrage* q = Form_DB_Init->QESw_gelbe_Liste;
    q->Close();
    q->SQL_Clear();
    q->SQL_Add("SELECT *  FROM tSchlagw ");
    // A row of tE pairs a group keyword in rEFKSW1 with one member in rEFKSW2; the join fetches
    // the members' names.
    q->SQL_Add(SQL_Join + "tE ON tE.rEFKSW2 = tSchlagw.rID");
    q->SQL_Add("Where tE.rEFKSW1 =:Param");
    q->SQL_Add("ORDER BY UPPER(tSchlagw.rSchlagw)");
    q->ParamByName("Param", schlagwort_id);
    q->Open();
    FGrd->Gruppenliste_zeigen(q->RecordCount() > 0);
}

void Texte_der_Schlagworte(const QString& liste)
{
    TForm_DB_Init* d = Form_DB_Init;
    // The table must be filled before QText opens, because its statement reads the ids from there.
    d->ZConn1->ID_Tabelle_fuellen(Schlagwort_Tabelle, ID_Liste_lesen(liste));
    Alle_Texte_laden();
    // IN rather than a join, so a text of several of the keywords is listed once.
    Abfrage* q = d->QText;
    q->Close();
    q->setSQL("SELECT *  FROM tText  Where tText.rID in ( SELECT tC.rFKText FROM tC WHERE tC.rFKSchlagw in "
              "(SELECT id FROM temp."
              + Schlagwort_Tabelle + ") ) ORDER BY UPPER(rTitel) ");
    q->Open();
}

void Texte_der_Gruppe()
{
    TForm_DB_Init* d = Form_DB_Init;
    Texte_der_Schlagworte(Gruppe_ID_Liste());
    // The row id is read after QText was reopened, so it belongs to the group's texts and not to
    // the previous list.
    Texte_neu_abfragen(Sort_Alphabet, d->QText->AsString(Textspalte::rID).toInt(), Auswahl_ID_Liste());
    d->QESw_gelbe_Liste->First();
    Anzahlen_zeigen();
}

QString Gruppe_ID_Liste() { return id_liste(Form_DB_Init->QSchlag->AsString("rId"), Form_DB_Init->QESw_gelbe_Liste); }

QString SWok_ID_Liste() { return id_liste(Nie_eine_ID, Form_DB_Init->QSchlagok); }

QString SW_ID_Liste() { return id_liste(Nie_eine_ID, Form_DB_Init->QSchlag); }

void SW_der_Texte_zeigen(const QString& name)
{
    TForm_DB_Init* d = Form_DB_Init;
    // The ids are taken from QSchlagok before QSchlag is reopened. The table is separate from
    // Schlagwort_Tabelle, so a later title query doesn't change what QSchlag selects.
    d->ZConn1->ID_Tabelle_fuellen(Schlagwortliste_Tabelle, ID_Liste_lesen(SWok_ID_Liste()));
    Abfrage* q = d->QSchlag;
    q->Close();
    q->setSQL("SELECT *  FROM tSchlagw Where rID in ( SELECT id FROM temp." + Schlagwortliste_Tabelle
              + " ) ORDER BY UPPER(rSchlagw) ");
    q->Open();
    d->Schlagwortteil_geladen(true);
    Anzahlen_zeigen();
    Schlagwort_finden(name);
    d->QSchlagok->First();
}
