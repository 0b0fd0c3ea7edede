/*
 * Writes a byte array to a file handle with as many write() calls as it takes, and turns the error
 * number of a failure into a German sentence. The number returned by the first function is meant
 * as input for the second.
 */
#include "platform/Dateifehler.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

// Empty input returns 0 without a system call. On an error the part already written stays in the
// file.
int Alles_schreiben(int handle, const QByteArray& bytes)
{
    qsizetype geschrieben = 0;
    while (geschrieben < bytes.size()) {
        // One call may take only a part: if 60 of 100 bytes are accepted, the next call offers 40
        // from offset 60.
        const ssize_t n = ::write(handle, bytes.constData() + geschrieben, size_t(bytes.size() - geschrieben));
        // A result of 0 counts as a full disk, else the loop could spin without progress. EINTR
        // means a signal interrupted the call, so it is repeated.
        if (n > 0)
            geschrieben += n;
        else if (n == 0)
            return ENOSPC;
        else if (errno != EINTR)
            return errno;
    }
    return 0;
}

QString Dateifehler_Grund(int fehlernummer)
{
    switch (fehlernummer) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // beyond the size the file may reach there
        return QStringLiteral("Der Datenträger ist voll.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Es fehlt die Berechtigung, dort zu schreiben.");
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case EIO:
        return QStringLiteral("Beim Schreiben auf den Datenträger ist ein Fehler aufgetreten.");
    case ENOTDIR:
        return QStringLiteral("Ein Teil des Pfads ist kein Ordner, sondern eine Datei.");
    case ENOENT:
        return QStringLiteral("Der Ordner existiert nicht.");
    case EISDIR:
        return QStringLiteral("Unter diesem Namen gibt es bereits einen Ordner.");
    case ENAMETOOLONG:
        return QStringLiteral("Der Name ist zu lang.");
    case ELOOP:
        return QStringLiteral("Der Pfad führt über zu viele Verknüpfungen (eine Schleife?).");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Es sind zu viele Dateien zugleich geöffnet.");
    case ENOMEM:
        return QStringLiteral("Der Arbeitsspeicher reicht nicht aus.");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("Die Datei wird gerade von einem anderen Programm benutzt.");
    default:
        // strerror() answers in the encoding of the locale, hence fromLocal8Bit().
        return QStringLiteral("Das System meldet: ") + QString::fromLocal8Bit(std::strerror(fehlernummer));
    }
}
