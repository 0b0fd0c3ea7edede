#include "texts/Text_einfuegen.h"

#include "datastore/Form_DB_Init.h"
#include "platform/Anweisung.h"
#include "platform/Datum.h"
#include "platform/Uhr.h"

QString Text_einfuegen(const QString& titel, const QString& text, const QString& hinweis, const QString& rubrik_id)
{
    Verbindung* v = Form_DB_Init->ZConn1;
    Anweisung a(*v, "INSERT INTO tText (\"rTitel\",\"rText\",\"rHinweis\",\"rFKRubrik\",\"rDatumerstellt\","
                    "\"rDatumgeaendert\", \"T4\" , \"T5\" , \"X1\" , \"X2\" , \"X3\" ,\"Y1\" , \"Y2\" , \"Y3\" , "
                    "\"Y4\" , \"Z1\" ) VALUES ( :Ti , :Te , :Hi , :Ru , :Daterst , :Dataend , :aT4 , :aT5 , :ax1 , "
                    ":ax2 , :ax3 , :ay1 , :ay2 , :ay3 , :ay4 , :az1)");
    // Both dates from one reading of the clock, so they never differ.
    const QString jetzt = Datum_formatieren("yyyy  mm  dd  tt", uhr().jetzt());
    a.binden(":Ti", titel);
    a.binden(":Te", text);
    a.binden(":Hi", hinweis);
    a.binden(":Ru", rubrik_id);
    a.binden(":Daterst", jetzt);
    a.binden(":Dataend", jetzt);
    for (const char* feld : {":aT4", ":aT5", ":ax1", ":ax2", ":ax3", ":ay1", ":ay2", ":ay3", ":ay4", ":az1"})
        a.binden(QString::fromLatin1(feld), QStringLiteral("0"));
    a.ausfuehren();
    const QString id = QString::number(sqlite3_last_insert_rowid(v->handle()));
    Alle_Texte_laden_ID();
    return id;
}
