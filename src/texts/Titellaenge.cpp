/*
 * Limits titles to 32767 UTF-16 units by answering Invalid, never Intermediate, so a line edit
 * drops the whole change.
 */
#include "texts/Titellaenge.h"

QValidator::State Titellaenge_Pruefer::validate(QString& eingabe, int&) const
{
    return eingabe.size() > Titel_hoechstens ? Invalid : Acceptable;
}

QString Meldung_Titel_zu_lang()
{
    return QStringLiteral("Der Titel wäre zu lang: Ein Titel darf höchstens %1 Zeichen haben.\n"
                          "Die Eingabe wurde nicht übernommen.")
        .arg(Titel_hoechstens);
}
