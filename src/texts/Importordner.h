// The walk of a folder listing for import: the files below a folder, and a
// count of those it cannot list. A name that is no valid UTF-8 has no form as
// text, so the program can neither list nor read such a file; a link that
// leads nowhere has no file to list.
#pragma once

#include <QString>
#include <functional>

// What the walk could not list.
struct Importordner_Rest {
    // Files whose name, or the name of a folder between the folder and them, is no valid UTF-8.
    int ungueltige_namen = 0;
    // Symbolic links whose target is missing or cannot be reached (a loop of links, no access).
    int links_ins_leere = 0;
    // Symbolic links to folders, which are not searched; counted only with sub-folders.
    int ordnerlinks = 0;
};

// Hands every regular file in ordner (and below it, when asked) to gefunden
// with its name and path, in the order found. A symbolic link to a regular
// file is handed on like the file, under its own name and path. Links to
// folders are not followed, so no link leads the walk out of the folder or
// round in a loop.
Importordner_Rest
Importordner_durchgehen(const QString& ordner, bool mit_unterordnern,
                        const std::function<void(const QString& name, const QString& pfad)>& gefunden);
