// The shared state of the whole program at once.
#pragma once

// Gives the paths, the shown text's id, the data holder's counts (when it
// exists), the values of the start and the settings (Einstellungswerte), the
// list window's state (TFGrd's, when it exists) and the text window's editing
// state (when it exists) their start values, as a new run of the program has them; the windows' fields and the
// open database are left as they are. The crypto state is reset by its owners:
// the key-file identifier and what the crypto window holds.
void Programmzustand_zuruecksetzen();
