#include "datastore/Datenbank_Sperre.h"

#include "datastore/Schreibprobe.h"
#include "platform/Dateifehler.h"
#include "platform/Schreibrechte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <cerrno>
#include <fcntl.h>
#include <list>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString Schluessel(const QString& pfad)
{
    const QFileInfo info(pfad);
    const QString echt = info.canonicalFilePath();
    return echt.isEmpty() ? info.absoluteFilePath() : echt;
}

// The file itself, whatever name leads to it (hard links share it); empty
// when it cannot be found.
QString Kennung(const QString& pfad)
{
    struct stat st {};
    if (stat(QFile::encodeName(pfad).constData(), &st) != 0)
        return QString();
    return QString::number(st.st_dev) + ":" + QString::number(st.st_ino);
}

const QString Belegt_Anfang = QStringLiteral("Die Datenbank wird gerade von einem anderen \"Zettora\"");
const QString Nur_ein_Programm = QStringLiteral("\nEs kann immer nur ein Programm mit einer Datenbank arbeiten.");

// Who holds the lock file: " (auf dem Rechner "...", Prozessnummer ...)",
// empty when the file does not tell.
QString Halter(const QLockFile& sperre)
{
    qint64 pid = 0;
    QString rechner, programm;
    if (!sperre.getLockInfo(&pid, &rechner, &programm))
        return QString();
    return QStringLiteral(" (auf dem Rechner \"%1\", Prozessnummer %2)").arg(rechner).arg(pid);
}

// The file is held under another of its names. The program that holds it
// is named when its lock file lies in the same folder.
QString Anderer_Name_belegt(const QString& pfad)
{
    const QString kennung = Kennung(pfad);
    const QDir ordner = QFileInfo(Schluessel(pfad)).dir();
    for (const QString& name : ordner.entryList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden)) {
        const QString sperrdatei = ordner.filePath(name);
        const QString datei = sperrdatei.chopped(5);
        if (kennung.isEmpty() || Kennung(datei) != kennung || sperrdatei == Sperrdatei(pfad))
            continue;
        const QString wer = Halter(QLockFile(sperrdatei));
        if (!wer.isEmpty())
            return Belegt_Anfang + wer + " unter einem anderen Namen derselben Datei benutzt:\n   " + datei
                   + Nur_ein_Programm;
    }
    return Belegt_Anfang + " benutzt (womöglich unter einem anderen Namen derselben Datei)." + Nur_ein_Programm;
}

// A byte of the database file beyond those SQLite locks, write-locked while
// the program holds the database: the kernel ties the lock to the file, not
// to its name, and ends it with the program.
constexpr off_t Sperrbyte = 0x40000000 + 0x400;

// The open file with its lock, or -1: no lock can be taken there (no write
// access, or a file system without such locks), and the lock file alone
// stands. Throws Datenbank_belegt when another program holds the lock.
int Dateisperre(const QString& pfad)
{
    const int fd = open(QFile::encodeName(pfad).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct flock f {};
    f.l_type = F_WRLCK;
    f.l_whence = SEEK_SET;
    f.l_start = Sperrbyte;
    f.l_len = 1;
    if (fcntl(fd, F_OFD_SETLK, &f) == 0)
        return fd;
    const int fehler = errno;
    close(fd);
    if (fehler == EAGAIN || fehler == EACCES)
        throw Datenbank_belegt(Anderer_Name_belegt(pfad));
    return -1;
}

// A held database: its lock file, and the lock on the file itself.
struct Sperre {
    QString schluessel, kennung;
    std::unique_ptr<QLockFile> datei;
    int fd = -1;
    Sperre() = default;
    Sperre(const Sperre&) = delete;
    Sperre& operator=(const Sperre&) = delete;
    ~Sperre()
    {
        if (fd >= 0)
            close(fd); // when the database is let go: a close ends every lock of the process on the file
    }
    // Whether pfad leads to this database: by the file, else by the name.
    bool betrifft(const QString& pfad) const
    {
        const QString k = Kennung(pfad);
        return (!k.isEmpty() && k == kennung) || Schluessel(pfad) == schluessel;
    }
};

// At most two: the current database's and, during an open, the next one's.
std::list<Sperre>& Sperren()
{
    static std::list<Sperre> sperren;
    return sperren;
}

// Why the lock file cannot be made: the folder tells.
QString Sperrdatei_Fehler(const QString& pfad)
{
    const QString anfang = "Die Sperrdatei\n   " + Sperrdatei(pfad) + "\nkann nicht angelegt werden";
    const int fehler = Schreibprobe(QFileInfo(Sperrdatei(pfad)).absolutePath());
    if (fehler == 0)
        return anfang + ".";
    if (fehler == EACCES || fehler == EPERM)
        return anfang + "; \"Zettora\" muss im Ordner der Datenbank schreiben können.";
    return anfang + ": " + Dateifehler_Grund(fehler);
}

} // namespace

QString Sperrdatei(const QString& pfad) { return Schluessel(pfad) + ".lock"; }

bool Datenbank_sperren(const QString& pfad)
{
    for (const Sperre& s : Sperren())
        if (s.betrifft(pfad))
            return false;
    auto sperre = std::make_unique<QLockFile>(Sperrdatei(pfad));
    // Never stale by age: the program holds its database for hours. A lock
    // whose program no longer runs is still taken over.
    sperre->setStaleLockTime(0);
    if (sperre->tryLock(0)) {
        Schreibrechte_begrenzen(Sperrdatei(pfad));
        const int fd = Dateisperre(pfad); // the lock file goes again when this throws
        Sperre& s = Sperren().emplace_back();
        s.schluessel = Schluessel(pfad);
        s.kennung = Kennung(pfad);
        s.datei = std::move(sperre);
        s.fd = fd;
        return true;
    }
    if (sperre->error() == QLockFile::LockFailedError)
        throw Datenbank_belegt(Belegt_Anfang + Halter(*sperre) + " benutzt." + Nur_ein_Programm
                               + "\n\nFalls dort kein \"Zettora\" mehr läuft, löschen Sie bitte die Sperrdatei:\n   "
                               + Sperrdatei(pfad));
    throw Datenbank_abgelehnt(Sperrdatei_Fehler(pfad));
}

void Datenbank_entsperren(const QString& pfad)
{
    Sperren().remove_if([&](const Sperre& s) { return s.betrifft(pfad); });
}

void Nur_Sperre_behalten(const QString& pfad)
{
    Sperren().remove_if([&](const Sperre& s) { return !s.betrifft(pfad); });
}

void Alle_Sperren_freigeben() { Sperren().clear(); }
