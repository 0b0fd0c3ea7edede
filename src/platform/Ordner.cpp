#include "platform/Ordner.h"

#include <QDir>
#include <QFileInfo>

bool Ordner_bereitstellen(const QString& ordner) { return QFileInfo(ordner).isDir() || QDir().mkpath(ordner); }

bool Ordner_der_Datei_bereitstellen(const QString& datei)
{
    return Ordner_bereitstellen(QFileInfo(datei).absolutePath());
}

QString Pfad_in_Ordner(const QString& ordner, const QString& name)
{
    return ordner.endsWith(QLatin1Char('/')) ? ordner + name : ordner + QLatin1Char('/') + name;
}
