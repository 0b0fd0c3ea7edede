/*
 * Defines the shared variables; their start values stand here and again in the reset, and both
 * must agree.
 */
#include "texts/logik/Text_Zustand.h"

int Wortsuche_Position = 1;
int Recall_Zustand = 0;
QString Gewaehltes_Wort;
QString Undo_Titel;
QString Undo_Text;
QString Undo_Hinweis;

void Text_Zustand_zuruecksetzen()
{
    Wortsuche_Position = 1;
    Recall_Zustand = 0;
    for (QString* s : {&Gewaehltes_Wort, &Undo_Titel, &Undo_Text, &Undo_Hinweis})
        s->clear();
}
