// The operations of other windows that the list window and the title-list
// engine call, behind one seam. The standard set calls the real operations;
// tests install a recording set.
#pragma once

#include "lists/Listenmodus.h"

#include <QString>

class QKeyEvent;
class QLineEdit;
class QMenu;
class QPlainTextEdit;

class Listen_Aufrufe {
public:
    virtual ~Listen_Aufrufe() = default;

    // Record display and locating a text.
    virtual void Datensatz_anzeigen(int voll);
    virtual int Text_finden_ID(const QString& id, int meldung);
    virtual void Alle_Texte_laden();
    virtual int Texte_neu_abfragen(Listenmodus modus, int finden_id, const QString& id_liste);
    virtual void Anzahlen_zeigen();
    virtual void Textbuttons_ein();
    virtual void Link_speichern();
    // Save rule: stores the shown text when it was changed.
    virtual void Speichern_wenn_geaendert();

    // Keywords.
    virtual void Schlagworte_laden();
    virtual void Schlagworte_laden_und_finden(const QString& name);
    virtual void Schlagwort_finden(const QString& name);
    virtual void Texte_zum_Schlagwort(const QString& schlagwort_id);
    // gelb 1: wording of the yellow list; fragen 1: ask first; aktualisieren 1: reload the text's keywords.
    virtual void Schlagwort_zuordnen(const QString& schlagwort_id, const QString& schlagwort, const QString& text_id,
                                     const QString& titel, int gelb, int fragen, int aktualisieren);
    virtual void Schlagwort_loeschen(const QString& schlagwort_id, const QString& schlagwort);
    virtual void Schlagwort_vom_Text_loesen(const QString& schlagwort_id, const QString& schlagwort);
    virtual void Schlagwort_von_allen_loesen();
    virtual void Schlagworte_Auswahl_laden();
    virtual void Schlagworte_des_Textes(const QString& text_id);
    virtual void Texte_zum_Schlagwort_ok();
    // The keyword list: QSchlag := names starting with the prefix; the state of its buttons; a new keyword.
    virtual void Schlagworte_filtern(const QString& praefix);
    virtual void SW_Knopf_Zustand();
    virtual void Schlagwort_neu(const QString& name);

    // Categories.
    virtual void Rubriken_laden();
    virtual void Rubriken_laden_und_finden(const QString& name);
    virtual void Rubrik_finden(const QString& name);
    virtual void Texte_zur_Rubrik();
    virtual void Rubrik_zuordnen(const QString& rubrik_id, const QString& rubrik);
    virtual void Rubrik_loeschen(const QString& rubrik_id, const QString& rubrik);
    virtual void Rubriken_filtern(const QString& praefix);
    virtual void Rubrik_Knopf_Zustand();
    virtual void Rubrik_neu(const QString& name);

    // Keyword groups.
    virtual void Gruppe_zeigen(const QString& schlagwort_id);
    virtual void Texte_der_Gruppe();
    virtual void SchlagwortvonGruppeloesen_n();

    // Deleting a text.
    virtual void Text_loeschen(const QString& text_id);

    // Title prefix search of the title search edit.
    virtual void TitelvonBuchstabensuchen_n();

    // Shows the new-text mask.
    virtual void Neueingabe_Maske_zeigen();
    // Refreshes the counts of the word lists.
    virtual void Anzahl_Listen_Eintraege();

    // The text window.
    virtual void Haupttext_Focus_geben();
    virtual void Top_Info(int art);
    virtual void Zeige_Pfad(const QString& zusatz, const QString& text);
    virtual void Font_Anzeige();
    virtual void Recall_Liste_zu_Beginn_zeigen_n();
    virtual void Recall_Farben();
    // Opens or creates the word database.
    virtual void Autokeys_DB_initialisieren();
    // The orderly program end.
    virtual void Programm_beenden();

    // Operations the command box runs.
    virtual void PGP_Texte_auflisten();
    virtual void Text_merken();
    virtual void Auswahl_merken();
    virtual void Gemerkte_zuruecksetzen();
    virtual void Haeufige_Suchworte_zeigen();
    virtual void Arbeitsblatt_oeffnen_nn(QLineEdit* titel, QPlainTextEdit* text, QPlainTextEdit* hinweis,
                                         const QString& text_id, QLineEdit* link);
    virtual void Assoziative_Suche_aufrufen();
    virtual void Wortfragmentsuche(const QString& wort);

    // Marks, recalls and the remembered list of the shown text.
    virtual void Text_markieren();
    virtual void Markierung_loeschen();
    virtual void Recall_setzen();
    virtual void Recall_loeschen();
    virtual void Text_nicht_mehr_merken();
    // Export and copy of texts; aus_textfenster 1: the text window's fields.
    virtual void Aktuellen_Text_exportieren(int aus_textfenster);
    virtual void Auswahl_exportieren();
    virtual void Text_duplizieren();
    virtual void Tooltips_umschalten();
    // Opens the two-letter command box.
    virtual void Mache_Shortcut_visible();

    // The hot-key dispatcher (TArbeitsblatt.FormKeyDown); true when it handled the key.
    virtual bool FormKeyDown(QKeyEvent* taste);

    // Opens a list's popup menu.
    virtual void Popup_oeffnen(QMenu* menue);
};

// The set in use.
Listen_Aufrufe& aufrufe();
// Installs a set (nullptr: the standard set); answers the previous one.
Listen_Aufrufe* Listen_Aufrufe_setzen(Listen_Aufrufe* neu);
