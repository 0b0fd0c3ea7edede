// Replacing a character string in one column of the texts (no widgets).
#pragma once

#include <QList>
#include <QString>

// The column of a field number: 1 rText, 2 rHinweis, 3 rTitel; "" for any other.
QString Worttausch_Spalte(int feld);

// The UPDATE for a field number ("" for an unknown one): replace() of :alt by
// :neu, only in the rows that contain :alt, in the body never in an armored
// message (:pgp), with nur_auswahl only for the ids in temp.tWorttausch_ID.
QString Worttausch_SQL(int feld, bool nur_auswahl);

// Replaces every occurrence of alt by neu (case-sensitive) in the column of
// feld, in one transaction, for all texts or (ids given) those texts only;
// the change date stays. Answers the number of texts changed; an empty alt
// or an unknown field changes nothing.
int Wort_ersetzen(int feld, const QString& alt, const QString& neu, const QList<qint64>* ids);
