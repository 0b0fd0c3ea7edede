#include "texts/Schlagworte.h"

#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "lists/FGrd.h"
#include "texts/Textfenster_Nachbarn.h"

#include <QPlainTextEdit>

void Schlagworte_des_Textes(const QString& text_id)
{
    Abfrage* q = Form_DB_Init->QSchlagok;
    q->Close();
    q->SQL_Clear();
    q->SQL_Add("SELECT * FROM tSchlagw");
    q->SQL_Add(SQL_Join + "tC    ON tC.rFKSchlagw=tSchlagw.rID ");
    q->SQL_Add(" where tC.rFKText= :KTextID ");
    q->SQL_Add(" ORDER BY UPPER(rSchlagw) ");
    q->ParamByName("KTextID", text_id);
    q->Open();
}

void Schlagwort_loesen(const QString& text_id, const QString& schlagwort_id)
{
    Abfrage q(Form_DB_Init->ZConn1, "Schlagwort_loesen");
    q.setSQL("DELETE FROM `tC` WHERE  tC.rFKSchlagw= :FKSl  AND tC.rFKText= :FKtx  ");
    q.ParamByName("FKSl", schlagwort_id);
    q.ParamByName("FKtx", text_id);
    q.ExecSQL();
    Schlagworte_des_Textes(Aktuelle_Text_ID);
    Default_SW_sichern();
}

void Default_SW_sichern()
{
    if (Form_DB_Init->QSchlagok->RecordCount() == 0)
        Default_SW_zuordnen(Aktuelle_Text_ID);
}

void Default_SW_zuordnen(const QString& text_id)
{
    Abfrage q(Form_DB_Init->ZConn1, "Default_SW_zuordnen");
    q.SQL_Add("INSERT INTO tC (\"rFKText\",\"rFKSchlagw\")");
    q.SQL_Add(" VALUES ( :Ti , :Sw)");
    q.ParamByName("Ti", text_id);
    q.ParamByName("Sw", "1");
    q.ExecSQL();
}

void SW_fehlt_anzeigen()
{
    Komponente_zeigen(FGrd->Mm_SW_fehlt, Form_DB_Init->QSchlagok->AsString("rID") == "1");
}
