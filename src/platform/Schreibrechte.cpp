/*
 * Narrows the mode of a file or folder through an open descriptor; the path overload opens one and
 * passes it on.
 */
#include "platform/Schreibrechte.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool Schreibrechte_begrenzen(int handle)
{
    constexpr mode_t fremdes_schreiben = S_IWGRP | S_IWOTH;
    struct stat st {};
    if (fstat(handle, &st) != 0)
        return false;
    // 0664 becomes 0644, while 0600 needs no fchmod; the mask 07777 drops the file type bits.
    return (st.st_mode & fremdes_schreiben) == 0 || fchmod(handle, st.st_mode & 07777 & ~fremdes_schreiben) == 0;
}

bool Schreibrechte_begrenzen(const QString& pfad)
{
    const int fd = open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = Schreibrechte_begrenzen(fd);
    close(fd);
    return ok;
}
