// Files and folders the program makes: only their owner may write them,
// however open the umask is. They are no more open than 0644 and 0755, as
// the databases SQLite makes; a narrower umask stays.
#pragma once

#include <QString>

// Takes the write permission of group and others from the open file or
// folder; false when it cannot be changed.
bool Schreibrechte_begrenzen(int handle);

// The same for the file or folder at pfad.
bool Schreibrechte_begrenzen(const QString& pfad);
