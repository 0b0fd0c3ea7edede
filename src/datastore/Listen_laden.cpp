/*
 * Fills the queries of Form_DB_Init with whole tables in a fixed order; Form_DB_Init must
 * therefore exist before any of these calls. All of them go through laden, which reopens the query
 * and can move it off the default entry.
 */
#include "datastore/Listen_laden.h"

#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"

namespace {

void laden(Abfrage* q, const QString& sql, bool zweite_zeile)
{
    // The query is closed and its old statement cleared first, so a repeated load starts afresh.
    q->Close();
    q->SQL_Clear();
    q->SQL_Add(sql);
    q->Open();
    // The default entry's name begins with "#" and sorts first.
    if (zweite_zeile && q->RecordCount() > 1)
        q->setRecNo(1);
}

} // namespace

void Schlagworte_laden()
{
    laden(Form_DB_Init->QSchlag, "Select * from tSchlagw ORDER BY UPPER(RSchlagw)", true);
    // Must follow laden, since it reports the keywords as loaded.
    Form_DB_Init->Alle_Schlagworte_geladen();
}

void Rubriken_laden() { laden(Form_DB_Init->QRubrik, "Select * from tRubrik ORDER BY UPPER(RRubrik)", true); }

void Schlagworte_Auswahl_laden()
{
    laden(Form_DB_Init->QSchlag_mn_Auswahl, "Select * from tSchlagw ORDER BY UPPER(RSchlagw)", false);
}

void Gelbe_Liste_laden()
{
    laden(Form_DB_Init->QESw_gelbe_Liste, "Select * from tSchlagw ORDER BY UPPER(RSchlagw)", false);
}

void Schlagwortlinks_laden() { laden(Form_DB_Init->QE, "Select * from tE ORDER BY rEId", false); }

void Textlinks_laden() { laden(Form_DB_Init->QC, "Select * from tC ORDER BY rID", false); }
