#include "datastore/Datenbank_Kopie.h"

#include "datastore/Datenbank_Fehlergrund.h"
#include "datastore/Schreibprobe.h"
#include "platform/Dateifehler.h"
#include "platform/Ordner.h"
#include "platform/Speicherfehler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QThread>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the handle when it goes away.
struct Handle {
    sqlite3* db = nullptr;
    ~Handle() { sqlite3_close_v2(db); }
    int oeffnen(const QString& pfad, int flags)
    {
        const int rc = sqlite3_open_v2(QFile::encodeName(pfad).constData(), &db, flags, nullptr);
        if (db)
            sqlite3_extended_result_codes(db, 1);
        return rc;
    }
};

// Waits for a writer of the source to finish; a copy that stays blocked fails.
constexpr int Wartezeit_ms = 5000;
constexpr int Versuche = 20;

// SQLITE_OK, or the code of the failure.
int alles_kopieren(sqlite3* quelle, sqlite3* ziel)
{
    sqlite3_backup* b = sqlite3_backup_init(ziel, "main", quelle, "main");
    if (!b)
        return sqlite3_extended_errcode(ziel);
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
    return rc == SQLITE_DONE ? ende : rc;
}

// SQLITE_OK when the check finds no fault.
int pruefen(sqlite3* db)
{
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW)
            rc = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok" ? SQLITE_OK
                                                                                               : SQLITE_CORRUPT;
    }
    sqlite3_finalize(st);
    return rc;
}

// Why the copy failed: the system's reason for the last failed write of the
// copy (where a full disk may show as a plain write error), else SQLite's.
QString Kopierfehler(sqlite3* ziel, int code)
{
    int fehlernummer = 0;
    if ((code & 0xFF) == SQLITE_IOERR)
        sqlite3_file_control(ziel, "main", SQLITE_FCNTL_LAST_ERRNO, &fehlernummer);
    return fehlernummer != 0 ? Dateifehler_Grund(fehlernummer)
                             : Speicherfehler_Grund(code, QString::fromUtf8(sqlite3_errstr(code)));
}

// Copies quelle into the open temporary file; empty, or why not.
QString in_kopie_schreiben(const QString& quelle, const QString& temp_pfad)
{
    // Read and write, never create: a journal left by a crash is rolled
    // back first, as any reader of the source would.
    Handle ein, aus;
    if (ein.oeffnen(quelle, SQLITE_OPEN_READWRITE) != SQLITE_OK)
        return Datenbank_Fehlergrund(quelle, QString::fromUtf8(sqlite3_errmsg(ein.db)));
    const int offen = aus.oeffnen(temp_pfad, SQLITE_OPEN_READWRITE);
    if (offen != SQLITE_OK)
        return Kopierfehler(aus.db, offen);
    // A failed copy is thrown away, so it needs no journal on the disk; and
    // every write then goes to the copy, whose last error tells why.
    sqlite3_exec(aus.db, "PRAGMA journal_mode = MEMORY", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(ein.db, Wartezeit_ms);
    int rc = alles_kopieren(ein.db, aus.db);
    if (rc == SQLITE_OK)
        rc = pruefen(aus.db);
    return rc == SQLITE_OK ? QString() : Kopierfehler(aus.db, rc);
}

} // namespace

const char* const Kopie_Endung = ".XXXXXX";

Kopierergebnis Datenbank_sicher_kopieren(const QString& quelle, const QString& ziel)
{
    if (!QFileInfo(quelle).isFile())
        return {"Die Datei\n   " + quelle + "\ngibt es nicht."};
    const QString ordner = QFileInfo(ziel).absolutePath();
    if (!Ordner_bereitstellen(ordner))
        return {"Der Ordner\n   " + ordner + "\nkann nicht angelegt werden."};
    QTemporaryFile temp(ziel + Kopie_Endung);
    if (!temp.open()) {
        const int fehler = Schreibprobe(ordner);
        return {fehler != 0 ? Dateifehler_Grund(fehler)
                            : "Im Ordner\n   " + ordner + "\nkann keine Kopie angelegt werden."};
    }
    // Held until the copy is renamed: a copy in the making is no leftover.
    flock(temp.handle(), LOCK_EX);
    const QString temp_pfad = temp.fileName();
    const QString fehler = in_kopie_schreiben(quelle, temp_pfad);
    if (!fehler.isEmpty())
        return {fehler};
    // The temporary file is made private; the copy takes the source's permissions.
    struct stat st {};
    if (::stat(QFile::encodeName(quelle).constData(), &st) != 0 || ::fchmod(temp.handle(), st.st_mode & 07777) != 0
        || std::rename(QFile::encodeName(temp_pfad).constData(), QFile::encodeName(ziel).constData()) != 0)
        return {Dateifehler_Grund(errno)};
    return {};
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
