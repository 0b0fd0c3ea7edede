// The popup menus of the list window's six lists and the corner panels that
// open three of them.
#include "lists/FGrd.h"

#include "datastore/Angezeigter_Text.h"
#include "datastore/Datenbank.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Textzeile.h"
#include "lists/FGrd_Menuepunkt.h"
#include "lists/Form_Haeufige_Suchworte.h"
#include "lists/Form_Suchlogik_Schlagwort.h"
#include "lists/Form_Vorschau.h"
#include "lists/Listen_Aufrufe.h"
#include "platform/Dialoge.h"
#include "platform/Fenster_zeigen.h"

#include <QEvent>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <stdexcept>

namespace {

// Fills six popup menus with entries whose actions run later: Popups_fuellen goes through the
// menus one by one and stores closures, and a click then reads the current row of a query through
// Zeile and passes ids and names to aufrufe(). Rows are thus read at click time, not while the
// menus are built. The closures share one copy of the Form_DB_Init pointer, so that object must
// exist beforehand and outlive them. The keyword and category menus also need the entries made by
// Schlagwortfelder_verbinden, which therefore has to run first; Ordnen then sets their final
// order.
QString Zeile(Abfrage* q, const QString& spalte) { return q->AsString(spalte); }

// Puts the menu's entries into this order; "-" stands for a separator.
void Ordnen(QMenu* menue, const QStringList& namen)
{
    // Works in two passes: the menu is emptied into a table keyed by object name, then rebuilt
    // from the list. Unnamed separators already in the menu are not put back; the "-" marks create
    // new ones. A named entry that the list leaves out disappears from the menu too, so a new
    // entry must also be added to the list.
    QHash<QString, QAction*> da;
    // actions() returns a copy of the list, so entries can be removed from the menu while the loop
    // runs.
    for (QAction* a : menue->actions()) {
        da.insert(a->objectName(), a);
        menue->removeAction(a);
    }
    for (const QString& n : namen) {
        if (n == "-") {
            menue->addSeparator();
            continue;
        }
        // value() gives a null pointer for an unknown name. A misspelt name, or an entry not
        // created yet, thus ends in an exception instead of going unnoticed. The menu is then only
        // partly rebuilt: the entries ahead of the missing one are back, the later ones are not.
        QAction* a = da.value(n);
        if (!a)
            throw std::logic_error("Menüpunkt " + n.toStdString() + " fehlt");
        menue->addAction(a);
    }
}

} // namespace

// Appends to the menus without clearing them, so it is meant to run once; a second run would add
// the submenus and separators again. Menus that do not go through Ordnen show their entries in the
// order of the calls here, so moving a call moves the entry.
void TFGrd::Popups_fuellen()
{
    TForm_DB_Init* db = Form_DB_Init;
    // Builds the action for one list mode. The inner lambda keeps lm by value because the
    // parameter is gone by the time the entry is clicked; a reference would dangle.
    auto modus = [](Listenmodus lm) { return [lm] { aufrufe().Texte_neu_abfragen(lm, 0, "0"); }; };

    // Title list.
    QMenu* t = PoM_Titel;
    // The keys in brackets are plain caption text; no shortcut is set here. Whoever changes a key
    // binding has to change the caption separately.
    Menuepunkt(this, t, "MN_Sort_alle", "Alle Titel alphabetisch sortiert auflisten   [mittl. Maustaste][Leertaste]",
               modus(Sort_Alphabet));
    QMenu* w = Untermenue(t, "Mn_SortierenTxt_weitere", "...weitere Sortierroutinen   Texte sortieren nach...");
    Menuepunkt(this, w, "MN_Alph1", "Titel, sortiert nach Alphabet (Cursor an den Anfang)", modus(Sort_Alphabet));
    Menuepunkt(this, w, "MN_Alph2", "Titel, sortiert nach Alphabet (Cursor zum aktuellen Titel)", [db] {
        // The id has to be read before the reload, because afterwards the current row may be
        // another title. Text_finden_ID then goes back to the remembered text. MN_Alph1 leaves out
        // both steps and so stays where the reload puts the cursor.
        const QString id = Zeile(db->QText, Textspalte::rID);
        aufrufe().Texte_neu_abfragen(Sort_Alphabet, 0, "0");
        aufrufe().Text_finden_ID(id, Fehlmeldung::Melden);
    });
    Menuepunkt(this, w, "MN_Alter_Text", "Titel, sortiert nach Datum der Erstellung des Texteintrags",
               modus(Sort_Erstellung));
    Menuepunkt(this, w, "MN_Textaenderung", "Titel, sortiert nach Datum einer Änderung im Texteintrag",
               modus(Sort_Aenderung));
    Menuepunkt(this, w, "MN___Recall", "Titel, sortiert nach der Reihenfolge des Recalls", modus(Sort_Recall));
    Menuepunkt(this, w, "MN_Wichtigkeit_MArker", "Titel, sortiert nach der Aktualität / Wichtigkeit (wichtige Texte)",
               modus(Sort_Wichtig));
    Menuepunkt(this, w, "MN_Zeit_letzter_Aufruf", "Titel, sortiert nach Zeitpunkt des letzten Aufrufs (\"Historie\")",
               modus(Sort_Historie));
    Menuepunkt(this, w, "MN_gemerkte_Titel", "Titel der internen Liste (\"gemerkte Titel\")", modus(Sort_Gemerkt));
    w->addSeparator();
    Menuepunkt(this, w, "MN_Aufrufhaeufigkeit", "Titel, sortiert nach der Häufigkeit des Aufrufes",
               modus(Sort_Haeufigkeit));
    Menuepunkt(this, w, "MN_Haeufigkeit_auf_0", "Zähler der Aufruf-Häufigkeit zurücksetzen", [db] {
        // Without a WHERE this sets Z1 to 0 in every row of tText, not just in the titles listed
        // at the moment. The statement goes straight to the connection, past the title query, so
        // the titles are loaded again afterwards.
        db->ZConn1->ExecuteDirect("UPDATE tText SET Z1 = 0");
        aufrufe().Alle_Texte_laden();
    });
    t->addSeparator();
    Menuepunkt(this, t, "MN_Arbeitsblatt_oeffnen", "Arbeitsblatt öffnen    [F12] [bö",
               [this] { Arbeitsblatt_aufrufen(); });
    t->addSeparator();
    QMenu* g = Untermenue(t, "MenuItem26", "\"Gemerkte Titel\"");
    // The runs of blanks in the captions of this submenu push the key hints to the right. They are
    // part of the text and need adjusting when the wording changes.
    Menuepunkt(this, g, "MN_gem__Titel_aufrufen",
               "Ihre \"gemerkten Titel\" aufrufen                                                                "
               "                [F9]",
               modus(Sort_Gemerkt));
    Menuepunkt(this, g, "MN_Sel_Gemerkte_Titel_nur1",
               "Den aktuell selektierten Titel den \"gemerkten Titeln\" hinzufügen                    [Alt+Z]",
               [] { aufrufe().Text_merken(); });
    Menuepunkt(this, g, "MN_Sel_Gemerkte_Titel",
               "Gesamte aktuelle Selektion Ihrer Texte den \"gemerkten Titeln\" hinzufügen  [Alt+G]",
               [] { aufrufe().Auswahl_merken(); });
    Menuepunkt(this, g, "MN_aktuellen_Titel_aus_gemerkten_Titeln_loeschen",
               "Aktuellen Titel aus der gemerkten Liste löschen                                                   "
               "[Alt+L]",
               [] { aufrufe().Text_nicht_mehr_merken(); });
    Menuepunkt(this, g, "MN_Liste_GemTitel__loeschen",
               "Liste Ihrer \"gemerkten Titel\" initialisieren/Leeren                                                 "
               "[Alt+D]",
               [] { aufrufe().Gemerkte_zuruecksetzen(); });
    Menuepunkt(this, g, "Mn_gem_Liste_Hilfe", "Hilfe", [this] { Hilfe_gemerkte_Liste_zeigen(90); });
    QMenu* r = Untermenue(t, "MenuItem17", "Recalls");
    Menuepunkt(this, r, "MN__Alle_Recalls_aufrufen", "Alle Recalls aufrufen    [F3]", modus(Sort_Recall));
    Menuepunkt(this, r, "Mn_Mit_Recall_versehen", "Aktuell aufgerufenen Text mit einem Recall versehen",
               [] { aufrufe().Recall_setzen(); });
    Menuepunkt(this, r, "MN___Recall_entfernen", "\"Recall\" beim aktuell aufgerufenen Text entfernen",
               [] { aufrufe().Recall_loeschen(); });
    QMenu* wi = Untermenue(t, "MenuItem4", "\"wichtige Texte\"");
    Menuepunkt(this, wi, "MN___Wichtige_Texte_aufrufen",
               "Alle als \"wichtig\" bzw. \"aktuell\" markierten Texte aufrufen", modus(Sort_Wichtig));
    Menuepunkt(this, wi, "MN___Als_Wichtig_Kennzeichnen",
               "Aktuell aufgerufenen Text als \"wichtig\" bzw. \"aktuell\" kennzeichnen",
               [] { aufrufe().Text_markieren(); });
    Menuepunkt(this, wi, "MN___Als_wichtig_entfernen", "\"Wichtig\" beim aktuell aufgerufenen Text entfernen",
               [] { aufrufe().Markierung_loeschen(); });
    Menuepunkt(this, t, "MM_ZttLinks", "Ihre individuelle \"Link-Liste\" aufrufen   [Strg+L]",
               [] { aufrufe().Links_zeigen(); });
    t->addSeparator();
    Menuepunkt(this, t, "MN_Keyword", "differenzierte Wortsuche / Schlüsselworte  (Key-Words)",
               [] { Form_Haeufige_Suchworte->Liste_Keywords_zeigen(); });
    // The word is fetched inside the lambda, so the search starts with the word at the text cursor
    // at the time of the click.
    Menuepunkt(this, t, "Mn_Wortfragments", "Wort(fragment)suche im aktuellen Text",
               [] { aufrufe().Wortfragmentsuche(aufrufe().Wort_am_Textcursor()); });
    Menuepunkt(this, t, "Mn_diff_Worts_Keys", "differenzierte Wortsuche / Schlüsselworte  (Key-Words)",
               [] { Form_Haeufige_Suchworte->Liste_Keywords_zeigen(); });
    Menuepunkt(this, t, "MN_Assoz", "Assoziative Suche", [] { aufrufe().Assoziative_Suche_aufrufen(); });
    Menuepunkt(this, t, "MN_Textanalyse", "Textanalyse", [] { aufrufe().Textanalyse_zeigen(); });
    t->addSeparator();
    Menuepunkt(this, t, "MN_Text_neu_eingeben", "Text neu eingeben   [F6]",
               [] { aufrufe().Neueingabe_Maske_zeigen(); });
    // Aktuelle_Text_ID is global and read at the click, so the text that is current then is
    // deleted. Capturing its value here would freeze the id from the time the menu was built.
    Menuepunkt(this, t, "Mn_txt_loeschen", "Text löschen              [Entf]",
               [] { aufrufe().Text_loeschen(Aktuelle_Text_ID); });
    Menuepunkt(this, t, "MN_Alle_Titel_Zeigen", "Alle Listeninhalte zeigen     [mittl.Maustaste]oder[Leertaste]]",
               [] { aufrufe().Alle_Texte_laden(); });
    t->addSeparator();
    Menuepunkt(this, t, "MN_Text_Sicherheitskopie", "Sicherungskopie des aktuellen Datensatzes in der Datenbank",
               [] { aufrufe().Text_duplizieren(); });
    Menuepunkt(this, t, "MN_Text_drucken", "Den aktuell aufgerufenen Text abspeichern/drucken",
               [] { aufrufe().Aktuellen_Text_exportieren(Exportquelle::Textfenster); });
    Menuepunkt(this, t, "MN_Alles_selekt_Titel_abspeichern", "Alle(!) aktuell selektierten Texte als File abspeichern",
               [] { aufrufe().Auswahl_exportieren(); });
    // By default QMenu does not draw a separator at the end of a menu, so this one shows only once
    // another entry follows it.
    t->addSeparator();

    // Keyword list: the entries built with the keyword fields keep their place in this order.
    QMenu* s = PoM_Schlagw;
    Menuepunkt(this, s, "MN_SWort_dem_akt_Text_zuordnen",
               "Schlagwort dem aktuell aufgerufenem Titel zuordnen           [+]  oder [sz", [db] {
                   // Three sources meet here: the keyword's id and name come from the current row
                   // of QSchlag, the text's id from Aktuelle_Text_ID and its title from the
                   // current row of QText. The yellow list makes the same call with its own query
                   // and another SW_Herkunft, so a change to the arguments concerns both places.
                   aufrufe().Schlagwort_zuordnen(Zeile(db->QSchlag, "rId"), Zeile(db->QSchlag, "rSchlagw"),
                                                 Aktuelle_Text_ID, Zeile(db->QText, Textspalte::rTitel),
                                                 SW_Herkunft::Schlagwortliste, Rueckfrage::Mit,
                                                 Textschlagworte::Neu_zeigen);
               });
    Menuepunkt(this, s, "MN_SWort_dem_akt_Text_loesen", "Schlagwort vom aktuell aufgerufenem Titel loesen", [db] {
        const QString id = Zeile(db->QSchlag, "rId");
        // The keyword chosen in this list need not belong to the shown text. A missing link is
        // therefore reported and the action ends before anything is detached.
        if (!aufrufe().Verknuepfung_existiert(Aktuelle_Text_ID, id)) {
            dialoge().Meldung("Diese Schlagwortverknüpfung gibt es nicht");
            return;
        }
        aufrufe().Schlagwort_vom_Text_loesen(id, Zeile(db->QSchlag, "rSchlagw"));
    });
    Menuepunkt(this, s, "MN_SWort_zu_ALLEN_hinzufuegen",
               "Angewähltes Schlagwort ALLEN aktuell selektierten Titeln zuordnen",
               [db] { aufrufe().Schlagwort_zu_allen_hinzufuegen(Zeile(db->QSchlag, "rId")); });
    Menuepunkt(this, s, "MN_ALLE_SWorte_anzeigen",
               "Alle Schlagworte zeigen   (alphabetisch sortiert)     [mittlere Maustaste] [Leertaste]",
               [] { aufrufe().Schlagworte_laden_und_finden(""); });
    Menuepunkt(this, s, "MN_Texte_zu_SWort_zeigen", "Alle Titel zu diesem Schlagwort zeigen (Doppelklick) ", [db] {
        // The titles are loaded first and the record is displayed second, so that the display
        // works on the new list. The entries for a category and for a yellow group keep the same
        // order.
        aufrufe().Texte_zum_Schlagwort(Zeile(db->QSchlag, "rId"));
        aufrufe().Datensatz_anzeigen(Anzeige::Teilweise);
    });
    Menuepunkt(this, s, "Mn_akt_Selektion_mit_Schlagwort",
               "Alle Titel der aktuell aufgerufenen Titel(!)-Selektion zum aktuell angewählten Schlagwort zeigen",
               [db] { aufrufe().Texte_Y88_zeigen(Zeile(db->QSchlag, "rId")); });
    Menuepunkt(this, s, "MN_Titel_zu_akt_SW_Selektion",
               "Alle Titel zu dieser aktuell aufgerufenen Schlagwort(!)-Selektion zeigen",
               [] { aufrufe().Texte_aller_SW(); });
    Menuepunkt(this, s, "Mn_erweiterte_SWort_Suche", "Erweiterte / differenzierte Schlagwortsuche", [] {
        // The form pointer is read at the click, not captured, so the window need not exist yet
        // when the menus are built.
        Fenster_zeigen(Form_Suchlogik_Schlagwort);
    });
    Menuepunkt(this, s, "MN_Schlagwort_loeschen", "Schlagwort löschen          [Entf] oder [-]",
               [db] { aufrufe().Schlagwort_loeschen(Zeile(db->QSchlag, "rId"), Zeile(db->QSchlag, "rSchlagw")); });
    // Of the fifteen names in this list nine are created above and six in
    // Schlagwortfelder_verbinden, for example "MN_SWort_von_ALLEN_loesen", which was appended
    // early but belongs in fourth place. The four "-" marks become the separators, which is why
    // none are added between the entries above.
    Ordnen(s, {"MN_SWort_dem_akt_Text_zuordnen", "MN_SWort_dem_akt_Text_loesen", "MN_SWort_zu_ALLEN_hinzufuegen",
               "MN_SWort_von_ALLEN_loesen", "-", "MN_ALLE_SWorte_anzeigen", "-", "MN_Texte_zu_SWort_zeigen",
               "Mn_akt_Selektion_mit_Schlagwort", "MN_Titel_zu_akt_SW_Selektion", "Mn_erweiterte_SWort_Suche", "-",
               "MN_SW_neu_eingeben", "Mn_Schlagw_umbenennen", "MN_Schlagwort_loeschen", "-",
               "Mn_2_SWorte_zu_1_SWort_verbinden", "MN_SWortgruppe_erstellen", "MN_SWortliste_Speichern"});

    // Category list.
    QMenu* k = PoM_Rubrik;
    Menuepunkt(this, k, "MN_Rubr_zuordnen", "Rubrik dem aktuell aufgerufenen Titel zuordnen  [+] oder[rz",
               [db] { aufrufe().Rubrik_zuordnen(Zeile(db->QRubrik, "rId"), Zeile(db->QRubrik, "rRubrik")); });
    Menuepunkt(this, k, "MN_akt_Rubrik_an_alle_Selekt_Texte",
               "Angewählte Rubrik ALLEN aktuell selektierten Titeln zuordnen",
               [db] { aufrufe().Rubrik_an_alle_zuordnen(Zeile(db->QRubrik, "rId")); });
    // The name of the current category is read before the reload starts and handed over as the one
    // to find again.
    Menuepunkt(this, k, "MN_Alles_Rubriken__anzeigen",
               "Alle Rubriken anzeigen (alphabetisch sortiert)    [mittlere Maustaste] [Leertaste]",
               [db] { aufrufe().Rubriken_laden_und_finden(Zeile(db->QRubrik, "rRubrik")); });
    Menuepunkt(this, k, "MN_Text_zu_Rubr_Such", "Alle Titel zu dieser Rubrik zeigen   (Doppelklick)", [] {
        aufrufe().Texte_zur_Rubrik();
        aufrufe().Datensatz_anzeigen(Anzeige::Teilweise);
    });
    // Combines two lists: the keyword id comes from the current row of QSchlag, the category id
    // from that of QRubrik. The order of the arguments matters, since both are ids and swapping
    // them would still compile.
    Menuepunkt(this, k, "MN_AlleTxt_zu_Rubrik", "Alle Titel zu dieser Rubrik UND dem angewählten Schlagwort zeigen",
               [db] { aufrufe().Texte_zu_SW_und_Rubrik(Zeile(db->QSchlag, "rId"), Zeile(db->QRubrik, "rId")); });
    Menuepunkt(this, k, "MN_AlleTxt_akt_Rubrik_UND_zur_akt_Selektion",
               "Alle Titel zu dieser Rubrik UND der aktuellen Selektion zeigen",
               [] { aufrufe().Texte_zur_Rubrik_in_Auswahl(); });
    // The new name is whatever stands in the category search field at the click; no separate input
    // is opened here.
    Menuepunkt(this, k, "MN_Rubrik_neu_eingeben", "Rubrik neu eingeben",
               [this] { aufrufe().Rubrik_neu(Ed_SuchRubrik->text()); });
    Menuepunkt(this, k, "Mn_Rubrik_loeschen", "Rubrik löschen           [Entf] oder [-]",
               [db] { aufrufe().Rubrik_loeschen(Zeile(db->QRubrik, "rId"), Zeile(db->QRubrik, "rRubrik")); });
    // Ten names: eight are created above, while "MN_Rubrik_umbenennen" and
    // "MN_Rubrikliste_speichern" come from Schlagwortfelder_verbinden. If that has not run, Ordnen
    // throws at the first of the two.
    Ordnen(k,
           {"MN_Rubr_zuordnen", "MN_akt_Rubrik_an_alle_Selekt_Texte", "-", "MN_Alles_Rubriken__anzeigen", "-",
            "MN_Text_zu_Rubr_Such", "MN_AlleTxt_zu_Rubrik", "MN_AlleTxt_akt_Rubrik_UND_zur_akt_Selektion", "-",
            "MN_Rubrik_neu_eingeben", "MN_Rubrik_umbenennen", "Mn_Rubrik_loeschen", "-", "MN_Rubrikliste_speichern"});

    // Yellow keyword-group list.
    QMenu* y = PoM_GelbeListe;
    Menuepunkt(this, y, "MenuItem77", "Titel des angewählten Schlagworts anzeigen  [Doppelklick]",
               [db] { aufrufe().Texte_zum_Schlagwort(Zeile(db->QESw_gelbe_Liste, "rID")); });
    Menuepunkt(this, y, "MenuItem78",
               "Titel zur gesamten aktuell gewählten Schlagwortgruppe auflisten [mittl.Maus Leertaste]", [] {
                   aufrufe().Texte_der_Gruppe();
                   aufrufe().Datensatz_anzeigen(Anzeige::Teilweise);
               });
    y->addSeparator();
    Menuepunkt(this, y, "MenuItem64",
               "Dieses Schlagwort der \"gelben\" Gruppe dem aktuell selektierten Titel zuordnen  [+ - Taste]", [db] {
                   // The keyword is taken from the yellow list's own query, not from QSchlag,
                   // whose current row can be a different keyword. SW_Herkunft::Gelbe_Liste tells
                   // the called routine which list the request came from.
                   Abfrage* q = db->QESw_gelbe_Liste;
                   aufrufe().Schlagwort_zuordnen(Zeile(q, "rId"), Zeile(q, "rSchlagw"), Aktuelle_Text_ID,
                                                 Zeile(db->QText, Textspalte::rTitel), SW_Herkunft::Gelbe_Liste,
                                                 Rueckfrage::Mit, Textschlagworte::Neu_zeigen);
               });
    Menuepunkt(this, y, "Mn_gelbes_SW_loesen", "Angewähltes Schlagwort von der \"gelben\" Gruppe lösen [- Taste]",
               [] { aufrufe().SchlagwortvonGruppeloesen_n(); });
    y->addSeparator();
    // Closes the menu and nothing else.
    Eintrag_neu(y, "MenuItem80", "Liste schließen");

    // Keywords of the shown text.
    QMenu* o = PoM_SW_ok;
    Menuepunkt(this, o, "MN_alle_Texte_zu_SW", "Alle Titel zu diesem Schlagwort aufrufen [Doppelklick] [Return]",
               [this] { Alle_Texte_zu_diesem_SWok(); });
    Menuepunkt(this, o, "MN_Schlagwort_loesen", "Schlagwort vom aktuellen Titel lösen [Entf]", [db] {
        // Unlike the entry in the main keyword list, this one does not check for the link first:
        // the rows of QSchlagok already are keywords of the shown text.
        aufrufe().Schlagwort_vom_Text_loesen(Zeile(db->QSchlagok, "rId"), Zeile(db->QSchlagok, "rSchlagw"));
    });
    o->addSeparator();
    Menuepunkt(this, o, "MN_Alle_Titel_Schlagwort_ok_Liste", "Alle Titel zu dieser Schlagwort-Selektion zeigen", [db] {
        // This step takes the keyword from the current row of the text's own list and has to come
        // first. The second call is the one that MN_Titel_zu_akt_SW_Selektion uses for the main
        // list.
        aufrufe().Texte_aller_SW_des_Textes(Zeile(db->QSchlagok, "rSchlagw"));
        aufrufe().Texte_aller_SW();
    });
    Menuepunkt(this, o, "MN_Schlagworte_in_Hauptliste", "Diese Liste als Schlagwortliste anzeigen",
               [db] { aufrufe().SW_der_Texte_zeigen(Zeile(db->QSchlagok, "rSchlagw")); });
    o->addSeparator();

    // Titles of the chosen keyword.
    QMenu* a = PoM_Titel_in_Arbeitsblatt;
    Menuepunkt(this, a, "MN_Text_Aufrufen", "Diesen Text im Haupttextfeld aufrufen [Doppelklick]", [db] {
        // The id is taken from QTextok before anything is reloaded. All titles are then loaded,
        // because the title list may be narrowed to a selection that lacks this text and
        // Text_finden_ID would not find it there. The preview is hidden before the record is
        // displayed in the main window.
        const QString id = Zeile(db->QTextok, Textspalte::rID);
        aufrufe().Alle_Texte_laden();
        aufrufe().Text_finden_ID(id, Fehlmeldung::Melden);
        Form_Vorschau->hide();
        aufrufe().Datensatz_anzeigen(Anzeige::Teilweise);
    });
    Menuepunkt(this, a, "MN_Titel_zu_SW", "Diesen Text in das Arbeitsblatt legen", [this] {
        // Opens the worksheet through the same method as the title menu's entry and then hides the
        // preview.
        Arbeitsblatt_aufrufen();
        Form_Vorschau->hide();
    });
}
