// The list modes of the title list and the SQL built from them (no widgets).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

enum Listenmodi {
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
QString Sortierung_SQL(int modus);

// The lines of QText's SQL. With an id list (not "0") and a selection the
// query is restricted to those ids; a mode with its own WHERE then joins
// its condition with AND so the statement stays valid.
QStringList Titel_SQL_Zeilen(int modus, const QString& id_liste, bool ist_selektion);

// " 99999889" followed by "," and each id.
QString ID_Liste_bilden(const QList<qint64>& ids);
