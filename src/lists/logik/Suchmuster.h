// Search words and the SQL conditions built from them (no widgets). A word
// reaches SQL only as a bound parameter, searched for as typed: "%" and "_"
// in it are plain characters.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The characters the keyword and category filter edits keep (no blank).
extern const QString Erlaubte_Schlagwort_Zeichen;
// The text without every character that is not in Erlaubte_Schlagwort_Zeichen.
QString Schlagwort_Zeichen_filtern(const QString& text);

// 13 bytes that stand for "no word": a condition on it is always false.
extern const QString Suchwort_Platzhalter;
// The word, or Suchwort_Platzhalter when it has fewer bytes than minimum.
QString Suchwort_absichern(const QString& wort, int minimum);

// LIKE patterns with "\" as escape character: word anywhere, word at the start.
QString Muster_enthaelt(const QString& wort);
QString Muster_beginnt(const QString& wort);

// A condition and the values of its parameters, in order of binding by name.
struct Suchbedingung {
    QString sql;
    QList<QPair<QString, QString>> werte;
};

// "(f1 LIKE :p ESCAPE '\' OR f2 LIKE ...)" for the word anywhere in one of
// the fields, its pattern bound as :parameter; "0" for the placeholder.
Suchbedingung Wort_in_Feldern(const QString& wort, const QStringList& felder, const QString& parameter);
// The title, body and hint fields of a text.
extern const QStringList Felder_Titel_Text_Hinweis;

// The conditions joined by " OR " ("0" when there are none, so it matches
// nothing), in brackets.
Suchbedingung Oder_Kette(const QList<Suchbedingung>& glieder);
