// The word searches over the texts: each re-fills QText, ends with the
// empty-result fallback and the record display.
#pragma once

#include <QString>

// How Zwei_Worte_Suche joins its two words.
enum class Wortverknuepfung { Oder, Und };
// Where Differenzierte_Wortsuche looks: title, body and hint, or the hint only.
enum class Suchfelder { Alle, Hinweis };
// Which texts a logic search looks at: all, or those listed now.
enum class Suchbereich { Alle_Texte, Auswahl };

// One word in title, body or hint of all texts.
void Wortsuche(const QString& wort);
// Two words; one word alone is a Wortsuche.
void Zwei_Worte_Suche(const QString& wort1, const QString& wort2, Wortverknuepfung verknuepfung);
// One word within the listed texts.
void Differenzierte_Wortsuche(const QString& wort, Suchfelder felder);
// One word in the hints of all texts.
void Hinweissuche(const QString& wort);
// Puts the word and two blanks in front of the hint of every listed text.
void Wort_in_Hinweise(const QString& wort);

struct Suchlogik_Plan;
// Resets the marks, runs the plan's statements and, for Suchbereich::Auswahl,
// drops the hits outside the texts listed now (marked Y4 = "9"); then QText :=
// the marked texts. All in one transaction.
void Markieren_und_abfragen(const Suchlogik_Plan& plan, Suchbereich bereich);
// What Alle_Texte_laden leaves behind for a search that re-fills QText right
// after it: the number of all texts, and an empty title search edit.
void Gesamtzahl_auffrischen();

// Sets Y1-Y4 to 0 on the rows where one of them is set (and only there).
void Suchmarken_zuruecksetzen();
// The SQL of QText for the texts marked by a logic search.
QString Markierte_Texte_SQL(bool und_aktiv);

inline const QString Meldung_kein_Wort = QStringLiteral("Sie haben kein Wort eingegeben");
