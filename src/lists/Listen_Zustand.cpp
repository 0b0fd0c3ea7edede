#include "lists/Listen_Zustand.h"

#include "platform/Farben.h"

int Spaltenmodus = 2;
int Spaltenbreite_Mitte = 260;
int Spaltenfarbe = 0;
quint32 Fokusfarbe = Farbe_Liste_Fokus;
quint32 Fokus_Schriftfarbe = Farbe_Liste_Fokus_Schrift;
QString Startordner_Dateidialog;
// The handbook data/handbuch/REZA_Handbuch.pdf; the other two stay free for
// later editions.
const char* const Handbuch_SHA1[3] = {"2DF1330F366586413A541DDDB9B6941FD1BC32C1", "", ""};
