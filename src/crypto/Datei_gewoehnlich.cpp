/*
 * Refuses a path by its file type before it is opened; when stat fails for whatever reason the
 * path passes, so errors such as missing rights are left to the later open.
 */
#include "crypto/Datei_gewoehnlich.h"

#include "platform/Dialoge.h"

#include <QFile>

#include <sys/stat.h>

bool Gewoehnliche_Datei_pruefen(const QString& pfad)
{
    struct stat info {};
    // stat never opens the file, so it cannot block on it.
    if (::stat(QFile::encodeName(pfad).constData(), &info) != 0 || S_ISREG(info.st_mode))
        return true;
    ShowMessage(QStringLiteral("Diese Datei kann nicht verwendet werden:\n\n") + pfad
                + QStringLiteral("\n\nSie ist keine gewöhnliche Datei, sondern z.B. eine Pipe (FIFO), ein Gerät oder "
                                 "ein Ordner. Bitte wählen Sie eine gewöhnliche Datei."));
    return false;
}
