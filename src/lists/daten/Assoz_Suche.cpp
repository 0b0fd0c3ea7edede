/*
 * Finds texts by association, using the columns Y1 to Y3 of tText as mark sets with "z" as the
 * mark. Words are marked in a column, two columns are combined, and a select statement then reads
 * the column holding the result. Marking adds to what is already there, so the marks have to be
 * reset before a new search. The select must be asked for with the same operation that did the
 * combining.
 */
#include "lists/daten/Assoz_Suche.h"

#include "lists/logik/Suchmuster.h"
#include "platform/Anweisung.h"
#include "platform/Transaktion.h"
#include "platform/Verbindung.h"

namespace {

const QString Marken_auf_null = QStringLiteral("UPDATE tText SET Y1 = 0 , Y2 = 0 , Y3 = 0 , Y4 = 0 ");
const QString Y1_Auswahl = QStringLiteral("Select * from tText WHERE  tText.Y1=\"z\" ORDER BY UPPER(RTitel) ");
const QString Y2_Auswahl = QStringLiteral("Select * from tText WHERE  tText.Y2=\"z\" ORDER BY UPPER(RTitel) ");
const QString Y3_Auswahl = QStringLiteral("Select * from tText WHERE  tText.Y3=\"z\" ORDER BY UPPER(RTitel) ");

qint64 Y1_Anzahl(Verbindung& v)
{
    Anweisung a(v, QStringLiteral("SELECT COUNT(*) FROM tText WHERE tText.Y1=\"z\""));
    return a.schritt() ? a.ganzzahl(0) : 0;
}

} // namespace

void Assoz_Marken_zuruecksetzen(Verbindung& v) { v.ExecuteDirect(Marken_auf_null); }

void Assoz_markieren(Verbindung& v, const QString& spalte, const QStringList& woerter)
{
    // Each word literally anywhere in title, body or hint; no word marks nothing.
    QList<Suchbedingung> glieder;
    // The running number gives each word its own parameter name, w0, w1 and so on, so that all of
    // them fit into one statement.
    for (int i = 0; i < woerter.size(); ++i)
        glieder << Wort_in_Feldern(woerter[i], Felder_Titel_Text_Hinweis, QStringLiteral("w%1").arg(i));
    const Suchbedingung bedingung = Oder_Kette(glieder);
    Anweisung a(v, "UPDATE tText SET " + spalte + " = \"z\" WHERE " + bedingung.sql);
    for (const auto& [name, wert] : bedingung.werte)
        a.binden(":" + name, wert);
    a.ausfuehren();
}

void Assoz_verknuepfen(Verbindung& v, Assoz_Verknuepfung op)
{
    switch (op) {
    case Assoz_ODER:
        v.ExecuteDirect("UPDATE tText SET Y3=\"z\" WHERE tText.Y1=\"z\" OR tText.Y2=\"z\" ");
        break;
    case Assoz_UND:
        v.ExecuteDirect("UPDATE tText SET Y3=\"z\" WHERE tText.Y1=\"z\" AND tText.Y2=\"z\" ");
        break;
    case Assoz_NICHT:
        // Works on Y1 itself and leaves Y3 alone: with texts 1, 2 and 3 in Y1 and 2 in Y2, texts 1
        // and 3 remain. That is why Assoz_Ergebnis_SQL reads Y1 for this case.
        v.ExecuteDirect("UPDATE tText SET Y1 =\"0\" WHERE tText.Y2 =\"z\"");
        break;
    case Assoz_aktive_Liste:
        break;
    }
}

QString Assoz_Ergebnis_SQL(Assoz_Verknuepfung op, bool rechte_Liste_aktiv)
{
    if (op == Assoz_ODER || op == Assoz_UND)
        return Y3_Auswahl;
    if (op == Assoz_aktive_Liste && rechte_Liste_aktiv)
        return Y2_Auswahl;
    return Y1_Auswahl;
}

QString Assoz_Y1_SQL() { return Y1_Auswahl; }

// Narrows Y1 word by word: if the words hit texts {1,2,3}, {2,3} and {3}, Y1 shrinks from the
// first set to {2,3} and then to {3}. The marks must be clear beforehand, as nothing is reset
// here. The answer counts completed steps, not hits: two words without a common text still give 2,
// with Y1 empty.
int Assoz_Und_Kette(Verbindung& v, const QStringList& woerter)
{
    Transaktion t(v);
    int anzahl = 0;
    for (int i = 0; i < woerter.size(); ++i) {
        if (i == 0) {
            Assoz_markieren(v, "Y1", {woerter[i]});
        } else {
            Assoz_markieren(v, "Y2", {woerter[i]});
            v.ExecuteDirect("UPDATE tText SET Y3 = \"z\" where tText.Y1 = \"z\" AND  tText.Y2 = \"z\" ");
            // Checks the marks of the previous step, before they are replaced.
            if (Y1_Anzahl(v) == 0)
                break;
            // Y3 carries the intersection across, so it is cleared last, after Y1 has been
            // refilled from it. Leftover marks in Y2 or Y3 would let texts through at the next
            // word.
            v.ExecuteDirect("UPDATE tText SET Y1 = 0 , Y2 = 0  ");
            v.ExecuteDirect("UPDATE tText SET Y1 = \"z\" where tText.Y3 = \"z\" ");
            v.ExecuteDirect("UPDATE tText SET  Y3 = \"0\" ");
        }
        ++anzahl;
    }
    // Also reached after the early break, so the marks of a chain that ran empty are stored as
    // well.
    t.commit();
    return anzahl;
}
