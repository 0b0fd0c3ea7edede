#include "support/Testordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

Testordner::Testordner() : dir(QDir::tempPath() + "/ztt-XXXXXX") {}

QString Testordner::pfad() const { return dir.path() + "/"; }

QString Testordner::schreiben(const QString& name, const QByteArray& inhalt) const
{
    const QString p = datei(name);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly))
        f.write(inhalt);
    return p;
}
