#include "texts/Text_speichern.h"

#include "datastore/Form_DB_Init.h"
#include "platform/Anweisung.h"
#include "platform/Datum.h"
#include "platform/Uhr.h"
#include "texts/logik/Feldinhalt.h"

#include <optional>

namespace {

// A stored value as the program reads it, and its stored form (the bytes, or
// NULL), which is written back when the field keeps the value: bytes that
// are no valid UTF-8 read as replacement characters and would otherwise be
// rewritten as those.
struct Wert {
    QString text;
    QVariant roh;
};

struct Gespeichert {
    Wert titel, text, hinweis, link;
};

std::optional<Gespeichert> gespeichert(const QString& id)
{
    Anweisung a(*Form_DB_Init->ZConn1, "SELECT rTitel, rText, rHinweis, MC FROM tText WHERE rID = :aID");
    a.binden(":aID", id);
    if (!a.schritt())
        return std::nullopt;
    const auto wert = [&a](int i) -> Wert {
        if (a.Spaltenart(i) == SQLITE_NULL)
            return {QString(), QVariant()};
        const char* t = a.text(i);
        const QByteArray bytes(t ? t : "", a.bytes(i));
        return {QString::fromUtf8(bytes), QVariant(bytes)};
    };
    return Gespeichert{wert(0), wert(1), wert(2), wert(3)};
}

// The value to write; nullopt keeps the stored form. A memo holds line ends
// in its own way, so the stored form wins where the memo shows the same text.
std::optional<QString> Neuer_Wert(const QString& neu, const Wert& alt, bool memo)
{
    const bool gleich = memo ? Gleicher_Memotext(neu, alt.text) : neu == alt.text;
    return gleich ? std::nullopt : std::optional<QString>(neu);
}

QVariant Zu_schreiben(const std::optional<QString>& neu, const Wert& alt) { return neu ? QVariant(*neu) : alt.roh; }

} // namespace

bool Text_speichern(const Textzeile& zeile)
{
    const QString stempel = Datum_formatieren("yyyy  mm  dd  tt", uhr().jetzt());
    Alle_Texte_laden_ID();
    const std::optional<Gespeichert> alt = gespeichert(zeile.rID);
    if (!alt)
        return false;
    const std::optional<QString> neu_titel = Neuer_Wert(zeile.rTitel, alt->titel, false);
    const std::optional<QString> neu_text = Neuer_Wert(zeile.rText, alt->text, true);
    const std::optional<QString> neu_hinweis = Neuer_Wert(zeile.rHinweis, alt->hinweis, true);
    const std::optional<QString> neu_link = Neuer_Wert(zeile.MC, alt->link, false);
    if (!neu_titel && !neu_text && !neu_hinweis && !neu_link)
        return true;

    Abfrage q(Form_DB_Init->ZConn1, "Text_speichern");
    q.setSQL(" UPDATE tText SET  rTitel= :aTitel , rText= :aTxt , rHinweis= :aHinweis , rDatumgeaendert= :aDatneu ,"
             "  MC= :a_Link      WHERE tText.rID= :aaID ");
    q.ParamByName("aTitel", Zu_schreiben(neu_titel, alt->titel));
    q.ParamByName("aTxt", Zu_schreiben(neu_text, alt->text));
    q.ParamByName("aHinweis", Zu_schreiben(neu_hinweis, alt->hinweis));
    q.ParamByName("aDatneu", stempel);
    q.ParamByName("aaID", zeile.rID);
    q.ParamByName("a_Link", Zu_schreiben(neu_link, alt->link));
    q.ExecSQL();
    return true;
}
