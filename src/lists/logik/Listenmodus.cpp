/*
 * Translates a list mode into the SQL lines of the title query and converts the id list that
 * carries a selection between text and numbers. Titel_SQL_Zeilen joins the fixed SELECT, the
 * optional restriction to the temporary id table and the clause from Sortierung_SQL;
 * ID_Liste_lesen reads what ID_Liste_bilden writes.
 */
#include "lists/logik/Listenmodus.h"

#include "platform/DbFehler.h"

const char* const Auswahl_Tabelle = "tAuswahl_ID";

bool Mit_ID_Liste(const QString& id_liste, bool ist_selektion)
{
    return ist_selektion && id_liste != QLatin1String("0");
}

QString Sortierung_SQL(Listenmodus modus)
{
    switch (modus) {
    case Sort_Alphabet:
        return QStringLiteral("ORDER BY UPPER(RTitel) ");
    case Sort_Aenderung:
        return QStringLiteral("ORDER BY rDatumgeaendert DESC");
    case Sort_Erstellung:
        return QStringLiteral("ORDER BY rDatumerstellt DESC");
    case Sort_Wichtig:
        return QStringLiteral("WHERE T3 > 100 ORDER BY T3 DESC");
    case Sort_Recall:
        return QStringLiteral("WHERE T2 > 200 ORDER BY T2 ASC");
    case Sort_Haeufigkeit:
        return QStringLiteral("ORDER BY Z1 DESC , UPPER(RTitel) ");
    case Sort_Historie:
        return QStringLiteral("ORDER BY X1 DESC , rDatumgeaendert DESC ");
    case Sort_Link:
        return QStringLiteral("WHERE length(MC) > 2                             ORDER BY rDatumgeaendert DESC");
    case Sort_PGP:
        return QStringLiteral("WHERE rText like \"%---BEGIN PGP MESSAGE---%\" ORDER BY rDatumgeaendert DESC");
    case Sort_Cry_geplant:
        return QStringLiteral("WHERE rText like \"%#!!#%\"                        ORDER BY rDatumgeaendert DESC");
    case Sort_Gemerkt:
        return QStringLiteral("WHERE X3 = \"9\"                                   ORDER BY UPPER(RTitel)");
    // Leaves the query without a filter or an order of its own.
    default:
        return QString();
    }
}

QStringList Titel_SQL_Zeilen(Listenmodus modus, const QString& id_liste, bool ist_selektion)
{
    QStringList zeilen{QStringLiteral("SELECT * FROM tText ")};
    QString klausel = Sortierung_SQL(modus);
    if (Mit_ID_Liste(id_liste, ist_selektion)) {
        zeilen << QStringLiteral(" Where tText.rId in ( SELECT id FROM temp.%1 ) ").arg(QLatin1String(Auswahl_Tabelle));
        // The restriction already brings the WHERE, so mid(6) cuts the mode's own: Sort_Wichtig
        // turns into "AND T3 > 100 ORDER BY T3 DESC".
        if (klausel.startsWith(QLatin1String("WHERE ")))
            klausel = "AND " + klausel.mid(6);
    }
    zeilen << klausel;
    return zeilen;
}

QString ID_Liste_bilden(const QList<qint64>& ids)
{
    // Stands even without ids, so the result is never blank.
    QString liste = QStringLiteral(" 99999889");
    liste.reserve(9 + ids.size() * 7);
    for (qint64 id : ids) {
        liste += QLatin1Char(',');
        liste += QString::number(id);
    }
    return liste;
}

QList<qint64> ID_Liste_lesen(const QString& id_liste)
{
    QList<qint64> ids;
    // split() would return one empty part for an empty text, which the number check below would
    // reject.
    if (id_liste.trimmed().isEmpty())
        return ids;
    for (const QStringView teil : QStringView(id_liste).split(u',')) {
        bool zahl = false;
        const qint64 id = teil.trimmed().toLongLong(&zahl);
        // One bad entry discards the whole list: "1,,2" throws at the empty middle part.
        if (!zahl)
            throw DbFehler(QStringLiteral("Ungültige ID-Liste: ") + id_liste);
        ids << id;
    }
    return ids;
}
