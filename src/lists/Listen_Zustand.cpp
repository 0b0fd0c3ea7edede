/*
 * Holds the list window's layout and colour settings as plain globals, beside the fixed handbook
 * digests. The start values stand both here and in the reset, so a changed default has to be
 * changed in both places.
 */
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
const char* const Handbuch_SHA1[3] = {"62FF8C2B92862E525FF5EC1201BA5A5C7B0643BF", "", ""};

void Listen_Zustand_zuruecksetzen()
{
    Spaltenmodus = 2;
    Spaltenbreite_Mitte = 260;
    Spaltenfarbe = 0;
    Fokusfarbe = Farbe_Liste_Fokus;
    Fokus_Schriftfarbe = Farbe_Liste_Fokus_Schrift;
    Startordner_Dateidialog.clear();
}
