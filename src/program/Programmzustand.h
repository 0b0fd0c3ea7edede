// The shared state of the whole program at once.
#pragma once

// Gives the state of Globale_Routinen, the data holder's counts (when it
// exists), the values of the start and the settings (Einstellungswerte), of the list window (TFGrd's, when it
// exists) and of the text window's editing state (when it exists) its start
// values, as a new run of the program has them; the windows' fields and the
// open database are left as they are. The crypto state is reset by its owners:
// the key-file identifier and what the crypto window holds.
void Programmzustand_zuruecksetzen();
