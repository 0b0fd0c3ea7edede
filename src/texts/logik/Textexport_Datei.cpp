#include "texts/logik/Textexport_Datei.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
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

} // namespace

QString Exportdatei_schreiben(const QString& ordner, const QString& stempel, const Exporttext& text,
                              const QString& text_id)
{
    QString pfad = Exportdateiname(ordner, stempel, text.titel);
    if (QFileInfo::exists(pfad))
        pfad = Exportdateiname(ordner, stempel, text.titel, "_" + text_id);
    const QByteArray inhalt = Textexport_Format(text).toUtf8();
    QByteArray temp;
    const int fd = temporaer_anlegen(pfad, temp);
    if (fd < 0)
        nicht_geschrieben(pfad, errno);
    bool gut = alles_schreiben(fd, inhalt);
    int fehler = errno;
    if (::close(fd) != 0 && gut) {
        gut = false;
        fehler = errno;
    }
    if (gut && std::rename(temp.constData(), QFile::encodeName(pfad).constData()) != 0) {
        gut = false;
        fehler = errno;
    }
    if (!gut) {
        ::unlink(temp.constData());
        nicht_geschrieben(pfad, fehler);
    }
    return pfad;
}

void Exportordner_sichern(const QString& ordner)
{
    const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool gut = fd >= 0 && ::syncfs(fd) == 0;
    const int fehler = errno;
    if (fd >= 0)
        ::close(fd);
    if (!gut)
        throw std::runtime_error(
            QStringLiteral("Die Dateien im Ordner\n%1\nkonnten nicht vollständig auf die Festplatte geschrieben "
                           "werden:\n%2")
                .arg(ordner, QString::fromLocal8Bit(std::strerror(fehler)))
                .toStdString());
}
