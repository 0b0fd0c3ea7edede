#include "datastore/Datenbank_Pruefung.h"

#include "datastore/Datenbank_Fehlergrund.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <sqlite3.h>

namespace {

// The tables and columns that files of every version have; the columns added
// since are made by the open's upgrade.
const struct {
    const char* tabelle;
    QStringList spalten;
} Pflicht[] = {
    {"tText", {"rID", "rTitel", "rText", "rHinweis", "rFKRubrik", "rDatumerstellt", "rDatumgeaendert"}},
    {"tSchlagw", {"rID", "rSchlagw"}},
    {"tRubrik", {"rID", "rRubrik"}},
    {"tC", {"rID", "rFKText", "rFKSchlagw"}},
    {"tE", {"rEID", "rEFKSW1", "rEFKSW2"}},
};

struct Lesen {
    sqlite3* db = nullptr;
    ~Lesen() { sqlite3_close_v2(db); }
    int oeffnen(const QString& pfad, int flags)
    {
        sqlite3_close_v2(db);
        db = nullptr;
        const int rc = sqlite3_open_v2(QFile::encodeName(pfad).constData(), &db, flags, nullptr);
        if (db) {
            sqlite3_extended_result_codes(db, 1);
            sqlite3_busy_timeout(db, 5000);
        }
        return rc;
    }
    QString fehler() const { return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString(); }
};

// The column names of the table (none when it is missing); rc receives
// SQLite's result code.
QStringList Spalten(sqlite3* db, const char* tabelle, int& rc)
{
    QStringList namen;
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info(?)", -1, &st, nullptr);
    if (rc != SQLITE_OK)
        return namen;
    sqlite3_bind_text(st, 1, tabelle, -1, SQLITE_STATIC);
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        namen << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    if (rc == SQLITE_DONE)
        rc = SQLITE_OK;
    return namen;
}

[[noreturn]] void ablehnen(const QString& pfad, const QString& fehlertext)
{
    throw Datenbank_abgelehnt(Datenbank_Fehlergrund(pfad, fehlertext));
}

} // namespace

void Datenbankdatei_pruefen(const QString& pfad)
{
    if (!QFileInfo(pfad).isFile())
        ablehnen(pfad, QString());
    Lesen l;
    if (l.oeffnen(pfad, SQLITE_OPEN_READONLY) != SQLITE_OK)
        ablehnen(pfad, l.fehler());
    for (const auto& p : Pflicht) {
        int rc = SQLITE_OK;
        QStringList spalten = Spalten(l.db, p.tabelle, rc);
        if (rc == SQLITE_READONLY_ROLLBACK) {
            // A journal left by a crash: rolled back as any writer would, before reading again.
            if (l.oeffnen(pfad, SQLITE_OPEN_READWRITE) != SQLITE_OK)
                ablehnen(pfad, l.fehler());
            spalten = Spalten(l.db, p.tabelle, rc);
        }
        if (rc != SQLITE_OK)
            ablehnen(pfad, l.fehler());
        if (spalten.isEmpty())
            ablehnen(pfad, QStringLiteral("no such table: ") + p.tabelle);
        for (const QString& spalte : p.spalten)
            if (!spalten.contains(spalte, Qt::CaseInsensitive))
                ablehnen(pfad, QStringLiteral("no such column: ") + p.tabelle + "." + spalte);
    }
}
