/*
 * Gives a test its own folder below the system's temporary path and writes files into it, making
 * missing subfolders on the way.
 */
#include "support/Testordner.h"

#include "datastore/Datenbank_Sperre.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

Testordner::Testordner() : dir(QDir::tempPath() + "/ztt-XXXXXX") {}

Testordner::~Testordner()
{
    // This body runs before the member dir is destroyed, so the files are still there to be
    // walked.
    QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        Datenbank_entsperren(it.next());
}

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
