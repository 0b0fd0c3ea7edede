#include "texts/Als_neuer_Text.h"

#include "platform/Dialoge.h"
#include "texts/Schlagworte.h"
#include "texts/Text_einfuegen.h"

QString Als_neuen_Text_speichern(const QString& frage, const QString& titel, const QString& text,
                                 const QString& hinweis)
{
    if (!Sicherheitsabfrage(frage))
        return QString();
    const QString neu = Text_einfuegen(titel, text, hinweis, QStringLiteral("1"));
    Default_SW_zuordnen(neu);
    return neu;
}
