// The statements on keywords, links, groups and categories that change
// several rows: each runs in one transaction, ids of growing sets go through
// a temporary table. Database only, no widgets.
#pragma once

#include <QList>
#include <QString>

class Abfrage;
class Verbindung;

// The rID of every row of a title list, in row order.
QList<qint64> Zeilen_IDs(const Abfrage& q);

// Duplicate removals after an insert: the lowest id of each group stays;
// names compare exactly (case-sensitive).
extern const QString SQL_Schlagworte_entdoppeln;
extern const QString SQL_Rubriken_entdoppeln;
extern const QString SQL_Verknuepfungen_entdoppeln;
extern const QString SQL_Gruppen_entdoppeln;

// The rID of another row of tSchlagw (tRubrik) with exactly that name, 0 when none.
qint64 Schlagwort_mit_Namen(Verbindung& v, const QString& name, qint64 ausser_id);
qint64 Rubrik_mit_Namen(Verbindung& v, const QString& name, qint64 ausser_id);

// Inserts a row and removes the duplicates; one transaction. A name that
// exists already (exactly) leaves the older row alone.
void Schlagwort_einfuegen(Verbindung& v, const QString& name);
void Rubrik_einfuegen(Verbindung& v, const QString& name);
void Gruppe_einfuegen(Verbindung& v, qint64 gruppe_id, qint64 mitglied_id);

// Renames the row unless another row has exactly that name; one
// transaction. Answers 0 when renamed, else the other row's rID.
qint64 Schlagwort_umbenennen(Verbindung& v, qint64 schlagwort_id, const QString& name);
qint64 Rubrik_umbenennen(Verbindung& v, qint64 rubrik_id, const QString& name);

// 1 when the text carries the keyword, else 0.
int Verknuepfung_zaehlen(Verbindung& v, qint64 text_id, qint64 schlagwort_id);

// Links the keyword to one text unless the link exists, removes the text's
// default link (keyword 1) and the duplicates; one transaction. True when the
// link was new.
bool Verknuepfung_anlegen(Verbindung& v, qint64 text_id, qint64 schlagwort_id);

// Puts the text's default link (keyword 1) as it must be: there exactly when
// the text has no other keyword. Writes only when the links are not so
// already; answers whether it wrote.
bool Default_Verknuepfung_abgleichen(Verbindung& v, qint64 text_id);

// Links the keyword to every text of the list that exists and lacks it and
// removes their default links; one transaction. Answers the links added.
int Schlagwort_an_Texte(Verbindung& v, qint64 schlagwort_id, const QList<qint64>& text_ids);
// Deletes the keyword's links of every text of the list; one transaction.
// Answers the links removed.
int Schlagwort_von_Texten_loesen(Verbindung& v, qint64 schlagwort_id, const QList<qint64>& text_ids);

// Deletes a keyword; the cascade takes its links and group rows.
void Schlagwort_entfernen(Verbindung& v, qint64 schlagwort_id);
// Sets the category of every text of the list; one transaction.
void Rubrik_an_Texte(Verbindung& v, qint64 rubrik_id, const QList<qint64>& text_ids);
// Moves the texts of a category to category 1 and deletes the category; one transaction.
void Rubrik_entfernen(Verbindung& v, qint64 rubrik_id);

// Why a merge is refused, or that it ran.
enum class Zusammenfuehrung { Erledigt, Defaulteintrag, Gleiche_ID, Fehlt };
// Whether a merge may run (Erledigt) or why not.
Zusammenfuehrung Zusammenfuehrung_pruefen(Verbindung& v, qint64 verschwindet, qint64 bleibt);
// Merges the vanishing keyword into the kept one: its links and memberships
// move (without duplicates), then it is deleted with the groups it heads.
// Refuses keyword 1, equal ids and ids that do not exist, whatever a window
// shows; one transaction.
Zusammenfuehrung Schlagworte_zusammenfuehren(Verbindung& v, qint64 verschwindet, qint64 bleibt);
