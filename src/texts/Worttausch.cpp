/*
 * Builds and runs one UPDATE that replaces a string in a single text column. The field number
 * picks the column name, which SQL cannot take as a bound parameter and which therefore comes from
 * a fixed list, while the strings are bound. The SQL contains :pgp only for field 1, so
 * Wort_ersetzen binds it under the same condition.
 */
#include "texts/Worttausch.h"

#include "datastore/Form_DB_Init.h"
#include "datastore/Textzeile.h"
#include "platform/Anweisung.h"
#include "platform/Transaktion.h"

namespace {

const QString Tabelle = QStringLiteral("tWorttausch_ID");

} // namespace

QString Worttausch_Spalte(int feld)
{
    switch (feld) {
    case 1:
        return Textspalte::rText;
    case 2:
        return Textspalte::rHinweis;
    case 3:
        return Textspalte::rTitel;
    default:
        return QString();
    }
}

QString Worttausch_SQL(int feld, bool nur_auswahl)
{
    const QString spalte = Worttausch_Spalte(feld);
    if (spalte.isEmpty())
        return QString();
    QString sql =
        "UPDATE tText SET " + spalte + " = replace(" + spalte + ", :alt, :neu) WHERE instr(" + spalte + ", :alt) > 0";
    // Replacing inside an armored message would destroy it.
    if (feld == 1)
        sql += " AND instr(rText, :pgp) = 0";
    if (nur_auswahl)
        sql += " AND rID IN (SELECT id FROM temp." + Tabelle + ")";
    return sql;
}

int Wort_ersetzen(int feld, const QString& alt, const QString& neu, const QList<qint64>* ids)
{
    const QString sql = Worttausch_SQL(feld, ids != nullptr);
    if (sql.isEmpty() || alt.isEmpty())
        return 0;
    Verbindung* v = Form_DB_Init->ZConn1;
    // Filled before the statement is built, since the SQL refers to this temporary table.
    if (ids)
        v->ID_Tabelle_fuellen(Tabelle, *ids);
    Transaktion t(*v);
    Anweisung a(*v, sql);
    a.binden(":alt", alt);
    a.binden(":neu", neu);
    if (feld == 1)
        a.binden(":pgp", QStringLiteral("-----BEGIN PGP MESSAGE-----"));
    a.ausfuehren();
    // Counts texts, not hits: a text containing alt three times adds 1.
    const int geaendert = sqlite3_changes(v->handle());
    t.commit();
    return geaendert;
}
