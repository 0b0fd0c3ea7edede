#include "texts/Rubriken.h"

#include "datastore/Form_DB_Init.h"
#include "platform/Dialoge.h"
#include "texts/Zentrieren.h"

void Rubrik_des_Textes_laden()
{
    Abfrage* q = Form_DB_Init->QRubrik;
    q->Close();
    q->SQL_Clear();
    q->SQL_Add("SELECT * FROM tRubrik");
    q->SQL_Add("where tRubrik.rID =  :Rubr  ");
    q->ParamByName("Rubr", Form_DB_Init->QText->AsString("rFKRubrik"));
    q->Open();
}

void Rubrik_finden(const QString& name)
{
    Abfrage* q = Form_DB_Init->QRubrik;
    if (q->RecordCount() == 0 || name.isEmpty())
        return;
    if (q->Locate("rRubrik", name)) {
        q->DisableControls();
        Zeile_zentrieren(q);
        q->EnableControls();
        return;
    }
    ShowMessage("Rubrik nicht gefunden: \"" + name + "\" \nWahrscheinlich haben Sie diese Rubrik zwischenzeitlich gelöscht.");
    q->First();
}
