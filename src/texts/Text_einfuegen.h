// Inserting a new text: the one INSERT of a text into tText, shared by the
// new-text mask, the file import and the text copy.
#pragma once

#include <QString>

// Inserts title, body, hint and category id as a new text dated now; the
// small columns T4, T5, X1, X2, X3, Y1..Y4 and Z1 get "0", the others stay
// NULL. Answers the new text's rID (decimal), taken from the insert itself.
// Anzahl_Texte_gesamt counts the new text afterwards.
QString Text_einfuegen(const QString& titel, const QString& text, const QString& hinweis, const QString& rubrik_id);
