// State of the list window's layout and colours, shared with the settings file.
#pragma once

#include <QString>

// Column mode 1..4 (0 counts as 2); settings line 27.
extern int Spaltenmodus;
// Divisor of the column mode (290, 260, 230, 200; 40 less without categories).
extern int Spaltenbreite_Mitte;
// Column colour choice 0 or 1; settings line 29.
extern int Spaltenfarbe;
// Background and font colour of the focused list ($BBGGRR).
extern quint32 Fokusfarbe;
extern quint32 Fokus_Schriftfarbe;
// Folder the list window's open dialog starts in.
extern QString Startordner_Dateidialog;
// Gives every variable above its start value.
void Listen_Zustand_zuruecksetzen();

// SHA-1 digests of the shipped handbook files (upper-case hexadecimal).
extern const char* const Handbuch_SHA1[3];
