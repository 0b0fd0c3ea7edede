/*
 * Defines shared globals: two integers start at 1 and 0, the strings empty.
 */
#include "texts/Text_Zustand.h"

int Wortsuche_Position = 1;
int Recall_Zustand = 0;
QString Gewaehltes_Wort;
QString Undo_Titel;
QString Undo_Text;
QString Undo_Hinweis;
