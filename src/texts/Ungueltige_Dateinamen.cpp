/*
 * Counts regular files whose path below the start folder holds a name that is not valid UTF-8,
 * walking the raw bytes of the directory entries.
 */
#include "texts/Ungueltige_Dateinamen.h"

#include <QFile>
#include <dirent.h>
#include <sys/stat.h>

namespace {

// Decoding puts a replacement character in place of bad bytes, so encoding back no longer gives
// the same bytes.
bool gueltig(const QByteArray& name) { return QString::fromUtf8(name).toUtf8() == name; }

int zaehlen(const QByteArray& ordner, bool mit_unterordnern, bool weg_ungueltig)
{
    DIR* d = opendir(ordner.constData());
    if (!d)
        return 0;
    int n = 0;
    while (const dirent* e = readdir(d)) {
        const QByteArray name(e->d_name);
        if (name == "." || name == "..")
            continue;
        const QByteArray pfad = ordner + '/' + name;
        struct stat st;
        if (lstat(pfad.constData(), &st) != 0)
            continue;
        // An invalid folder name marks everything below it: a.txt in such a folder counts.
        const bool ungueltig = weg_ungueltig || !gueltig(name);
        if (S_ISREG(st.st_mode))
            n += ungueltig ? 1 : 0;
        else if (S_ISDIR(st.st_mode) && mit_unterordnern)
            n += zaehlen(pfad, true, ungueltig);
    }
    closedir(d);
    return n;
}

} // namespace

int Dateien_mit_ungueltigem_Namen(const QString& ordner, bool mit_unterordnern)
{
    return zaehlen(QFile::encodeName(ordner), mit_unterordnern, false);
}
