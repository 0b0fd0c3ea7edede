/*
 * Hands the text of a failed operation to the program's dialogs seam.
 */
#include "platform/Fehlergrenze.h"

#include "platform/Dialoge.h"

void Fehler_melden(const QString& text) { dialoge().Fehler(text); }
