// The statements of the associative search (no widgets): marking the texts
// that hold a word in the search marks, combining the marks and the AND
// chain. Every word reaches SQL as a bound parameter.
#pragma once

#include <QString>
#include <QStringList>

class Verbindung;

// The combinations of the two word lists.
enum Assoz_Verknuepfung : int {
    Assoz_aktive_Liste = 0,
    Assoz_ODER = 1,
    Assoz_UND = 2,
    Assoz_NICHT = 3,
};

// Sets all four search marks of every text to 0.
void Assoz_Marken_zuruecksetzen(Verbindung& v);
// Sets the mark column (Y1 or Y2) to "z" on every text whose title, body or
// hint contains one of the words.
void Assoz_markieren(Verbindung& v, const QString& spalte, const QStringList& woerter);
// The statement that combines the marks of both lists, before the result is
// listed (none for the active list alone).
void Assoz_verknuepfen(Verbindung& v, Assoz_Verknuepfung op);
// The SQL of the result list.
QString Assoz_Ergebnis_SQL(Assoz_Verknuepfung op, bool rechte_Liste_aktiv);
// The SQL of the texts still marked in Y1.
QString Assoz_Y1_SQL();

// The AND chain over the words: afterwards Y1 marks the texts that hold
// every word of the steps taken. A step whose intersection is empty is
// noticed only at the next step's check, so the chain stops one word late.
// Answers the number of words that completed their step.
int Assoz_Und_Kette(Verbindung& v, const QStringList& woerter);
