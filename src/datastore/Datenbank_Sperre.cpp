#include "datastore/Datenbank_Sperre.h"

#include "datastore/Schreibprobe.h"

#include <QFileInfo>
#include <QLockFile>
#include <map>
#include <memory>

namespace {

// At most two: the current database's and, during an open, the next one's.
std::map<QString, std::unique_ptr<QLockFile>>& Sperren()
{
    static std::map<QString, std::unique_ptr<QLockFile>> sperren;
    return sperren;
}

QString Schluessel(const QString& pfad)
{
    const QFileInfo info(pfad);
    const QString echt = info.canonicalFilePath();
    return echt.isEmpty() ? info.absoluteFilePath() : echt;
}

// Why the lock file cannot be made: the folder tells.
QString Sperrdatei_Fehler(const QString& pfad)
{
    const QString anfang = "Die Sperrdatei\n   " + Sperrdatei(pfad) + "\nkann nicht angelegt werden";
    switch (Schreibprobe(QFileInfo(Sperrdatei(pfad)).absolutePath())) {
    case Schreibhindernis::Voll:
        return anfang + ": Der Datenträger ist voll.";
    case Schreibhindernis::Keine_Berechtigung:
        return anfang + "; \"Zettora\" muss im Ordner der Datenbank schreiben können.";
    case Schreibhindernis::Anderes:
        return anfang + ": Beim Schreiben auf den Datenträger ist ein Fehler aufgetreten.";
    case Schreibhindernis::Keines:
        break;
    }
    return anfang + ".";
}

} // namespace

QString Sperrdatei(const QString& pfad) { return Schluessel(pfad) + ".lock"; }

bool Datenbank_sperren(const QString& pfad)
{
    const QString schluessel = Schluessel(pfad);
    if (Sperren().count(schluessel))
        return false;
    auto sperre = std::make_unique<QLockFile>(Sperrdatei(pfad));
    // Never stale by age: the program holds its database for hours. A lock
    // whose program no longer runs is still taken over.
    sperre->setStaleLockTime(0);
    if (sperre->tryLock(0)) {
        Sperren()[schluessel] = std::move(sperre);
        return true;
    }
    if (sperre->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString rechner, programm;
        QString wer;
        if (sperre->getLockInfo(&pid, &rechner, &programm))
            wer = QStringLiteral(" (auf dem Rechner \"%1\", Prozessnummer %2)").arg(rechner).arg(pid);
        throw Datenbank_belegt("Die Datenbank wird gerade von einem anderen \"Zettora\"" + wer
                               + " benutzt.\nEs kann immer nur ein Programm mit einer Datenbank arbeiten.\n\nFalls "
                                 "dort kein \"Zettora\" mehr läuft, löschen Sie bitte die Sperrdatei:\n   "
                               + Sperrdatei(pfad));
    }
    throw Datenbank_abgelehnt(Sperrdatei_Fehler(pfad));
}

void Datenbank_entsperren(const QString& pfad) { Sperren().erase(Schluessel(pfad)); }

void Nur_Sperre_behalten(const QString& pfad)
{
    const QString schluessel = Schluessel(pfad);
    auto& sperren = Sperren();
    for (auto it = sperren.begin(); it != sperren.end();)
        it = it->first == schluessel ? std::next(it) : sperren.erase(it);
}

void Alle_Sperren_freigeben() { Sperren().clear(); }
