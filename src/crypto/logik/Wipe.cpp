/*
 * Supplies the filler text, the file writer and the clean-up for a free-space wipe. Wipe_Saat
 * makes the filler from armoured output, the current writer puts data into files and tells a full
 * disk from other errors, and Wipe_Ordner_entfernen deletes the files by name. The writer sits
 * behind a process-wide pointer that can be exchanged.
 */
#include "crypto/logik/Wipe.h"

#include "crypto/logik/Zeilen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

QString Wipe_Saat(const QString& armour)
{
    QStringList zeilen = Zeilen_teilen(armour);
    for (int i = 0; i < 4 && i < zeilen.size(); ++i)
        zeilen[i].clear();
    // The lower bound keeps the index from going negative with fewer than three lines. Of 20
    // lines, 4 to 16 keep their text; with seven or fewer, none does.
    for (qsizetype i = qMax<qsizetype>(0, zeilen.size() - 3); i < zeilen.size(); ++i)
        zeilen[i].clear();
    QString text = Zeilen_verbinden(zeilen);
    // Each pass doubles the text: 2, 4, 8, 16, 32 copies.
    for (int i = 0; i < 5; ++i)
        text += text;
    return text;
}

namespace {

class Datei_Schreiber final : public Wipe_Schreiber {
public:
    Wipe_Schreibergebnis schreiben(const QString& pfad, const QByteArray& daten) override
    {
        const QByteArray name = QFile::encodeName(pfad);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return fehler(errno);
        qsizetype geschrieben = 0;
        while (geschrieben < daten.size()) {
            // write may take only part of the data, so the next pass goes on behind what was
            // written.
            const ssize_t n = ::write(fd, daten.constData() + geschrieben, size_t(daten.size() - geschrieben));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                // A write of 0 bytes sets no errno and is treated as a full disk. The value is
                // saved first because close may change errno.
                const int e = n < 0 ? errno : ENOSPC;
                ::close(fd);
                return fehler(e);
            }
            geschrieben += n;
        }
        // A full disk may only show when the data reaches it.
        if (::close(fd) != 0)
            return fehler(errno);
        return {};
    }

private:
    static Wipe_Schreibergebnis fehler(int e)
    {
        // An exhausted quota ends the room for this user just as a full disk does.
        const bool voll = e == ENOSPC || e == EDQUOT;
        return {voll ? Wipe_Schreibergebnis::Voll : Wipe_Schreibergebnis::Fehler,
                QString::fromLocal8Bit(std::strerror(e))};
    }
};

Wipe_Schreiber& echter()
{
    static Datei_Schreiber echt;
    return echt;
}

// Returns the pointer by reference so that the setter can replace it; it is never null, as nullptr
// is turned into the real writer.
Wipe_Schreiber*& aktueller()
{
    static Wipe_Schreiber* s = &echter();
    return s;
}

} // namespace

Wipe_Schreiber& wipe_schreiber() { return *aktueller(); }

void Wipe_Schreiber_setzen(Wipe_Schreiber* neu) { aktueller() = neu ? neu : &echter(); }

// Files that are already missing are passed over, and a folder that no longer exists counts as
// success.
bool Wipe_Ordner_entfernen(const QString& ordner, int anzahl)
{
    QDir d(ordner);
    d.remove(Wipe_Saatdatei);
    for (int i = 1; i <= anzahl; ++i)
        d.remove(Wipe_Saatdatei + QLatin1Char('_') + QString::number(i));
    // rmdir removes an empty folder only.
    return QDir().rmdir(d.absolutePath()) || !QFileInfo::exists(d.absolutePath());
}
