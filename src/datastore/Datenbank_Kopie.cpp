#include "datastore/Datenbank_Kopie.h"

#include "platform/Ordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QThread>
#include <cstdio>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Closes the handle when it goes away.
struct Handle {
    sqlite3* db = nullptr;
    ~Handle() { sqlite3_close_v2(db); }
    bool oeffnen(const QString& pfad, int flags)
    {
        return sqlite3_open_v2(QFile::encodeName(pfad).constData(), &db, flags, nullptr) == SQLITE_OK;
    }
};

// Waits for a writer of the source to finish; a copy that stays blocked fails.
constexpr int Wartezeit_ms = 5000;
constexpr int Versuche = 20;

bool alles_kopieren(sqlite3* quelle, sqlite3* ziel)
{
    sqlite3_backup* b = sqlite3_backup_init(ziel, "main", quelle, "main");
    if (!b)
        return false;
    int rc = SQLITE_OK;
    // One step over all pages: the source stays read-locked from the first
    // page to the last, so no commit of another program falls in between.
    for (int versuch = 0; versuch < Versuche; ++versuch) {
        rc = sqlite3_backup_step(b, -1);
        if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED)
            break;
        QThread::msleep(50);
    }
    const int ende = sqlite3_backup_finish(b);
    return rc == SQLITE_DONE && ende == SQLITE_OK;
}

bool fehlerfrei(sqlite3* db)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK)
        return false;
    const bool ok =
        sqlite3_step(st) == SQLITE_ROW && QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
    sqlite3_finalize(st);
    return ok;
}

} // namespace

const char* const Kopie_Endung = ".XXXXXX";

bool Datenbank_sicher_kopieren(const QString& quelle, const QString& ziel)
{
    if (!QFileInfo(quelle).isFile())
        return false;
    Ordner_der_Datei_bereitstellen(ziel);
    QTemporaryFile temp(ziel + Kopie_Endung);
    if (!temp.open())
        return false;
    // Held until the copy is renamed: a copy in the making is no leftover.
    flock(temp.handle(), LOCK_EX);
    const QString temp_pfad = temp.fileName();
    bool gut = false;
    {
        // Read and write, never create: a journal left by a crash is rolled
        // back first, as any reader of the source would.
        Handle ein, aus;
        gut = ein.oeffnen(quelle, SQLITE_OPEN_READWRITE) && aus.oeffnen(temp_pfad, SQLITE_OPEN_READWRITE);
        if (gut) {
            sqlite3_busy_timeout(ein.db, Wartezeit_ms);
            gut = alles_kopieren(ein.db, aus.db) && fehlerfrei(aus.db);
        }
    }
    QFile::remove(temp_pfad + "-journal");
    // The temporary file is made private; the copy takes the source's permissions.
    if (!gut || !QFile::setPermissions(temp_pfad, QFile::permissions(quelle)))
        return false;
    return std::rename(QFile::encodeName(temp_pfad).constData(), QFile::encodeName(ziel).constData()) == 0;
}

void Kopiereste_entfernen(const QString& ordner, const std::function<bool(const QString&)>& ziel_passt)
{
    static const QRegularExpression rest(QStringLiteral("^(.+)\\.[A-Za-z0-9]{6}(-journal)?$"));
    const QDir dir(ordner);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch m = rest.match(name);
        if (!m.hasMatch() || !ziel_passt(m.captured(1)))
            continue;
        const QString pfad = dir.filePath(name);
        if (m.capturedLength(2) > 0) {
            // A journal without its copy belongs to no copy in the making.
            if (!QFileInfo::exists(pfad.chopped(8)))
                QFile::remove(pfad);
            continue;
        }
        const int fd = open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            QFile::remove(pfad + "-journal");
            QFile::remove(pfad);
        }
        close(fd);
    }
}
