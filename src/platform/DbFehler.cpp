/*
 * Builds a DbFehler from the connection's own message, or without a connection from SQLite's
 * general text for the code.
 */
#include "platform/DbFehler.h"

#include <sqlite3.h>

DbFehler SQLite_Fehler(sqlite3* db, int rc)
{
    const char* meldung = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return DbFehler(QStringLiteral("SQLite-Fehler %1: %2").arg(rc).arg(QString::fromUtf8(meldung)), rc);
}
