#include "lists/Listen_Zustand.h"

int Spaltenmodus = 2;
int Spaltenbreite_Mitte = 260;
int Spaltenfarbe = 0;
quint32 Fokusfarbe = 0xDFFFDF;
quint32 Fokus_Schriftfarbe = 0xAB0007;
QString Startordner_Dateidialog;
QString SQL_Insert_tC;
// Filled with the digests of the handbook once one ships with the program.
const char* const Handbuch_SHA1[3] = {"", "", ""};
