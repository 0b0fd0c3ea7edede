/*
 * Writes and shows single columns of tText: one setter for a whole set of texts, and on top of it
 * the mark (T3) and the recall (T2) of the shown text. Each action stores its value first and then
 * requeries the title list, because a changed column can change which texts are listed and in what
 * order. The two fields of the text window are refilled last, from the database. Column names
 * become part of the SQL text and are therefore checked in the functions open to callers, while
 * the values passed in are bound as parameters.
 */
#include "texts/Markierungen.h"

#include "datastore/Textzeile.h"
#include "texts/Form_Recall_exist.h"
#include "texts/logik/Markierungs_Regeln.h"

#include "datastore/Angezeigter_Text.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "lists/FGrd.h"
#include "lists/Texte_neu_abfragen.h"
#include "lists/logik/Listenmodus.h"
#include "platform/Datum.h"
#include "platform/Dialoge.h"
#include "platform/Farben.h"
#include "platform/Uhr.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/F_Text.h"
#include "texts/Textfenster_Nachbarn.h"

#include <stdexcept>

namespace {

// The ids Spalte_setzen changes; apart from the title list's, which its
// query keeps using.
const QString Spalte_Tabelle = QStringLiteral("tSpalte_ID");

} // namespace

bool Spalte_setzen(const QString& spalte, const QString& wert, const QString& id_liste, Spaltenoptionen optionen)
{
    // The column name is written into the statement, so only fixed names pass.
    if (!Spalte_erlaubt(spalte))
        throw std::invalid_argument("Spalte_setzen: unbekannte Spalte " + spalte.toStdString());
    TForm_DB_Init* db = Form_DB_Init;
    // The id of the current row is kept before anything is requeried, so that the search at the
    // end can return to it. That search is a quiet one, since with neu_abfragen the text may have
    // dropped out of the list.
    const QString cur = db->QText->AsString(Textspalte::rID);
    if (optionen.nur_Auswahl) {
        Alle_Texte_laden_ID();
        // As many rows as texts means that no selection is active. With 50 texts in total, 50
        // listed rows refuse and 49 go on; nothing has been written at this point.
        if (db->QText->RecordCount() >= Form_DB_Init->Anzahl_Texte_gesamt()) {
            ShowMessage(Meldung_alle_angezeigt);
            return false;
        }
    }
    // Must run before the new value is written, or it would wipe that value again. Afterwards just
    // the given texts hold it.
    if (optionen.alle_nullen)
        db->ZConn1->ExecuteDirect("UPDATE tText SET " + spalte + " = 0 ");

    // The ids go through a temporary table, never into the SQL text.
    Abfrage q(db->ZConn1, "Spalte_setzen");
    if (id_liste == "alles") {
        q.setSQL("UPDATE tText SET " + spalte + " = :Wert ");
    } else {
        // The subquery of the UPDATE reads its ids from this table, so it has to be filled before
        // the statement runs.
        db->ZConn1->ID_Tabelle_fuellen(Spalte_Tabelle, ID_Liste_lesen(id_liste));
        q.setSQL("UPDATE tText SET " + spalte + " = :Wert  WHERE tText.rId IN (SELECT id FROM temp." + Spalte_Tabelle
                 + ")");
    }
    q.ParamByName("Wert", wert);
    q.ExecSQL();

    if (optionen.neu_abfragen) {
        // The new list holds every text with this value, including those that had it before the
        // call and were not in id_liste.
        db->QText->Close();
        db->QText->setSQL("SELECT * FROM tText WHERE " + spalte + " = :Wert  ORDER BY UPPER(RTitel)");
        db->QText->ParamByName("Wert", wert);
        db->QText->Open();
    }
    if (spalte == Textspalte::X3 && wert == "9")
        Warnzeile("Ihr(e) aktuell aufgerufener/n Text(e) ist/sind den \"gemerkten Texten\" hinzugefügt",
                  Warnart::Hinweis);

    db->QText->Refresh();
    Leere_Auswahl_abfangen();
    Text_finden_ID(cur, Fehlmeldung::Still);
    return true;
}

QString Recall_Datum() { return Recall_Datum_aus(Form_DB_Init->QText->AsString(Textspalte::T2)); }

namespace {

// Ed_Recall shows the recall of t2; answers its stage.
int Recallfeld_setzen(const QString& t2)
{
    // Today goes in with the same yyyymmdd form that Recall_setzen stores in T2. Stage 0 shows
    // "kein Recall", stage 1 the date in light green, any other stage the date in red.
    const int stufe = Recall_Stufe(t2, Datum_formatieren("yyyymmdd", uhr().jetzt()));
    F_Text->Recallfeld_zeigen(stufe == 0 ? QStringLiteral("  kein Recall") : Recall_Datum_aus(t2),
                              stufe == 0   ? Farbe_Tuerkis
                              : stufe == 1 ? Farbe_Hellgruen
                                           : Farbe_Rot);
    return stufe;
}

} // namespace

// Reads T2 from the current row of QText, whereas Markierungsfelder_zeigen reads it from the
// database for Aktuelle_Text_ID.
int Recall_Status() { return Recallfeld_setzen(Form_DB_Init->QText->AsString(Textspalte::T2)); }

void Markerfeld_setzen(const QString& t3)
{
    // An empty T3 or a "0" is too short to count as a mark; the date part of a stamp from
    // Text_markieren alone has eight characters.
    const bool wichtig = t3.size() >= 6;
    F_Text->Markerfeld_zeigen(wichtig ? "\"wichtig\" markiert" : "nicht markiert",
                              wichtig ? Farbe_Rot : Farbe_Hellgelb);
}

void Markierungsfelder_zeigen()
{
    if (Aktuelle_Text_ID.isEmpty())
        return;
    Markerfeld_setzen(Spalte_des_Textes(Textspalte::T3));
    Recallfeld_setzen(Spalte_des_Textes(Textspalte::T2));
}

void Recall_Farben()
{
    F_Text->Eingabefelder_Grundfarben();
    FGrd->Suchfelder_faerben(Farbe_Suchfeld);
}

QString Spalte_des_Textes(const QString& spalte)
{
    // The title is accepted in addition to the setter's columns because this function just reads.
    // The check comes first, so a wrong name throws even while no text is shown.
    if (!Spalte_erlaubt(spalte) && spalte != Textspalte::rTitel)
        throw std::invalid_argument("Spalte_des_Textes: unbekannte Spalte " + spalte.toStdString());
    if (Aktuelle_Text_ID.isEmpty())
        return QString();
    Abfrage q(Form_DB_Init->ZConn1, "Spalte_des_Textes");
    q.setSQL("SELECT " + spalte + " FROM tText WHERE rID = :id");
    q.ParamByName("id", Aktuelle_Text_ID);
    q.Open();
    // An id without a row in tText gives the same empty string as no shown text, so callers cannot
    // tell the two apart.
    return q.RecordCount() > 0 ? q.AsString(spalte) : QString();
}

namespace {

// One column of the shown text := a bound value.
void Spalte_des_Textes_setzen(const QString& spalte, const QString& wert)
{
    // The column is not checked here, so callers must pass fixed names, as both do with Textspalte
    // constants. The title list is left alone; requerying it is up to the caller.
    Abfrage q(Form_DB_Init->ZConn1, "Markierung");
    q.setSQL("UPDATE tText SET " + spalte + " = :wert WHERE rID = :id");
    q.ParamByName("wert", wert);
    q.ParamByName("id", Aktuelle_Text_ID);
    q.ExecSQL();
}

bool Text_gezeigt() { return !Aktuelle_Text_ID.isEmpty() && Form_DB_Init->QText->RecordCount() > 0; }

} // namespace

void Text_markieren()
{
    if (!Text_gezeigt())
        return;
    const QString id = Aktuelle_Text_ID;
    // The message is built from T3 as it was before this call, so it has to come before the write
    // below. Marking a marked text again replaces its old stamp.
    ShowMessage(Markierung_Meldung(Spalte_des_Textes(Textspalte::T3), Spalte_des_Textes(Textspalte::rTitel)));
    Spalte_des_Textes_setzen(Textspalte::T3, Datum_formatieren("yyyymmddtt", uhr().jetzt()));
    Texte_neu_abfragen(Sort_Wichtig, 0, "0");
    Text_finden_ID(id, Fehlmeldung::Melden);
    Markierungsfelder_zeigen();
}

void Markierung_loeschen()
{
    if (Text_gezeigt() && Spalte_des_Textes(Textspalte::T3).size() >= 7) {
        if (Sicherheitsabfrage("Wollen Sie diese Textmarkierung löschen?\n\nDer Text selber aber bleibt in der "
                               "Datenbank erhalten und wird NICHT gelöscht!")) {
            // The empty value makes the requery list the texts whose T3 is empty, the one just
            // unmarked among them.
            Spalte_setzen(Textspalte::T3, "", Aktuelle_Text_ID, {.neu_abfragen = true});
            Leere_Auswahl_abfangen();
        }
    } else {
        ShowMessage(Nicht_markiert_Meldung(Spalte_des_Textes(Textspalte::rTitel)));
    }
    // Reached on all paths: after deleting, after a declined question and after the "not marked"
    // message.
    Datensatz_anzeigen(Anzeige::Teilweise);
    Markierungsfelder_zeigen();
}

void Recall_setzen()
{
    if (Aktuelle_Text_ID.isEmpty())
        return;
    const QString id = Aktuelle_Text_ID;
    const QDate heute = uhr().jetzt().date();
    const std::optional<QDate> gewaehlt = F_Text->Datum_waehlen(heute);
    if (!gewaehlt) {
        Warnzeile("Eingabe abgebrochen!", Warnart::Warnung);
        return;
    }
    const QDate d = *gewaehlt;
    // Today and past days just bring a message; the date is stored all the same.
    if (d == heute)
        ShowMessage("Sie geben das heutige Datum als Recall ein!?");
    else if (d < heute)
        ShowMessage("Sie geben ein Datum aus der Vergangenheit als Recall ein!??");
    Alle_Texte_laden_ID();
    Spalte_des_Textes_setzen(Textspalte::T2, Datum_formatieren("yyyymmdd", QDateTime(d, QTime(0, 0))));
    Texte_neu_abfragen(Sort_Recall, 0, "0");
    Text_finden_ID(id, Fehlmeldung::Melden);
    Datensatz_anzeigen(Anzeige::Voll);
    Markierungsfelder_zeigen();
    ShowMessage("Der Recall ist eingetragen für den:\n     "
                + Datum_formatieren("dd.mm.yyyy", QDateTime(d, QTime(0, 0))) + "\n"
                + "Der nächst-fällige Recall liegt nun in der Sortierung an erster Stelle der Titelliste.");
}

void Recall_loeschen()
{
    // Fewer than six characters covers the "0" that deleting writes, an empty column, and the
    // empty answer given when no text is shown.
    if (Spalte_des_Textes(Textspalte::T2).size() < 6) {
        ShowMessage("Für diesen Text ist kein Recall hinterlegt!");
        return;
    }
    if (!Sicherheitsabfrage("Wollen Sie den Recall löschen?"))
        return;
    Spalte_setzen(Textspalte::T2, "0", Aktuelle_Text_ID);
    Texte_neu_abfragen(Sort_Recall, 0, "0");
    Form_Recall_exist->raise();
    F_Text->Recall_Liste_zu_Beginn_zeigen_n();
    ShowMessage("Recall gelöscht");
    Leere_Auswahl_abfangen();
    Markierungsfelder_zeigen();
}
