/*
 * Writes an exported text so that its final name appears only once the content is complete. The
 * content goes into a temporary file in the same folder, which is then renamed to the export name,
 * or to the name with the text's id when the first is taken. Both public functions share this path
 * and differ only in whether they wait for the disk. Failures end in Datei_nicht_geschrieben with
 * the path and the system's reason.
 */
#include "texts/logik/Textexport_Datei.h"

#include "platform/Dateifehler.h"
#include "platform/Ordner.h"
#include "platform/Schreibrechte.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

Datei_nicht_geschrieben::Datei_nicht_geschrieben(const QString& pfad, const QString& grund)
    : std::runtime_error(
        QStringLiteral("Die Datei konnte nicht geschrieben werden:\n%1\n%2").arg(pfad, grund).toStdString()),
      pfad(pfad), grund(grund)
{
}

namespace {

[[noreturn]] void nicht_geschrieben(const QString& pfad, int fehlernummer)
{
    throw Datei_nicht_geschrieben(pfad, Dateifehler_Grund(fehlernummer));
}

// A new file of its own beside pfad (hidden, with a random end), opened for
// writing with the program's permissions; answers its descriptor.
int temporaer_anlegen(const QString& pfad, QByteArray& name)
{
    const QFileInfo ziel(pfad);
    for (;;) {
        // The same folder keeps the rename within one file system. The dots and the random number,
        // at most 7 digits in base 36, add up to 9 bytes to the name, which must still fit the
        // file system's limit.
        name = QFile::encodeName(ziel.path() + "/." + ziel.fileName() + "."
                                 + QString::number(QRandomGenerator::global()->generate(), 36));
        // O_EXCL refuses an existing name, so no other file is overwritten; the loop then draws a
        // new number.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            Schreibrechte_begrenzen(fd);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
}

// The temporary file renamed to pfad, or, when a file holds that name, to
// mit_id (replacing a file of that name); answers the name or an empty one
// (errno tells why).
QString umbenennen(const QByteArray& temp, const QString& pfad, const std::function<QString()>& mit_id)
{
    // The kernel checks and renames in one step, so a file created by another program in the
    // meantime is not replaced.
    if (::renameat2(AT_FDCWD, temp.constData(), AT_FDCWD, QFile::encodeName(pfad).constData(), RENAME_NOREPLACE) == 0)
        return pfad;
    QString ziel;
    // The name with the id is built only when needed. A text exported again under the same stamp
    // and title lands here and replaces its own earlier copy of that name.
    if (errno == EEXIST)
        ziel = mit_id();
    else if (errno == EINVAL || errno == ENOSYS) // a file system without it
        ziel = QFileInfo::exists(pfad) ? mit_id() : pfad;
    else
        return QString();
    return std::rename(temp.constData(), QFile::encodeName(ziel).constData()) == 0 ? ziel : QString();
}

// The folder's entries on the disk; 0 or the system's error number.
int Ordner_synchronisieren(const QString& ordner)
{
    const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A rename is lasting only when the folder itself is synchronised, not just the file.
    const int fehler = fd >= 0 && ::fsync(fd) == 0 ? 0 : errno;
    if (fd >= 0)
        ::close(fd);
    return fehler;
}

QString schreiben(const QString& ordner, const QString& stempel, const Exporttext& text, const QString& text_id,
                  bool sync)
{
    Ordner_bereitstellen(ordner);
    const QString name = Exportdateiname(ordner, stempel, text.zeile.rTitel);
    const QByteArray inhalt = Textexport_Format(text).toUtf8();
    QByteArray temp;
    const int fd = temporaer_anlegen(name, temp);
    if (fd < 0)
        nicht_geschrieben(name, errno);
    int fehler = Alles_schreiben(fd, inhalt);
    // The data must reach the disk before the rename, or a crash could leave the final name on
    // incomplete content.
    if (!fehler && sync && ::fdatasync(fd) != 0)
        fehler = errno;
    // Closing can still report a write error; an earlier error is kept, as it is the first cause.
    if (::close(fd) != 0 && !fehler)
        fehler = errno;
    QString pfad;
    if (!fehler) {
        pfad = umbenennen(temp, name, [&] { return Exportdateiname(ordner, stempel, text.zeile.rTitel, "_" + text_id); });
        if (pfad.isEmpty())
            fehler = errno;
    }
    if (fehler) {
        ::unlink(temp.constData());
        // Uses the saved number, because unlink may have changed errno.
        nicht_geschrieben(name, fehler);
    }
    // A failure here is thrown although the file already stands complete under its final name; it
    // is not removed.
    if (sync)
        if (const int nummer = Ordner_synchronisieren(QFileInfo(pfad).path()))
            nicht_geschrieben(pfad, nummer);
    return pfad;
}

} // namespace

// Leaves it to the system when the bytes reach the disk.
QString Exportdatei_schreiben(const QString& ordner, const QString& stempel, const Exporttext& text,
                              const QString& text_id)
{
    return schreiben(ordner, stempel, text, text_id, false);
}

// Returns only after the file's data and its folder entry are synchronised.
QString Exportdatei_sicher_schreiben(const QString& ordner, const QString& stempel, const Exporttext& text,
                                     const QString& text_id)
{
    return schreiben(ordner, stempel, text, text_id, true);
}
