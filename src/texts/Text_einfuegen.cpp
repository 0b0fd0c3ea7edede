/*
 * Inserts new texts through one prepared statement. The constructor binds the values that are the
 * same for each text, einfuegen binds the rest and runs it, and Text_einfuegen wraps this for a
 * single text and refreshes the total count.
 */
#include "texts/Text_einfuegen.h"

#include "datastore/Form_DB_Init.h"
#include "platform/Datum.h"
#include "platform/Uhr.h"

Texteinfuegung::Texteinfuegung(Verbindung& v)
    : db(v),
      anweisung(v, "INSERT INTO tText (\"rTitel\",\"rText\",\"rHinweis\",\"rFKRubrik\",\"rDatumerstellt\","
                   "\"rDatumgeaendert\", \"T4\" , \"T5\" , \"X1\" , \"X2\" , \"X3\" ,\"Y1\" , \"Y2\" , \"Y3\" , "
                   "\"Y4\" , \"Z1\" ) VALUES ( :Ti , :Te , :Hi , :Ru , :Daterst , :Dataend , :aT4 , :aT5 , :ax1 , "
                   ":ax2 , :ax3 , :ay1 , :ay2 , :ay3 , :ay4 , :az1)")
{
    // Bound once as the text "0"; later runs rely on these bindings outlasting zuruecksetzen.
    for (const char* feld : {":aT4", ":aT5", ":ax1", ":ax2", ":ax3", ":ay1", ":ay2", ":ay3", ":ay4", ":az1"})
        anweisung.binden(QString::fromLatin1(feld), QStringLiteral("0"));
}

qint64 Texteinfuegung::einfuegen(const Textzeile& zeile)
{
    // Both dates from one reading of the clock, so they never differ.
    const QString jetzt = Datum_formatieren("yyyy  mm  dd  tt", uhr().jetzt());
    anweisung.binden(":Ti", zeile.rTitel);
    anweisung.binden(":Te", zeile.rText);
    anweisung.binden(":Hi", zeile.rHinweis);
    anweisung.binden(":Ru", zeile.rFKRubrik);
    anweisung.binden(":Daterst", jetzt);
    anweisung.binden(":Dataend", jetzt);
    anweisung.ausfuehren();
    // SQLite accepts new bindings only on a reset statement, so the next text depends on this.
    anweisung.zuruecksetzen();
    // Must be read before another insert on this connection, which would replace the value.
    return sqlite3_last_insert_rowid(db.handle());
}

QString Text_einfuegen(const Textzeile& zeile)
{
    const qint64 id = Texteinfuegung(*Form_DB_Init->ZConn1).einfuegen(zeile);
    Alle_Texte_laden_ID();
    return QString::number(id);
}
