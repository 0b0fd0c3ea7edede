#include "texts/logik/Textexport_Datei.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <stdexcept>
#include <unistd.h>

namespace {

[[noreturn]] void nicht_geschrieben(const QString& pfad, int fehler)
{
    throw std::runtime_error(QStringLiteral("Die Datei konnte nicht geschrieben werden:\n%1\n%2")
                                 .arg(pfad, QString::fromLocal8Bit(std::strerror(fehler)))
                                 .toStdString());
}

// A new file of its own beside pfad (hidden, with a random end), opened for
// writing with the usual rights; answers its descriptor.
int temporaer_anlegen(const QString& pfad, QByteArray& name)
{
    const QFileInfo ziel(pfad);
    for (;;) {
        name = QFile::encodeName(ziel.path() + "/." + ziel.fileName() + "."
                                 + QString::number(QRandomGenerator::global()->generate(), 36));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
}

bool alles_schreiben(int fd, const QByteArray& inhalt)
{
    const char* p = inhalt.constData();
    qsizetype rest = inhalt.size();
    while (rest > 0) {
        const ssize_t n = ::write(fd, p, size_t(rest));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        p += n;
        rest -= n;
    }
    return true;
}

// The temporary file renamed to pfad, or, when a file holds that name, to
// mit_id (replacing a file of that name); answers the name or an empty one
// (errno tells why).
QString umbenennen(const QByteArray& temp, const QString& pfad, const std::function<QString()>& mit_id)
{
    if (::renameat2(AT_FDCWD, temp.constData(), AT_FDCWD, QFile::encodeName(pfad).constData(), RENAME_NOREPLACE) == 0)
        return pfad;
    QString ziel;
    if (errno == EEXIST)
        ziel = mit_id();
    else if (errno == EINVAL || errno == ENOSYS) // a file system without it
        ziel = QFileInfo::exists(pfad) ? mit_id() : pfad;
    else
        return QString();
    return std::rename(temp.constData(), QFile::encodeName(ziel).constData()) == 0 ? ziel : QString();
}

QString schreiben(const QString& ordner, const QString& stempel, const Exporttext& text, const QString& text_id,
                  bool sync)
{
    const QString name = Exportdateiname(ordner, stempel, text.titel);
    const QByteArray inhalt = Textexport_Format(text).toUtf8();
    QByteArray temp;
    const int fd = temporaer_anlegen(name, temp);
    if (fd < 0)
        nicht_geschrieben(name, errno);
    bool gut = alles_schreiben(fd, inhalt) && (!sync || ::fdatasync(fd) == 0);
    int fehler = errno;
    if (::close(fd) != 0 && gut) {
        gut = false;
        fehler = errno;
    }
    QString pfad;
    if (gut) {
        pfad = umbenennen(temp, name, [&] { return Exportdateiname(ordner, stempel, text.titel, "_" + text_id); });
        gut = !pfad.isEmpty();
        fehler = errno;
    }
    if (!gut) {
        ::unlink(temp.constData());
        nicht_geschrieben(name, fehler);
    }
    if (sync) {
        const int ordner_fd =
            ::open(QFile::encodeName(QFileInfo(pfad).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool eingetragen = ordner_fd >= 0 && ::fsync(ordner_fd) == 0;
        fehler = errno;
        if (ordner_fd >= 0)
            ::close(ordner_fd);
        if (!eingetragen)
            nicht_geschrieben(pfad, fehler);
    }
    return pfad;
}

} // namespace

QString Exportdatei_schreiben(const QString& ordner, const QString& stempel, const Exporttext& text,
                              const QString& text_id)
{
    return schreiben(ordner, stempel, text, text_id, false);
}

QString Exportdatei_sicher_schreiben(const QString& ordner, const QString& stempel, const Exporttext& text,
                                     const QString& text_id)
{
    return schreiben(ordner, stempel, text, text_id, true);
}
