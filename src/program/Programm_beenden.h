// The orderly program end.
#pragma once

#include "datastore/Sicherung_Dateinamen.h"

// Stores what is only in memory, runs the end-of-program backup and ends the
// application; stays open when the user asks to (open worksheet, decrypted
// text, texts marked "#!!#") or a step fails, with both main windows back in
// their places.
void Programm_beenden();

// The final message about the backup result r.
void Abschied_Meldung(Sicherungsergebnis r);
