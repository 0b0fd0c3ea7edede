/*
 * Maps SQLite result codes to German sentences; the second function falls back to the engine's
 * text when the first finds none.
 */
#include "platform/Speicherfehler.h"

#include <sqlite3.h>

QString Bekannter_Fehlergrund(int code)
{
    // The low byte of an extended code is its primary code: SQLITE_IOERR_READ is 266, and 266 &
    // 0xFF gives 10, SQLITE_IOERR.
    switch (code & 0xFF) {
    case SQLITE_FULL:
        return QStringLiteral("Der Datenträger ist voll.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("Die Datenbank ist gesperrt: ein anderes Programm benutzt sie gerade.");
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("Die Datenbank ist schreibgeschützt: es fehlt die Berechtigung, in sie zu schreiben.");
    case SQLITE_CANTOPEN:
        return QStringLiteral("Eine Hilfsdatei der Datenbank kann nicht angelegt werden: es fehlt die Berechtigung, "
                              "im Ordner der Datenbank zu schreiben.");
    case SQLITE_IOERR:
        // Compares the full code, since the masked one no longer tells reading from writing; other
        // I/O errors get the writing text.
        if (code == SQLITE_IOERR_READ || code == SQLITE_IOERR_SHORT_READ)
            return QStringLiteral("Beim Lesen vom Datenträger ist ein Fehler aufgetreten.");
        return QStringLiteral("Beim Schreiben auf den Datenträger ist ein Fehler aufgetreten.");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("Die Datenbank ist beschädigt.");
    default:
        return QString();
    }
}

QString Speicherfehler_Grund(int code, const QString& fehlertext)
{
    const QString grund = Bekannter_Fehlergrund(code);
    return grund.isEmpty() ? QStringLiteral("Die Datenbank meldet: ") + fehlertext : grund;
}
