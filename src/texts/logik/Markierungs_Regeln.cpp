/*
 * Derives states, messages and list lines from stored stamps whose first 8 characters are read as
 * yyyymmdd. The functions keep nothing between calls, and the current day comes in as a parameter.
 * A stamp of fewer than 6 characters counts as not set, both for a recall and for a mark.
 */
#include "texts/logik/Markierungs_Regeln.h"
#include "datastore/Textzeile.h"

int Recall_Stufe(const QString& t2, const QString& heute_yyyymmdd)
{
    if (t2.size() < 6)
        return 0;
    // Text order equals date order because year, month and day have fixed widths and stand in that
    // order.
    return heute_yyyymmdd < t2 ? 1 : 2;
}

QString Recall_Datum_aus(const QString& t2) { return t2.mid(6, 2) + "." + t2.mid(4, 2) + "." + t2.left(4); }

bool Spalte_erlaubt(const QString& spalte)
{
    static const QStringList spalten = {Textspalte::T2, Textspalte::T3, Textspalte::X3, Textspalte::MC,
                                        "Y1",           "Y2",           "Y3",           "Y4"};
    // The comparison is exact, so "y1" is refused while "Y1" passes.
    return spalten.contains(spalte);
}

QString Markierung_Meldung(const QString& t3, const QString& titel)
{
    const QString anfang = t3.size() < 6 ? QStringLiteral("Die Markierung ist neu gesetzt \n\n")
                                         : QStringLiteral("Die Markierung ist aktualisiert \n\n");
    return anfang + "Der Titel \n\"" + titel + "\"\n" + " wird in die Liste der \"markierten Texte\" aufgenommen."
           + "\n" + "Falls der Text bereits in dieser Liste enthalten ist, wird er an die erste Position gesetzt."
           + "\n\n" + "Dadurch ist er jederzeit wieder besonders leicht aufzurufen!";
}

QString Nicht_markiert_Meldung(const QString& titel)
{
    return "Der Texteintrag: \n   \" " + titel + " \"\n" + "ist in der Liste der markierten Texte nicht enthalten!";
}

Recall_Ergebnis Recall_Zeilen(const std::vector<Recall_Eintrag>& eintraege, const QString& heute_yyyymmdd)
{
    Recall_Ergebnis e;
    if (eintraege.empty())
        return e;
    e.zeilen << ""
             << "  Ihre Recalls:"
             << "";
    const qint64 heute = heute_yyyymmdd.toLongLong();
    for (const Recall_Eintrag& r : eintraege) {
        const QString datum = Recall_Datum_aus(r.t2);
        bool zahl = false;
        const qint64 tag = r.t2.trimmed().toLongLong(&zahl);
        // Strictly below today: on 20240131 a row with T2 20240131 is listed without the mark,
        // while Recall_Stufe already answers 2 for it.
        if (zahl && tag < heute) {
            e.zeilen << " !!! " + datum + " : " + r.titel + " !!!";
            e.antwort = 2;
        } else {
            e.zeilen << "     " + datum + " : " + r.titel;
            // A due row has the last word: later rows that are not due must not lower the answer
            // from 2 to 1.
            if (e.antwort != 2)
                e.antwort = 1;
        }
    }
    e.zeilen << "";
    e.zeilen << (e.antwort == 2
                     ? QStringLiteral("  Es gibt fällige Recalls! Diese sind mit \"!!!\" gekennzeichnet")
                     : QStringLiteral("  Es sind Recalls eingetragen. Fällige Recalls gibt es aber noch nicht"));
    return e;
}
