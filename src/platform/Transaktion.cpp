#include "platform/Transaktion.h"

#include "platform/Anweisung.h"
#include "platform/Verbindung.h"

Transaktion::Transaktion(sqlite3* verbindung) : db(verbindung)
{
    Anweisung(db, QByteArrayLiteral("BEGIN")).ausfuehren();
    offen = true;
}

Transaktion::Transaktion(Verbindung& v) : Transaktion(v.handle()) {}

Transaktion::~Transaktion()
{
    // After some errors SQLite has rolled back by itself already.
    if (!offen || sqlite3_get_autocommit(db))
        return;
    try {
        Anweisung(db, QByteArrayLiteral("ROLLBACK")).ausfuehren();
    } catch (const DbFehler&) {
        // A destructor must not throw (it may run while an error unwinds);
        // a failed ROLLBACK leaves the transaction to SQLite, which undoes
        // it when the connection closes.
    }
}

void Transaktion::commit()
{
    Anweisung(db, QByteArrayLiteral("COMMIT")).ausfuehren();
    offen = false;
}

Lesetransaktion::Lesetransaktion(Verbindung& v)
{
    if (sqlite3_get_autocommit(v.handle()))
        t.emplace(v);
}

void Lesetransaktion::commit()
{
    if (t)
        t->commit();
}
