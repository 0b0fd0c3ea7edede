#include "texts/Text_speichern.h"

#include "datastore/Form_DB_Init.h"
#include "platform/Datum.h"
#include "platform/Uhr.h"

void Text_speichern(const QString& titel, const QString& text, const QString& hinweis, const QString& id,
                    const QString& link)
{
    const QString stempel = Datum_formatieren("yyyy  mm  dd  tt", uhr().jetzt());
    Alle_Texte_laden_ID();
    Abfrage q(Form_DB_Init->ZConn1, "Text_speichern");
    q.setSQL(" UPDATE tText SET  rTitel= :aTitel , rText= :aTxt , rHinweis= :aHinweis , rDatumgeaendert= :aDatneu ,"
             "  MC= :a_Link      WHERE tText.rID= :aaID ");
    q.ParamByName("aTitel", titel);
    q.ParamByName("aTxt", text);
    q.ParamByName("aHinweis", hinweis);
    q.ParamByName("aDatneu", stempel);
    q.ParamByName("aaID", id);
    q.ParamByName("a_Link", link);
    q.ExecSQL();
}

void Aufrufstempel_schreiben(const QString& id)
{
    // id is the program's own decimal rID, never user text.
    bool zahl = false;
    id.toLongLong(&zahl);
    if (!zahl)
        return;
    Form_DB_Init->ZConn1->ExecuteDirect("UPDATE tText SET X1 = \"" + Datum_formatieren("yyyymmdd  tt", uhr().jetzt())
                                        + "\" WHERE rID = " + id);
}
