// The operations of other windows that the list window and the title-list
// engine call, behind one seam. The program installs the set that calls the
// real operations (program/Listen_Aufrufe_Programm.h); tests install a
// recording set. A call with no set installed throws.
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
    virtual void Datensatz_anzeigen(int voll) = 0;
    virtual int Text_finden_ID(const QString& id, int meldung) = 0;
    virtual void Alle_Texte_laden() = 0;
    virtual int Texte_neu_abfragen(Listenmodus modus, int finden_id, const QString& id_liste) = 0;
    virtual void Anzahlen_zeigen() = 0;
    virtual void Textbuttons_ein() = 0;
    virtual void Link_speichern() = 0;
    // Save rule: stores the shown text when it was changed.
    virtual void Speichern_wenn_geaendert() = 0;

    // Keywords.
    virtual void Schlagworte_laden() = 0;
    virtual void Schlagworte_laden_und_finden(const QString& name) = 0;
    virtual void Schlagwort_finden(const QString& name) = 0;
    virtual void Texte_zum_Schlagwort(const QString& schlagwort_id) = 0;
    // gelb 1: wording of the yellow list; fragen 1: ask first; aktualisieren 1: reload the text's keywords.
    virtual void Schlagwort_zuordnen(const QString& schlagwort_id, const QString& schlagwort, const QString& text_id,
                                     const QString& titel, int gelb, int fragen, int aktualisieren) = 0;
    virtual void Schlagwort_loeschen(const QString& schlagwort_id, const QString& schlagwort) = 0;
    virtual void Schlagwort_vom_Text_loesen(const QString& schlagwort_id, const QString& schlagwort) = 0;
    virtual void Schlagwort_von_allen_loesen() = 0;
    virtual void Schlagworte_Auswahl_laden() = 0;
    virtual void Schlagworte_des_Textes(const QString& text_id) = 0;
    virtual void Texte_zum_Schlagwort_ok() = 0;
    // The keyword list: QSchlag := names starting with the prefix; the state of its buttons; a new keyword.
    virtual void Schlagworte_filtern(const QString& praefix) = 0;
    virtual void SW_Knopf_Zustand() = 0;
    virtual void Schlagwort_neu(const QString& name) = 0;

    // Categories.
    virtual void Rubriken_laden() = 0;
    virtual void Rubriken_laden_und_finden(const QString& name) = 0;
    virtual void Rubrik_finden(const QString& name) = 0;
    virtual void Texte_zur_Rubrik() = 0;
    virtual void Rubrik_zuordnen(const QString& rubrik_id, const QString& rubrik) = 0;
    virtual void Rubrik_loeschen(const QString& rubrik_id, const QString& rubrik) = 0;
    virtual void Rubriken_filtern(const QString& praefix) = 0;
    virtual void Rubrik_Knopf_Zustand() = 0;
    virtual void Rubrik_neu(const QString& name) = 0;

    // Keyword groups.
    virtual void Gruppe_zeigen(const QString& schlagwort_id) = 0;
    virtual void Texte_der_Gruppe() = 0;
    virtual void SchlagwortvonGruppeloesen_n() = 0;

    // Deleting a text.
    virtual void Text_loeschen(const QString& text_id) = 0;

    // Title prefix search of the title search edit.
    virtual void TitelvonBuchstabensuchen_n() = 0;

    // Shows the new-text mask.
    virtual void Neueingabe_Maske_zeigen() = 0;
    // Refreshes the counts of the word lists.
    virtual void Anzahl_Listen_Eintraege() = 0;

    // The text window.
    virtual void Haupttext_Focus_geben() = 0;
    virtual void Top_Info(int art) = 0;
    virtual void Zeige_Pfad(const QString& zusatz, const QString& text) = 0;
    virtual void Font_Anzeige() = 0;
    virtual void Recall_Liste_zu_Beginn_zeigen_n() = 0;
    virtual void Recall_Farben() = 0;
    // Opens or creates the word database.
    virtual void Autokeys_DB_initialisieren() = 0;
    // The orderly program end.
    virtual void Programm_beenden() = 0;

    // Operations the command box runs.
    virtual void PGP_Texte_auflisten() = 0;
    virtual void Text_merken() = 0;
    virtual void Auswahl_merken() = 0;
    virtual void Gemerkte_zuruecksetzen() = 0;
    virtual void Haeufige_Suchworte_zeigen() = 0;
    virtual void Arbeitsblatt_oeffnen_nn(QLineEdit* titel, QPlainTextEdit* text, QPlainTextEdit* hinweis,
                                         const QString& text_id, QLineEdit* link) = 0;
    virtual void Assoziative_Suche_aufrufen() = 0;
    virtual void Wortfragmentsuche(const QString& wort) = 0;

    // Marks, recalls and the remembered list of the shown text.
    virtual void Text_markieren() = 0;
    virtual void Markierung_loeschen() = 0;
    virtual void Recall_setzen() = 0;
    virtual void Recall_loeschen() = 0;
    virtual void Text_nicht_mehr_merken() = 0;
    // Export and copy of texts; aus_textfenster 1: the text window's fields.
    virtual void Aktuellen_Text_exportieren(int aus_textfenster) = 0;
    virtual void Auswahl_exportieren() = 0;
    virtual void Text_duplizieren() = 0;
    virtual void Tooltips_umschalten() = 0;
    // Opens the two-letter command box.
    virtual void Mache_Shortcut_visible() = 0;

    // The hot-key dispatcher (TArbeitsblatt.FormKeyDown); true when it handled the key.
    virtual bool FormKeyDown(QKeyEvent* taste) = 0;

    // Opens a list's popup menu.
    virtual void Popup_oeffnen(QMenu* menue) = 0;
};

// The set in use; throws std::logic_error when none is installed.
Listen_Aufrufe& aufrufe();
// Installs a set (nullptr: none); answers the previous one.
Listen_Aufrufe* Listen_Aufrufe_setzen(Listen_Aufrufe* neu);
