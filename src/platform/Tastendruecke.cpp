/*
 * Keeps pairs of control and key in a set: a repeated press adds nothing, and the first matching
 * release removes the pair.
 */
#include "platform/Tastendruecke.h"

void Tastendruecke::Gedrueckt(const QObject* ziel, int taste) { gedrueckt.insert({ziel, taste}); }

bool Tastendruecke::Losgelassen(const QObject* ziel, int taste) { return gedrueckt.remove({ziel, taste}); }

void Tastendruecke::Vergessen(const QObject* ziel)
{
    gedrueckt.removeIf([ziel](const QPair<const QObject*, int>& d) { return d.first == ziel; });
}

void Tastendruecke::Alle_vergessen() { gedrueckt.clear(); }
