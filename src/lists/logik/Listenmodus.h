// The list modes of the title list and the SQL built from them (no widgets).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The list modes of the title list with their numbers (there is no mode 5).
enum Listenmodus : int {
    Sort_Alphabet = 0,
    Sort_Aenderung = 1,
    Sort_Erstellung = 2,
    Sort_Wichtig = 3,
    Sort_Recall = 4,
    Sort_Haeufigkeit = 6,
    Sort_Historie = 7,
    Sort_Link = 8,
    Sort_PGP = 9,
    Sort_Cry_geplant = 10,
    Sort_Gemerkt = 11,
};

// The clause that follows "SELECT * FROM tText " ("" for a number that is no list mode).
QString Sortierung_SQL(Listenmodus modus);

// The temporary table that holds the ids of a restricted title list.
extern const char* const Auswahl_Tabelle;

// Whether the title list is restricted to the id list: only a selection
// with an id list (not "0").
bool Mit_ID_Liste(const QString& id_liste, bool ist_selektion);

// The lines of QText's SQL. When restricted (Mit_ID_Liste) the query keeps
// the rows whose id is in temp.<Auswahl_Tabelle>, which the caller fills
// with the ids of the list; a mode with its own WHERE then joins its
// condition with AND so the statement stays valid.
QStringList Titel_SQL_Zeilen(Listenmodus modus, const QString& id_liste, bool ist_selektion);

// " 99999889" followed by "," and each id.
QString ID_Liste_bilden(const QList<qint64>& ids);
// The ids of such a list (the leading 99999889 included; blank text gives
// none); throws DbFehler for an entry that is no number.
QList<qint64> ID_Liste_lesen(const QString& id_liste);
