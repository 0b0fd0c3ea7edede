// Word routines on plain text (no widgets). Positions count characters.
#pragma once

#include <QString>
#include <QStringList>

// Removes punctuation, brackets, quotes and blanks from both ends.
QString Satzzeichen_abschneiden(const QString& text);

// The word around a caret (0-based caret position, as a cursor reports it):
// the run of characters above ';' on both sides, punctuation removed at its ends.
QString Wort_an_Position(const QString& text, int position);

// One step of the fragment search: the 1-based position of the first
// case-insensitive occurrence of wort at or after ab (0 reads as 1); 0 = none.
int Fragment_finden(const QString& text, const QString& wort, int ab);
// Start of the search after a step: hit + 2, or 0 after a miss.
inline int Naechste_Suchposition(int fund) { return fund == 0 ? 0 : fund + 2; }

// Appends the words of the text to the list: a blank is added at the end and
// every separator (blank , LF CR ! ? " ( ) ; : * + = / \\) ends a word, also an
// empty one. Full stop, hyphen, apostrophe and tab belong to the word.
void Text_in_Worte_teilen(const QString& text, QStringList& liste);

// Removes later duplicates (exact comparison); first occurrences keep their order.
void Liste_entdoppeln(QStringList& liste);

// The words of a text for the text analysis: punctuation cut at both ends of
// the whole text, split, duplicates removed, each word trimmed; words shorter
// than minimum bytes (UTF-8), integers and words beginning with a digit go.
QStringList Worte_des_Textes(const QString& text, int minimum);
