/*
 * Lists the texts linked through tC to the keyword row on which QSchlagok stands, sorted by
 * upper-cased title. Without a connection or an open keyword query it returns early and leaves
 * QTextok as it was.
 */
#include "datastore/Texte_zum_Schlagwort_ok.h"

#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"

void Texte_zum_Schlagwort_ok()
{
    TForm_DB_Init* db = Form_DB_Init;
    if (!db || !db->ZConn1->Connected() || !db->QSchlagok->Active())
        return;
    Abfrage* q = db->QTextok;
    q->Close();
    q->SQL_Clear();
    q->SQL_Add("SELECT  *  FROM tText ");
    q->SQL_Add(SQL_Join + "tC ON " + SQL_Join_tText_tC);
    q->SQL_Add("Where tC.rFKSchlagw = :KSchlagwokID");
    q->SQL_Add("ORDER BY UPPER(rTitel) ");
    q->ParamByName("KSchlagwokID", db->QSchlagok->FieldByName("rID"));
    q->Open();
}
