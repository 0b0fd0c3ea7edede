// The most permissive umask (000) for the running process, standing in for a
// user who lets everyone write what he makes; the one before comes back at
// the end.
#pragma once

#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <sys/stat.h>

class Offene_Umask {
public:
    Offene_Umask() : vorher(umask(0)) {}
    ~Offene_Umask() { umask(vorher); }
    Offene_Umask(const Offene_Umask&) = delete;
    Offene_Umask& operator=(const Offene_Umask&) = delete;

private:
    mode_t vorher;
};

// Every file and folder below ordner (and ordner itself) that others than its
// owner may write, each with its permissions in octal.
inline QStringList Fremd_beschreibbar(const QString& ordner)
{
    QStringList befund;
    const auto pruefen = [&befund](const QString& pfad) {
        struct stat st {};
        if (lstat(QFile::encodeName(pfad).constData(), &st) == 0 && (st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
            befund << pfad + " " + QString::number(st.st_mode & 07777, 8);
    };
    pruefen(ordner);
    QDirIterator it(ordner, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        pruefen(it.next());
    return befund;
}
