#include "platform/Ordner.h"

#include "platform/Schreibrechte.h"

#include <QDir>
#include <QFileInfo>

bool Ordner_bereitstellen(const QString& ordner)
{
    const QString pfad = QDir::cleanPath(QFileInfo(ordner).absoluteFilePath());
    if (QFileInfo(pfad).isDir())
        return true;
    // Level by level, so each folder made here gets the program's permissions.
    const QString oben = QFileInfo(pfad).absolutePath();
    if (oben == pfad || !Ordner_bereitstellen(oben))
        return false;
    if (!QDir().mkdir(pfad))
        return QFileInfo(pfad).isDir(); // made by another writer meanwhile
    Schreibrechte_begrenzen(pfad);
    return true;
}

bool Ordner_der_Datei_bereitstellen(const QString& datei)
{
    return Ordner_bereitstellen(QFileInfo(datei).absolutePath());
}

QString Pfad_in_Ordner(const QString& ordner, const QString& name)
{
    return ordner.endsWith(QLatin1Char('/')) ? ordner + name : ordner + QLatin1Char('/') + name;
}
