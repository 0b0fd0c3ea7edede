/*
 * Searches the texts for words and leaves the hits in the shared query QText. A search turns its
 * words into a condition with named parameters, runs the statement in a transaction and mostly
 * finishes through Abschluss. Searches limited to the current listing first copy its ids into a
 * temporary table, because QText is both the source of those ids and the target of the result. The
 * columns Y1 to Y4 of tText serve as shared marks and are reset before a search sets them.
 */
#include "lists/Wortsuchen.h"

#include "datastore/Datenbank.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Textzeile.h"
#include "lists/FGrd.h"
#include "lists/Listen_Aufrufe.h"
#include "lists/Texte_neu_abfragen.h"
#include "lists/daten/Suchlogik.h"
#include "lists/logik/Listenmodus.h"
#include "lists/logik/Suchmuster.h"
#include "platform/Anweisung.h"
#include "platform/Arbeitsanzeige.h"
#include "platform/Dialoge.h"
#include "platform/Transaktion.h"

#include <QLineEdit>

namespace {

// The ids of the texts a search within the listed texts works on.
const QString Such_Tabelle = QStringLiteral("tSuche_ID");

// The words reach the statement as parameter values and not as SQL text, so quotes in a word
// cannot break it. ParamByName takes the name without the colon that Anweisung::binden is given.
void binden(Abfrage* q, const Suchbedingung& b)
{
    for (const auto& w : b.werte)
        q->ParamByName(w.first, w.second);
}

// QText := the statement; in a transaction of its own.
void Texte_abfragen(const QString& sql, const Suchbedingung& b)
{
    Abfrage* q = Form_DB_Init->QText;
    Transaktion t(*q->Connection());
    q->Close();
    q->setSQL(sql);
    binden(q, b);
    q->Open();
    t.commit();
}

void Abschluss(bool nach_vorn)
{
    // The fallback runs before the display, because it may replace an empty result with all texts.
    // FGrd may be null, in which case nothing is raised.
    Leere_Auswahl_abfangen();
    if (nach_vorn && FGrd)
        FGrd->raise();
    aufrufe().Datensatz_anzeigen(Anzeige::Teilweise);
}

} // namespace

void Gesamtzahl_auffrischen()
{
    Alle_Texte_laden_ID();
    if (FGrd)
        FGrd->Titelsuche_leeren();
}

void Markieren_und_abfragen(const Suchlogik_Plan& plan, Suchbereich bereich)
{
    const Arbeitsanzeige anzeige;
    const bool nur_Auswahl = bereich == Suchbereich::Auswahl;
    Verbindung* v = Form_DB_Init->ZConn1;
    // Has to happen while QText still holds the listing; further down the query is closed and
    // refilled.
    if (nur_Auswahl)
        v->ID_Tabelle_fuellen(Such_Tabelle, ID_Liste_lesen(Auswahl_ID_Liste()));
    Abfrage* q = Form_DB_Init->QText;
    Transaktion t(*v);
    // Marks left by an earlier search would otherwise count as hits of this one.
    Suchmarken_zuruecksetzen();
    for (const Suchbedingung& s : plan.schritte) {
        Anweisung a(*v, s.sql);
        for (const auto& w : s.werte)
            a.binden(":" + w.first, w.second);
        a.ausfuehren();
    }
    if (nur_Auswahl) {
        // Marks the listed texts with Y4, then takes Y1 away from hits without that mark. With
        // hits 5 and 7 and a listing of 7 and 9, Y4 goes to 7 and 9, text 5 loses Y1, and 7
        // remains. Clearing Y1 is enough, since both forms of the final query demand it.
        v->ExecuteDirect("UPDATE tText SET Y4 = \"9\" WHERE rID IN (SELECT id FROM temp." + Such_Tabelle + ")");
        v->ExecuteDirect(QString("UPDATE tText SET Y1 = \"0\" WHERE rID IN (SELECT rID FROM tText WHERE %1) AND "
                                 "Y1 = \"9\" AND Y4 <> 9")
                             .arg(Marken_gesetzt));
    }
    q->Close();
    q->setSQL(Markierte_Texte_SQL(plan.und_aktiv));
    q->Open();
    t.commit();
}

void Suchmarken_zuruecksetzen()
{
    // IS NOT also matches NULL, where a comparison with <> would give NULL and skip the row.
    Form_DB_Init->ZConn1->ExecuteDirect(
        QString("UPDATE tText SET Y1 = 0 , Y2 = 0 , Y3 = 0 , Y4 = 0 WHERE rID IN (SELECT rID FROM tText WHERE %1) "
                "AND (Y1 IS NOT 0 OR Y2 IS NOT 0 OR Y3 IS NOT 0 OR Y4 IS NOT 0)")
            .arg(Marken_gesetzt));
}

// With und_aktiv a text needs both marks: one with Y1 = "9" and Y2 = "0" is left out, while
// without und_aktiv it is listed.
QString Markierte_Texte_SQL(bool und_aktiv)
{
    // The marked rows through the index of the rows with a mark set.
    return QString("Select * from tText WHERE tText.rID IN (SELECT rID FROM tText WHERE %1) AND %2 "
                   "ORDER BY UPPER(RTitel) ")
        .arg(Marken_gesetzt, und_aktiv ? "( tText.Y1=\"9\" AND tText.Y2=\"9\" )" : "tText.Y1=\"9\"");
}

void Wortsuche(const QString& wort)
{
    if (wort.isEmpty()) {
        ShowMessage("Sie haben für die Wortsuche kein Wort eingegeben");
        return;
    }
    const Suchbedingung b = Wort_in_Feldern(wort, Felder_Titel_Text_Hinweis, "Such");
    Texte_abfragen("SELECT * FROM tText WHERE " + b.sql, b);
    Abschluss(true);
}

void Zwei_Worte_Suche(const QString& wort1, const QString& wort2, Wortverknuepfung verknuepfung)
{
    // Two empty words end silently, without the message that Wortsuche shows.
    if (wort1.isEmpty() && wort2.isEmpty())
        return;
    Gesamtzahl_auffrischen();
    if (wort1.isEmpty() || wort2.isEmpty()) {
        Wortsuche(wort1.isEmpty() ? wort2 : wort1);
    } else {
        // The two prefixes keep the parameter names apart, as both conditions end up in one
        // statement.
        const Suchbedingung a = Wort_in_Feldern(wort1, Felder_Titel_Text_Hinweis, "Such1");
        const Suchbedingung b = Wort_in_Feldern(wort2, Felder_Titel_Text_Hinweis, "Such2");
        // The sql member of the joined condition stays empty because Texte_abfragen takes only the
        // values from it.
        Texte_abfragen("SELECT * FROM tText WHERE " + a.sql + (verknuepfung == Wortverknuepfung::Und ? " AND " : " OR ")
                           + b.sql,
                       {QString(), a.werte + b.werte});
    }
    Abschluss(false);
}

void Differenzierte_Wortsuche(const QString& wort, Suchfelder felder)
{
    if (wort.isEmpty()) {
        ShowMessage(Meldung_kein_Wort);
        return;
    }
    Abfrage* q = Form_DB_Init->QText;
    Alle_Texte_laden_ID();
    // A listing that already holds all texts leaves nothing to narrow down: 200 of 200 ends with
    // the message, 50 of 200 goes on.
    if (q->RecordCount() >= Form_DB_Init->Anzahl_Texte_gesamt()) {
        ShowMessage(Meldung_alle_angezeigt);
        return;
    }
    Verbindung* v = Form_DB_Init->ZConn1;
    v->ID_Tabelle_fuellen(Such_Tabelle, ID_Liste_lesen(Auswahl_ID_Liste()));
    const Suchbedingung b = Wort_in_Feldern(
        wort, felder == Suchfelder::Hinweis ? QStringList{Textspalte::rHinweis} : Felder_Titel_Text_Hinweis, "Such");
    {
        Transaktion t(*v);
        // Exactly the listed texts carry Y1 = "9".
        Suchmarken_zuruecksetzen();
        v->ExecuteDirect("UPDATE tText SET Y1 = \"9\" WHERE rID IN (SELECT id FROM temp." + Such_Tabelle + ")");
        q->Close();
        // The word's condition stays in brackets: no hit from outside the marked texts.
        q->setSQL("SELECT * FROM tText WHERE tText.rID IN (SELECT id FROM temp." + Such_Tabelle
                  + ") AND tText.Y1 = \"9\" AND " + b.sql + " ORDER BY UPPER(rTitel)");
        binden(q, b);
        q->Open();
        t.commit();
    }
    Abschluss(true);
}

void Hinweissuche(const QString& wort)
{
    if (wort.isEmpty()) {
        ShowMessage(Meldung_kein_Wort);
        return;
    }
    Gesamtzahl_auffrischen();
    const Suchbedingung b = Wort_in_Feldern(wort, {Textspalte::rHinweis}, "Such");
    Texte_abfragen("SELECT * FROM tText WHERE " + b.sql + " ORDER BY UPPER(rTitel)", b);
    Abschluss(true);
}

void Wort_in_Hinweise(const QString& wort)
{
    Abfrage* q = Form_DB_Init->QText;
    Alle_Texte_laden_ID();
    if (q->RecordCount() >= Form_DB_Init->Anzahl_Texte_gesamt()) {
        ShowMessage("Bitte selektieren Sie erst die gewünschten Datensätze!");
        return;
    }
    // Measured in UTF-8 bytes: "a" has one byte and is refused without a message, while "ä" has
    // two and passes.
    if (wort.toUtf8().size() <= 1)
        return;
    const QString gemerkt = q->AsString(Textspalte::rID);
    // Must be paired with EnableControls on both ways out, which is why the catch block switches
    // the controls on again before it rethrows.
    q->DisableControls();
    try {
        Verbindung* v = q->Connection();
        Transaktion t(*v);
        Anweisung aendern(*v, "UPDATE tText SET rHinweis = :Hinweis WHERE rID = :ID");
        for (int i = 0; i < q->RecordCount(); ++i) {
            // The word "neu" and the hint "siehe oben" give "neu  siehe oben". A second call with
            // the same word puts it in front once more.
            aendern.binden(":Hinweis", wort + "  " + q->Wert(i, Textspalte::rHinweis).toString());
            aendern.binden(":ID", q->Wert(i, Textspalte::rID));
            aendern.ausfuehren();
            // The one prepared statement serves all rows, so it is reset before the next values
            // are bound.
            aendern.zuruecksetzen();
        }
        t.commit();
    } catch (...) {
        q->EnableControls();
        throw;
    }
    q->EnableControls();
    // Reads the changed hints back into QText; the remembered text is then located again and
    // displayed in full, as its own hint has changed too.
    q->Refresh();
    aufrufe().Text_finden_ID(gemerkt, Fehlmeldung::Melden);
    aufrufe().Datensatz_anzeigen(Anzeige::Voll);
}
