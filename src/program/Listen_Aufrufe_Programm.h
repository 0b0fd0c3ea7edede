// The real operations behind the list seam, installed by Fenster_erzeugen.
#pragma once

#include "lists/Listen_Aufrufe.h"

class Listen_Aufrufe_Programm : public Listen_Aufrufe {
public:
    // Record display and locating a text.
    void Datensatz_anzeigen(int voll) override;
    int Text_finden_ID(const QString& id, int meldung) override;
    void Alle_Texte_laden() override;
    int Texte_neu_abfragen(Listenmodus modus, int finden_id, const QString& id_liste) override;
    void Anzahlen_zeigen() override;
    void Textbuttons_ein() override;
    void Link_speichern() override;
    // Save rule: stores the shown text when it was changed.
    void Speichern_wenn_geaendert() override;

    // Keywords.
    void Schlagworte_laden() override;
    void Schlagworte_laden_und_finden(const QString& name) override;
    void Schlagwort_finden(const QString& name) override;
    void Texte_zum_Schlagwort(const QString& schlagwort_id) override;
    // gelb 1: wording of the yellow list; fragen 1: ask first; aktualisieren 1: reload the text's keywords.
    void Schlagwort_zuordnen(const QString& schlagwort_id, const QString& schlagwort, const QString& text_id,
                             const QString& titel, int gelb, int fragen, int aktualisieren) override;
    void Schlagwort_loeschen(const QString& schlagwort_id, const QString& schlagwort) override;
    void Schlagwort_vom_Text_loesen(const QString& schlagwort_id, const QString& schlagwort) override;
    void Schlagwort_von_allen_loesen() override;
    void Schlagworte_Auswahl_laden() override;
    void Schlagworte_des_Textes(const QString& text_id) override;
    void Texte_zum_Schlagwort_ok() override;
    // The keyword list: QSchlag := names starting with the prefix; the state of its buttons; a new keyword.
    void Schlagworte_filtern(const QString& praefix) override;
    void SW_Knopf_Zustand() override;
    void Schlagwort_neu(const QString& name) override;

    // Categories.
    void Rubriken_laden() override;
    void Rubriken_laden_und_finden(const QString& name) override;
    void Rubrik_finden(const QString& name) override;
    void Texte_zur_Rubrik() override;
    void Rubrik_zuordnen(const QString& rubrik_id, const QString& rubrik) override;
    void Rubrik_loeschen(const QString& rubrik_id, const QString& rubrik) override;
    void Rubriken_filtern(const QString& praefix) override;
    void Rubrik_Knopf_Zustand() override;
    void Rubrik_neu(const QString& name) override;

    // Keyword groups.
    void Gruppe_zeigen(const QString& schlagwort_id) override;
    void Texte_der_Gruppe() override;
    void SchlagwortvonGruppeloesen_n() override;

    // Deleting a text.
    void Text_loeschen(const QString& text_id) override;

    // Title prefix search of the title search edit.
    void TitelvonBuchstabensuchen_n() override;

    // Shows the new-text mask.
    void Neueingabe_Maske_zeigen() override;
    // Refreshes the counts of the word lists.
    void Anzahl_Listen_Eintraege() override;

    // The text window.
    void Haupttext_Focus_geben() override;
    void Top_Info(int art) override;
    void Zeige_Pfad(const QString& zusatz, const QString& text) override;
    void Font_Anzeige() override;
    void Recall_Liste_zu_Beginn_zeigen_n() override;
    void Recall_Farben() override;
    // Opens or creates the word database.
    void Autokeys_DB_initialisieren() override;
    // The orderly program end.
    void Programm_beenden() override;

    // Operations the command box runs.
    void PGP_Texte_auflisten() override;
    void Text_merken() override;
    void Auswahl_merken() override;
    void Gemerkte_zuruecksetzen() override;
    void Haeufige_Suchworte_zeigen() override;
    void Arbeitsblatt_oeffnen_nn(QLineEdit* titel, QPlainTextEdit* text, QPlainTextEdit* hinweis,
                                 const QString& text_id, QLineEdit* link) override;
    void Assoziative_Suche_aufrufen() override;
    void Wortfragmentsuche(const QString& wort) override;

    // Marks, recalls and the remembered list of the shown text.
    void Text_markieren() override;
    void Markierung_loeschen() override;
    void Recall_setzen() override;
    void Recall_loeschen() override;
    void Text_nicht_mehr_merken() override;
    // Export and copy of texts; aus_textfenster 1: the text window's fields.
    void Aktuellen_Text_exportieren(int aus_textfenster) override;
    void Auswahl_exportieren() override;
    void Text_duplizieren() override;
    void Tooltips_umschalten() override;
    // Opens the two-letter command box.
    void Mache_Shortcut_visible() override;

    // The hot-key dispatcher (TArbeitsblatt.FormKeyDown); true when it handled the key.
    bool FormKeyDown(QKeyEvent* taste) override;

    // Opens a list's popup menu.
    void Popup_oeffnen(QMenu* menue) override;
};
