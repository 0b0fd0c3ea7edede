#include "platform/Verbindung.h"

#include <QFileInfo>
#include <sqlite3.h>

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
        sqlite3_close(neu);
        throw DbFehler(text + ": " + datei);
    }
    // The program's SQL writes string values in double quotes.
    sqlite3_db_config(neu, SQLITE_DBCONFIG_DQS_DML, 1, nullptr);
    sqlite3_db_config(neu, SQLITE_DBCONFIG_DQS_DDL, 1, nullptr);
    sqlite3_busy_timeout(neu, 5000);
    db = neu;
    if (secure_delete)
        ExecuteDirect(QStringLiteral("PRAGMA secure_delete = ON"));
    emit Verbunden();
}

void Verbindung::Disconnect()
{
    if (!db)
        return;
    sqlite3_close_v2(db);
    db = nullptr;
    emit Getrennt();
}

sqlite3* Verbindung::handle() const
{
    if (!db)
        throw DbFehler(QStringLiteral("Keine Verbindung zur Datenbank"));
    return db;
}

void Verbindung::ExecuteDirect(const QString& sql)
{
    char* fehler = nullptr;
    const int rc = sqlite3_exec(handle(), sql.toUtf8().constData(), nullptr, nullptr, &fehler);
    if (rc != SQLITE_OK) {
        const QString text = QString::fromUtf8(fehler ? fehler : sqlite3_errmsg(db));
        sqlite3_free(fehler);
        throw DbFehler(text);
    }
}

bool Verbindung::ExecuteGuarded(const QString& sql)
{
    try {
        ExecuteDirect(sql);
        return true;
    } catch (const DbFehler&) {
        return false;
    }
}

qint64 Verbindung::Aenderungsstand() const { return db ? sqlite3_total_changes64(db) : -1; }
