// Rules of marks, recalls and remembered texts that need no window (pure).
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Recall state of a T2 value on a day: 0 none (fewer than 6 characters),
// 1 later, 2 due (the day itself is due; plain text comparison).
int Recall_Stufe(const QString& t2, const QString& heute_yyyymmdd);
// "yyyymmdd" as "dd.mm.yyyy".
QString Recall_Datum_aus(const QString& t2);

// The columns Spalte_setzen may set; any other name is refused.
bool Spalte_erlaubt(const QString& spalte);

// Message of a mark: "neu gesetzt" when t3 holds no stamp yet, otherwise "aktualisiert".
QString Markierung_Meldung(const QString& t3, const QString& titel);
// Message when the text to unmark holds no mark.
QString Nicht_markiert_Meldung(const QString& titel);

// One row of the recall list: T2 and the trimmed title.
struct Recall_Eintrag {
    QString t2;
    QString titel;
};
struct Recall_Ergebnis {
    QStringList zeilen;
    // 0 no recall, 1 recalls but none due, 2 at least one due.
    int antwort = 0;
};
// The lines of the recall notice for rows ordered by T2. A row is due
// ("!!!") when its T2 is a number below today's "yyyymmdd"; a T2 that is no
// number is listed without the mark.
Recall_Ergebnis Recall_Zeilen(const std::vector<Recall_Eintrag>& eintraege, const QString& heute_yyyymmdd);
