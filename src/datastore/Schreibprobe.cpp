#include "datastore/Schreibprobe.h"

#include "platform/Dateifehler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

int Schreibprobe(const QString& ordner)
{
    const QByteArray name = QFile::encodeName(
        QDir(ordner).filePath(QStringLiteral(".zettora_schreibprobe_%1").arg(QCoreApplication::applicationPid())));
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    // As much as a lock file holds; a full disk may only show at the close.
    int fehler = Alles_schreiben(fd, QByteArray(256, 'x'));
    if (::close(fd) != 0 && fehler == 0)
        fehler = errno;
    ::unlink(name.constData());
    return fehler;
}
