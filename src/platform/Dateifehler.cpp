#include "platform/Dateifehler.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

int Alles_schreiben(int handle, const QByteArray& bytes)
{
    qsizetype geschrieben = 0;
    while (geschrieben < bytes.size()) {
        const ssize_t n = ::write(handle, bytes.constData() + geschrieben, size_t(bytes.size() - geschrieben));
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
    default:
        return QStringLiteral("Das System meldet: ") + QString::fromLocal8Bit(std::strerror(fehlernummer));
    }
}
