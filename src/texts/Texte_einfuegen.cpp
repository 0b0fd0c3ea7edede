#include "texts/Texte_einfuegen.h"

#include "datastore/Form_DB_Init.h"
#include "platform/Anweisung.h"
#include "platform/Datum.h"
#include "platform/Transaktion.h"
#include "platform/Uhr.h"

#include <sqlite3.h>

QList<qint64> Texte_einfuegen(const QList<Neuer_Text>& texte)
{
    QList<qint64> ids;
    if (texte.isEmpty())
        return ids;
    Verbindung& db = *Form_DB_Init->ZConn1;
    Transaktion t(db);
    Anweisung text(db,
                   "INSERT INTO tText (\"rTitel\",\"rText\",\"rHinweis\",\"rFKRubrik\",\"rDatumerstellt\","
                   "\"rDatumgeaendert\", \"T4\" , \"T5\" , \"X1\" , \"X2\" , \"X3\" ,\"Y1\" , \"Y2\" , \"Y3\" , \"Y4\" "
                   ", \"Z1\" ) VALUES ( :Ti , :Te , :Hi , :Ru , :Daterst , :Dataend , :aT4 , :aT5 , :ax1 , :ax2 , "
                   ":ax3 , :ay1 , :ay2 , :ay3 , :ay4 , :az1)");
    Anweisung link(db, "INSERT INTO tC (\"rFKText\",\"rFKSchlagw\") VALUES ( :Ti , :Sw)");
    for (const char* null : {":aT4", ":aT5", ":ax1", ":ax2", ":ax3", ":ay1", ":ay2", ":ay3", ":ay4", ":az1"})
        text.binden(null, QStringLiteral("0"));
    link.binden(":Sw", QStringLiteral("1"));
    for (const Neuer_Text& n : texte) {
        const QString jetzt = Datum_formatieren("yyyy  mm  dd  tt", uhr().jetzt());
        text.binden(":Ti", n.titel);
        text.binden(":Te", n.text);
        text.binden(":Hi", n.hinweis);
        text.binden(":Ru", n.rubrik);
        text.binden(":Daterst", jetzt);
        text.binden(":Dataend", jetzt);
        text.ausfuehren();
        text.zuruecksetzen();
        const qint64 id = sqlite3_last_insert_rowid(db.handle());
        link.binden(":Ti", QVariant(id));
        link.ausfuehren();
        link.zuruecksetzen();
        ids << id;
    }
    t.commit();
    Alle_Texte_laden_ID();
    return ids;
}
