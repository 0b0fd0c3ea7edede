// Rules of the program end (pure logic, no widgets).
#pragma once

#include "datastore/Sicherung_Dateinamen.h"

#include <QDateTime>
#include <QString>

// The two-weekly backup is due when more than 11 calendar days lie between the
// stored "yymmdd" of the last one and today. A stored value that is no valid
// date is due; an invalid today is never due.
bool Zweiwoechentliche_Sicherung_faellig(int datum_heute, const QString& datum_letzte_sicherung);

// Stamp of the last program start: "dd.mm.yy   hh:mm" + " Uhr".
QString Programmstart_Stempel(const QDateTime& jetzt);

// The final message about the backup result r.
QString Abschied_Text(Sicherungsergebnis r);
