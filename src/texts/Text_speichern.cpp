#include "texts/Text_speichern.h"

#include "datastore/Form_DB_Init.h"
#include "platform/Datum.h"
#include "platform/Uhr.h"
#include "texts/Feldinhalt.h"

#include <optional>

namespace {

struct Gespeichert {
    QString titel, text, hinweis, link;
};

std::optional<Gespeichert> gespeichert(const QString& id)
{
    Abfrage q(Form_DB_Init->ZConn1, "Gespeicherter_Text");
    q.setSQL("SELECT rTitel, rText, rHinweis, MC FROM tText WHERE rID = :aID");
    q.ParamByName("aID", id);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return Gespeichert{q.AsString("rTitel"), q.AsString("rText"), q.AsString("rHinweis"), q.AsString("MC")};
}

// The stored form wins where the memo shows the same text.
QString Memowert(const QString& neu, const QString& alt) { return Gleicher_Memotext(neu, alt) ? alt : neu; }

} // namespace

bool Text_speichern(const QString& titel, const QString& text, const QString& hinweis, const QString& id,
                    const QString& link)
{
    const QString stempel = Datum_formatieren("yyyy  mm  dd  tt", uhr().jetzt());
    Alle_Texte_laden_ID();
    const std::optional<Gespeichert> alt = gespeichert(id);
    if (!alt)
        return false;
    const QString neu_text = Memowert(text, alt->text);
    const QString neu_hinweis = Memowert(hinweis, alt->hinweis);
    if (titel == alt->titel && neu_text == alt->text && neu_hinweis == alt->hinweis && link == alt->link)
        return true;

    Abfrage q(Form_DB_Init->ZConn1, "Text_speichern");
    q.setSQL(" UPDATE tText SET  rTitel= :aTitel , rText= :aTxt , rHinweis= :aHinweis , rDatumgeaendert= :aDatneu ,"
             "  MC= :a_Link      WHERE tText.rID= :aaID ");
    q.ParamByName("aTitel", titel);
    q.ParamByName("aTxt", neu_text);
    q.ParamByName("aHinweis", neu_hinweis);
    q.ParamByName("aDatneu", stempel);
    q.ParamByName("aaID", id);
    q.ParamByName("a_Link", link);
    q.ExecSQL();
    return true;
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
