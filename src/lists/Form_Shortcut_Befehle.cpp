// What each code of the command box runs.
#include "lists/Form_Shortcut.h"

#include "datastore/Angezeigter_Text.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Textzeile.h"
#include "lists/FGrd.h"
#include "lists/Listen_Aufrufe.h"
#include "lists/logik/Shortcut_Tabelle.h"
#include "platform/DatenGrid.h"
#include "platform/Dialoge.h"
#include "platform/Farben.h"

namespace {

// The list window in front with one of its lists focused and marked.
void Liste_fokussieren(Hauptliste liste)
{
    // The window comes forward before the list is focused, so the marked list is in view when it
    // takes the keyboard.
    FGrd->Nach_vorn();
    FGrd->Liste_fokussieren(liste, Farbe_Shortcut_Liste, Farbe_Blau);
}

// A code that reads the current row of an empty list does nothing but say so.
bool Zeile_vorhanden(Abfrage* q, const QString& liste)
{
    // Active() is tested first, so a closed query is never asked for its record count and is
    // treated like an empty list.
    if (q->Active() && q->RecordCount() > 0)
        return true;
    // The caller supplies the list's name: "Titelliste" gives "Die Titelliste ist leer!".
    FGrd->Lb_Warnung_betreten(QStringLiteral("Die %1 ist leer!").arg(liste), Warnart::Warnung);
    return false;
}

} // namespace

// Eingabe_checken calls this with the matched table entry. The entry's befehl picks the branch,
// and its modus is read only for Listenmodus_zeigen. Branches that hand over data of a current row
// ask Zeile_vorhanden first, except the alphabetical one, which makes do without a row. There is
// no default branch, so a new enum value does nothing until it gets a case here.
void TForm_Shortcut::Ausfuehren(const Shortcut& s)
{
    using B = Shortcut_Befehl;
    Listen_Aufrufe& a = aufrufe();
    Abfrage* titel = Form_DB_Init->QText;
    Abfrage* schlag = Form_DB_Init->QSchlag;
    Abfrage* rubrik = Form_DB_Init->QRubrik;
    switch (s.befehl) {
    case B::Haupttext_fokussieren:
        a.Haupttext_Focus_geben();
        break;
    case B::Titelliste_fokussieren:
        Liste_fokussieren(Hauptliste::Titel);
        break;
    case B::Schlagwortliste_fokussieren:
        Liste_fokussieren(Hauptliste::Schlagwort);
        break;
    case B::Rubrikliste_fokussieren:
        Liste_fokussieren(Hauptliste::Rubrik);
        break;
    case B::Titelmenue:
        FGrd->Listenpopup_oeffnen(Hauptliste::Titel);
        break;
    case B::Schlagwortmenue:
        FGrd->Listenpopup_oeffnen(Hauptliste::Schlagwort);
        break;
    case B::Rubrikmenue:
        FGrd->Listenpopup_oeffnen(Hauptliste::Rubrik);
        break;
    // A code with this command still counts as found, so the box closes without the notice that an
    // unknown code gets.
    case B::Nichts:
        break;
    case B::Listenmodus_zeigen:
        // One command serves several list modes, because the mode comes from the table entry.
        a.Texte_neu_abfragen(s.modus, 0, "0");
        break;
    case B::Alphabetisch_mit_aktuellem_Titel: {
        // The id has to be read before the new query, as the current row may be another one
        // afterwards. With an empty list it stays empty and the search for the text is skipped.
        const QString id = titel->RecordCount() > 0 ? titel->AsString(Textspalte::rID) : QString();
        a.Texte_neu_abfragen(Sort_Alphabet, 0, "0");
        if (!id.isEmpty())
            a.Text_finden_ID(id, Fehlmeldung::Melden);
        break;
    }
    case B::Verschluesselte_Texte:
        a.PGP_Texte_auflisten();
        a.Datensatz_anzeigen(Anzeige::Teilweise);
        break;
    case B::Gemerkte_Titel:
        a.Texte_neu_abfragen(Sort_Gemerkt, 0, "0");
        // Comes after the query, so that the display works with the new list and not with the
        // previous one.
        a.Datensatz_anzeigen(Anzeige::Teilweise);
        break;
    case B::Auswahl_merken:
        a.Auswahl_merken();
        break;
    case B::Text_merken:
        a.Text_merken();
        break;
    case B::Gemerkte_zuruecksetzen:
        a.Gemerkte_zuruecksetzen();
        break;
    case B::Suchwort_Fenster:
        a.Haeufige_Suchworte_zeigen();
        break;
    case B::Arbeitsblatt:
        if (Zeile_vorhanden(titel, QStringLiteral("Titelliste")))
            a.Arbeitsblatt_oeffnen_nn(titel->AsString(Textspalte::rID));
        break;
    case B::Assoziative_Suche:
        a.Assoziative_Suche_aufrufen();
        break;
    case B::Wortfragmentsuche:
        // The search word comes from the text cursor, not from the box's edit, which still holds
        // the code itself.
        a.Wortfragmentsuche(a.Wort_am_Textcursor());
        break;
    case B::Schlagwort_zuordnen:
        // The && stops at the first empty list, so at most one warning appears. The keyword's id
        // and name come from its current row, the text's id from Aktuelle_Text_ID, and only the
        // title from the title list.
        if (Zeile_vorhanden(schlag, QStringLiteral("Schlagwortliste"))
            && Zeile_vorhanden(titel, QStringLiteral("Titelliste")))
            a.Schlagwort_zuordnen(schlag->AsString("rId"), schlag->AsString("rSchlagw"), Aktuelle_Text_ID,
                                  titel->AsString(Textspalte::rTitel), SW_Herkunft::Schlagwortliste, Rueckfrage::Mit,
                                  Textschlagworte::Neu_zeigen);
        break;
    case B::Schlagworte_auflisten:
        if (Zeile_vorhanden(schlag, QStringLiteral("Schlagwortliste")))
            a.Schlagworte_laden_und_finden(schlag->AsString("rSchlagw"));
        break;
    case B::Rubrik_zuordnen:
        // Just the category's id and name are passed; which text is meant is left to
        // Rubrik_zuordnen.
        if (Zeile_vorhanden(rubrik, QStringLiteral("Rubrikenliste")))
            a.Rubrik_zuordnen(rubrik->AsString("rId"), rubrik->AsString("rRubrik"));
        break;
    case B::Rubriken_auflisten:
        if (Zeile_vorhanden(rubrik, QStringLiteral("Rubrikenliste")))
            a.Rubriken_laden_und_finden(rubrik->AsString("rRubrik"));
        break;
    case B::Read_Only_Meldung:
        // This code only shows a message and changes no setting.
        ShowMessage(QStringLiteral("File-Locking ab Version 6.x deaktiviert"));
        break;
    }
}
