/*
 * Decides at program end whether the periodic backup is due and words the start stamp and the
 * farewell message, from the arguments alone.
 */
#include "datastore/Programmende_Regeln.h"

#include "platform/Datum.h"

bool Zweiwoechentliche_Sicherung_faellig(int datum_heute, const QString& datum_letzte_sicherung)
{
    const QDate heute = Datum_aus_yymmdd(QString::number(datum_heute));
    if (!heute.isValid() || datum_heute <= 0)
        return false;
    const QDate letzte = Datum_aus_yymmdd(datum_letzte_sicherung);
    // An unreadable date counts as no backup, so the backup is due.
    if (!letzte.isValid())
        return true;
    // From 240101 to 240112 is 11 days, not yet due; 240113 makes 12 and is. A last date in the
    // future gives a negative number and is not due.
    return letzte.daysTo(heute) > 11;
}

QString Programmstart_Stempel(const QDateTime& jetzt) { return Datum_formatieren("dd.mm.yy   hh:mm", jetzt) + " Uhr"; }

QString Abschied_Text(Sicherungsergebnis r)
{
    const QString anfang =
        r != Sicherungsergebnis::Fehlgeschlagen
            ? QStringLiteral("Eine Datensicherung wurde korrekt durchgeführt\n\nKontrollieren Sie bitte trotzdem "
                             "gelegentlich Ihre Datensicherungen!\n\n")
            : QStringLiteral("Eine Datensicherung wurde NICHT durchgeführt!!!\n\nKontrollieren Sie bitte "
                             "gelegentlich Ihre Datensicherungen!\n\n");
    return anfang + "Danke, dass Sie mit \"Zettora\" arbeiten!\nJorin Brannholt";
}
