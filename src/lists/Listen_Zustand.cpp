#include "lists/Listen_Zustand.h"

#include "platform/Farben.h"

int Spaltenmodus = 2;
int Spaltenbreite_Mitte = 260;
int Spaltenfarbe = 0;
quint32 Fokusfarbe = Farbe_Liste_Fokus;
quint32 Fokus_Schriftfarbe = Farbe_Liste_Fokus_Schrift;
QString Startordner_Dateidialog;
// Filled with the digests of the handbook once one ships with the program.
const char* const Handbuch_SHA1[3] = {"", "", ""};
