// The shared state of the whole program at once.
#pragma once

// Gives the state of Globale_Routinen, of the list window (TFGrd's, when it
// exists) and Text_Zustand its start values, as a new run of the program has
// them; the windows and the open database are left as they are.
void Programmzustand_zuruecksetzen();
