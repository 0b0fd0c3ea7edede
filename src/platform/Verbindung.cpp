/*
 * Wraps one sqlite3 handle: Connect opens the file and prepares the connection, statements run
 * through handle(), and Disconnect gives it up. The path, the secure_delete setting and the names
 * of the id tables outlive a disconnect and are applied again by the next Connect, while the wait
 * time falls back to the standard. SQL errors travel as DbFehler, which ExecuteGuarded turns into
 * false.
 */
#include "platform/Verbindung.h"

#include "platform/Anweisung.h"
#include "platform/Like_Unicode.h"
#include "platform/Transaktion.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <unistd.h>

namespace {

// A name as an SQL identifier.
QString bezeichner(const QString& name)
{
    // Doubling inner quotes keeps the name a single identifier: a"b becomes "a""b".
    QString n = name;
    n.replace('"', "\"\"");
    return '"' + n + '"';
}

QString id_tabelle_anlegen(const QString& name)
{
    return "CREATE TEMP TABLE IF NOT EXISTS " + bezeichner(name) + " (id INTEGER PRIMARY KEY)";
}

} // namespace

Verbindung::Verbindung(const QString& name, QObject* parent) : QObject(parent) { setObjectName(name); }

Verbindung::~Verbindung() { Disconnect(); }

void Verbindung::Connect(bool erstellen)
{
    Disconnect();
    if (!erstellen && !QFileInfo::exists(datei))
        throw DbFehler(QStringLiteral("Datenbankdatei nicht gefunden: ") + datei);
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX;
    if (erstellen)
        flags |= SQLITE_OPEN_CREATE;
    sqlite3* neu = nullptr;
    const int rc = sqlite3_open_v2(datei.toUtf8().constData(), &neu, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString text = neu ? QString::fromUtf8(sqlite3_errmsg(neu)) : QStringLiteral("sqlite");
        // A failed open usually still yields a handle, which must be closed; its error text is
        // copied first because closing frees it.
        sqlite3_close(neu);
        throw DbFehler(text + ": " + datei, rc);
    }
    // The program's SQL writes string values in double quotes.
    sqlite3_db_config(neu, SQLITE_DBCONFIG_DQS_DML, 1, nullptr);
    sqlite3_db_config(neu, SQLITE_DBCONFIG_DQS_DDL, 1, nullptr);
    wartezeit = Wartezeit_Standard;
    sqlite3_busy_timeout(neu, wartezeit);
    try {
        Like_registrieren(neu);
    } catch (...) {
        sqlite3_close(neu);
        throw;
    }
    // Only a prepared handle becomes db; a failure before this point closes neu and leaves the
    // object disconnected.
    db = neu;
    static quint64 verbindungen = 0;
    // Counting starts at 1, so 0 stands for no connection.
    nummer = ++verbindungen;
    if (secure_delete)
        ExecuteDirect(QStringLiteral("PRAGMA secure_delete = ON"));
    for (const QString& name : id_tabellen)
        ExecuteDirect(id_tabelle_anlegen(name));
    emit Verbunden();
}

void Verbindung::Disconnect()
{
    if (!db)
        return;
    // The v2 close also accepts a handle with unfinished statements; SQLite frees it once the last
    // of them is finalized.
    sqlite3_close_v2(db);
    db = nullptr;
    nummer = 0;
    emit Getrennt();
}

sqlite3* Verbindung::handle() const
{
    if (!db)
        throw DbFehler(QStringLiteral("Keine Verbindung zur Datenbank"));
    return db;
}

bool Verbindung::Datei_beschreibbar() const
{
    return db && ::access(QFile::encodeName(datei).constData(), W_OK) == 0;
}

void Verbindung::Wartezeit_setzen(int ms)
{
    wartezeit = ms;
    if (db)
        sqlite3_busy_timeout(db, ms);
}

void Verbindung::ExecuteDirect(const QString& sql) { Anweisung::alle_ausfuehren(handle(), sql.toUtf8()); }

bool Verbindung::ExecuteGuarded(const QString& sql)
{
    try {
        ExecuteDirect(sql);
        return true;
    } catch (const DbFehler&) {
        return false;
    }
}

void Verbindung::ID_Tabelle_fuellen(const QString& name, const QList<qint64>& ids)
{
    ExecuteDirect(id_tabelle_anlegen(name));
    if (!id_tabellen.contains(name))
        id_tabellen << name;
    // Emptying and refilling succeed or roll back together. The caller must not have a transaction
    // open, since SQLite refuses a nested BEGIN.
    Transaktion t(*this);
    Anweisung(*this, "DELETE FROM temp." + bezeichner(name)).ausfuehren();
    // OR IGNORE skips an id that occurs twice in the list instead of failing on the primary key.
    Anweisung einfuegen(*this, "INSERT OR IGNORE INTO temp." + bezeichner(name) + " (id) VALUES (?)");
    for (qint64 id : ids) {
        einfuegen.binden(1, id);
        einfuegen.ausfuehren();
        einfuegen.zuruecksetzen();
    }
    t.commit();
}

qint64 Verbindung::Aenderungsstand() const { return db ? sqlite3_total_changes64(db) : -1; }
