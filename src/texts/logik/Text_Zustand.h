// State of the text window shared with other windows.
#pragma once

#include <QString>

// 1-based start of the next fragment search in the body; 0 reads as 1.
extern int Wortsuche_Position;
// Recall state of the shown text: 0 none, 1 later, 2 due.
extern int Recall_Zustand;
// The word picked last in the text window.
extern QString Gewaehltes_Wort;
// Title, body and hint as they were at the last full display or undo.
extern QString Undo_Titel;
extern QString Undo_Text;
extern QString Undo_Hinweis;

// Gives every variable above its start value.
void Text_Zustand_zuruecksetzen();
