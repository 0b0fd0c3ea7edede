#include "datastore/Aufrufstatistik.h"

#include "datastore/Form_DB_Init.h"
#include "platform/Anweisung.h"
#include "platform/Datum.h"
#include "platform/Uhr.h"
#include "platform/Verbindung.h"

namespace {

bool Nebenbei_schreiben(const QString& sql, const QString& id)
{
    bool zahl = false;
    const qint64 rid = id.toLongLong(&zahl);
    Verbindung* v = Form_DB_Init->ZConn1;
    if (!zahl || !v->Connected() || !v->Datei_beschreibbar())
        return false;
    const Kurze_Wartezeit kurz(*v);
    try {
        Anweisung a(*v, sql);
        a.binden(":stempel", Datum_formatieren("yyyymmdd  tt", uhr().jetzt()));
        a.binden(":id", rid);
        a.ausfuehren();
        return true;
    } catch (const DbFehler&) {
        // A full disk, a lock or write protection: the count or stamp is lost,
        // nothing else. A text the user edits reports such a failure itself.
        return false;
    }
}

} // namespace

bool Aufruf_zaehlen(const QString& id)
{
    return Nebenbei_schreiben("UPDATE tText SET Z1 = IFNULL(Z1, 0) + 1 , X1 = :stempel WHERE rID = :id", id);
}

bool Aufrufstempel_schreiben(const QString& id)
{
    return Nebenbei_schreiben("UPDATE tText SET X1 = :stempel WHERE rID = :id", id);
}
