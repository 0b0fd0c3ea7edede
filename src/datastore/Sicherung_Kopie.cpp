#include "datastore/Sicherung_Kopie.h"

#include "platform/Ordner.h"
#include "platform/Schreibrechte.h"

#include <QSaveFile>

namespace {

// Unbuffered, so a failed write shows at write() itself: commit() of Qt 6.4
// ignores a failed final flush and would rename a fragment over the target.
constexpr QIODevice::OpenMode Schreibart = QIODevice::WriteOnly | QIODevice::Unbuffered;

} // namespace

bool Zeilen_sicher_speichern(const QStringList& zeilen, const QString& ziel)
{
    Ordner_der_Datei_bereitstellen(ziel);
    QSaveFile aus(ziel);
    if (!aus.open(Schreibart) || !Schreibrechte_begrenzen(aus.handle()))
        return false;
    QByteArray bytes;
    for (const QString& zeile : zeilen)
        bytes += (zeile + "\n").toUtf8();
    if (aus.write(bytes) != bytes.size()) {
        aus.cancelWriting();
        return false;
    }
    return aus.commit();
}
