/*
 * Turns a row into a new text once the question is confirmed; the default keyword needs the new
 * rID and so follows the insert.
 */
#include "texts/Als_neuer_Text.h"

#include "platform/Dialoge.h"
#include "texts/Schlagworte.h"
#include "texts/Text_einfuegen.h"

QString Als_neuen_Text_speichern(const QString& frage, const Textzeile& zeile)
{
    if (!Sicherheitsabfrage(frage))
        return QString();
    const QString neu = Text_einfuegen(
        {.rTitel = zeile.rTitel, .rText = zeile.rText, .rHinweis = zeile.rHinweis, .rFKRubrik = QStringLiteral("1")});
    Default_SW_zuordnen(neu);
    return neu;
}
