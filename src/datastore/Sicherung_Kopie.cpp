#include "datastore/Sicherung_Kopie.h"

#include <QFile>
#include <QSaveFile>

namespace {

// Unbuffered, so a failed write shows at write() itself: commit() of Qt 6.4
// ignores a failed final flush and would rename a fragment over the target.
constexpr QIODevice::OpenMode Schreibart = QIODevice::WriteOnly | QIODevice::Unbuffered;

} // namespace

bool Datei_sicher_kopieren(const QString& quelle, const QString& ziel)
{
    QFile ein(quelle);
    if (!ein.open(QIODevice::ReadOnly))
        return false;
    QSaveFile aus(ziel);
    if (!aus.open(Schreibart))
        return false;
    qint64 kopiert = 0;
    while (!ein.atEnd()) {
        const QByteArray block = ein.read(1 << 20);
        if (block.isEmpty() && ein.error() != QFileDevice::NoError) {
            aus.cancelWriting();
            return false;
        }
        if (aus.write(block) != block.size()) {
            aus.cancelWriting();
            return false;
        }
        kopiert += block.size();
    }
    if (ein.error() != QFileDevice::NoError || kopiert != ein.size()) {
        aus.cancelWriting();
        return false;
    }
    return aus.commit();
}

bool Zeilen_sicher_speichern(const QStringList& zeilen, const QString& ziel)
{
    QSaveFile aus(ziel);
    if (!aus.open(Schreibart))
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
