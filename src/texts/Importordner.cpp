/*
 * Walks a folder with the system calls on raw bytes and hands out files as text. Names stay bytes
 * for opening and checking, so folders without a valid text form are still searched and their
 * files counted.
 */
#include "texts/Importordner.h"

#include "platform/Ordner.h"

#include <QFile>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace {

// Invalid bytes become replacement characters in the QString, so converting back gives other
// bytes: a lone 0xFF returns as three.
bool gueltig(const QByteArray& name) { return QString::fromUtf8(name).toUtf8() == name; }

class Gang {
public:
    Gang(bool mit_unterordnern, const std::function<void(const QString&, const QString&)>& gefunden)
        : mit_unterordnern(mit_unterordnern), gefunden(gefunden)
    {
    }

    // roh: the folder as the system names it; pfad: its text form, meaningful
    // only while weg_ungueltig is false.
    void ordner(const QByteArray& roh, const QString& pfad, bool weg_ungueltig)
    {
        // The pointer closes the folder on each way out, even by an exception from gefunden. A
        // folder that cannot be opened is skipped without being counted.
        const std::unique_ptr<DIR, int (*)(DIR*)> d(opendir(roh.constData()), closedir);
        if (!d)
            return;
        while (const dirent* e = readdir(d.get())) {
            const QByteArray name(e->d_name);
            if (name == "." || name == "..")
                continue;
            const QByteArray roh_pfad = roh + '/' + name;
            struct stat st;
            // lstat describes the link itself; for links, stat then overwrites st with the target,
            // so a link to a file continues below as a regular file.
            if (lstat(roh_pfad.constData(), &st) != 0)
                continue;
            if (S_ISLNK(st.st_mode)) {
                if (stat(roh_pfad.constData(), &st) != 0) {
                    ++rest.links_ins_leere;
                    continue;
                }
                if (S_ISDIR(st.st_mode)) {
                    if (mit_unterordnern)
                        ++rest.ordnerlinks;
                    continue;
                }
            }
            // One invalid folder name marks everything beneath it: two files below such a folder
            // add 2 to ungueltige_namen, even with valid names.
            const bool ungueltig = weg_ungueltig || !gueltig(name);
            const QString text_pfad = ungueltig ? QString() : Pfad_in_Ordner(pfad, QString::fromUtf8(name));
            if (S_ISREG(st.st_mode)) {
                if (ungueltig)
                    ++rest.ungueltige_namen;
                else
                    gefunden(QString::fromUtf8(name), text_pfad);
            } else if (S_ISDIR(st.st_mode) && mit_unterordnern) {
                ordner(roh_pfad, text_pfad, ungueltig);
            }
        }
    }

    Importordner_Rest rest;

private:
    const bool mit_unterordnern;
    const std::function<void(const QString&, const QString&)>& gefunden;
};

} // namespace

Importordner_Rest Importordner_durchgehen(const QString& ordner, bool mit_unterordnern,
                                          const std::function<void(const QString& name, const QString& pfad)>& gefunden)
{
    Gang gang(mit_unterordnern, gefunden);
    gang.ordner(QFile::encodeName(ordner), ordner, false);
    return gang.rest;
}
