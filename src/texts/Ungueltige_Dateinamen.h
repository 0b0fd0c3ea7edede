// Files a folder listing cannot show: a name that is no valid UTF-8 has no
// form as text, so the program can neither list nor read such a file.
#pragma once

#include <QString>

// The regular files in ordner (and below it, when asked) whose name, or the
// name of a folder between ordner and them, is no valid UTF-8. Symbolic
// links are not followed.
int Dateien_mit_ungueltigem_Namen(const QString& ordner, bool mit_unterordnern);
