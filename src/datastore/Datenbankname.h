// Names of new databases: only ASCII letters, digits, "-" and "_", so a name
// can never leave the data folder.
#pragma once

#include <QString>

bool Datenbankname_Zeichen_erlaubt(QChar c);
// The name with every other character removed.
QString Datenbankname_filtern(const QString& name);
// Not empty and made of allowed characters only.
bool Datenbankname_gueltig(const QString& name);
