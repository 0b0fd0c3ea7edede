/*
 * Writes each text and its link to keyword 1 inside one transaction, so an exception midway leaves
 * neither texts nor links behind. The id from each insert feeds the link statement, and the total
 * is refreshed once after the commit.
 */
#include "texts/Texte_einfuegen.h"

#include "datastore/Form_DB_Init.h"
#include "platform/Anweisung.h"
#include "platform/Transaktion.h"
#include "texts/Text_einfuegen.h"

QList<qint64> Texte_einfuegen(const QList<Textzeile>& texte)
{
    QList<qint64> ids;
    if (texte.isEmpty())
        return ids;
    Verbindung& db = *Form_DB_Init->ZConn1;
    Transaktion t(db);
    Texteinfuegung text(db);
    Anweisung link(db, "INSERT INTO tC (\"rFKText\",\"rFKSchlagw\") VALUES ( :Ti , :Sw)");
    link.binden(":Sw", QStringLiteral("1"));
    for (const Textzeile& n : texte) {
        const qint64 id = text.einfuegen(n);
        link.binden(":Ti", QVariant(id));
        link.ausfuehren();
        link.zuruecksetzen();
        ids << id;
    }
    t.commit();
    Alle_Texte_laden_ID();
    return ids;
}
