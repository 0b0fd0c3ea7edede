#include "datastore/Schreibprobe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

Schreibhindernis Hindernis(int e)
{
    switch (e) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // a limit on file sizes: no file can grow, as on a full disk
        return Schreibhindernis::Voll;
    case EACCES:
    case EPERM:
    case EROFS:
        return Schreibhindernis::Keine_Berechtigung;
    default:
        return Schreibhindernis::Anderes;
    }
}

} // namespace

Schreibhindernis Schreibprobe(const QString& ordner)
{
    const QByteArray name = QFile::encodeName(
        QDir(ordner).filePath(QStringLiteral(".zettora_schreibprobe_%1").arg(QCoreApplication::applicationPid())));
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return Hindernis(errno);
    // As much as a lock file holds.
    const QByteArray probe(256, 'x');
    ssize_t n;
    do
        n = ::write(fd, probe.constData(), size_t(probe.size()));
    while (n < 0 && errno == EINTR);
    const int e = n < 0 ? errno : n < probe.size() ? ENOSPC : 0;
    const int beim_schliessen = ::close(fd) != 0 ? errno : 0;
    ::unlink(name.constData());
    if (e != 0)
        return Hindernis(e);
    return beim_schliessen != 0 ? Hindernis(beim_schliessen) : Schreibhindernis::Keines;
}
