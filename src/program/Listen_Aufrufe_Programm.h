// The real operations behind the list seam, installed by Fenster_erzeugen.
#pragma once

#include "lists/Listen_Aufrufe.h"

class Listen_Aufrufe_Programm : public Listen_Aufrufe {
public:
    // Record display and locating a text.
    void Datensatz_anzeigen(Anzeige voll) override;
    bool Text_finden_ID(const QString& id, Fehlmeldung meldung) override;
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
    void Schlagwort_zuordnen(const QString& schlagwort_id, const QString& schlagwort, const QString& text_id,
                             const QString& titel, SW_Herkunft herkunft, Rueckfrage frage,
                             Textschlagworte danach) override;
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
    void Top_Info(Titelart art) override;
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
    void Arbeitsblatt_oeffnen_nn(const QString& text_id) override;
    void Assoziative_Suche_aufrufen() override;
    void Wortfragmentsuche(const QString& wort) override;

    // Marks, recalls and the remembered list of the shown text.
    void Text_markieren() override;
    void Markierung_loeschen() override;
    void Recall_setzen() override;
    void Recall_loeschen() override;
    void Text_nicht_mehr_merken() override;
    // Export and copy of texts.
    void Aktuellen_Text_exportieren(Exportquelle quelle) override;
    void Auswahl_exportieren() override;
    void Text_duplizieren() override;
    void Tooltips_umschalten() override;
    // Opens the two-letter command box.
    void Mache_Shortcut_visible() override;

    // The hot-key dispatcher (TArbeitsblatt.FormKeyDown); true when it handled the key.
    bool FormKeyDown(QKeyEvent* taste) override;

    // Opens a list's popup menu.
    void Popup_oeffnen(QMenu* menue) override;

    // The text window, as far as the list window reaches it.
    void Datensatz__updaten_und_Oberflaeche_bearbeiten() override;
    void Textfenster_zeigen() override;
    void Textfenster_heben() override;
    void Textfenster_ohne_Groessengrenze() override;
    void Textfenster_Auswahl_heben() override;
    // The list window's hover filter also watches the text window.
    void Textfenster_Filter_setzen(QObject* filter) override;
    void Andere_Rubrik_freigeben(bool an) override;
    // Focus and warning colours of the title, body and hint fields.
    void Textfeld_Farben() override;
    // The shown count of calls of the text goes up by one.
    void Haeufigkeit_hochzaehlen() override;
    void Text_als_gespeichert_markieren() override;
    void Link_als_gespeichert_markieren() override;
    void Aufrufzaehler_zuruecksetzen() override;
    // The preview takes the body's font size less one and sits beside the text window.
    void Vorschau_ausrichten(QWidget* vorschau, QPlainTextEdit* memo) override;
    QFont Haupttext_Schrift() override;
    void Haupttext_Schrift_setzen(const QFont& schrift) override;
    // The word at the body's caret; the word around a position of any text field.
    QString Wort_am_Textcursor() override;
    QString Wort_extrahieren(QWidget* feld, int position) override;
    int Arbeitsblatt_Breite() override;

    // The new-text mask filled with a title, text and hint; a list stored as a new text.
    void Neueingabe_Maske_fuellen(const QString& titel, const QString& text, const QString& hinweis) override;
    void Maske_Speichern_fokussieren() override;
    void Als_Text_speichern(const QString& titel_anfang, const QString& liste) override;

    // Other windows opened from the list window.
    void Datensicherung_zeigen() override;
    void DB_wechseln_zeigen() override;
    void Neue_DatBank_Maske_zeigen() override;
    void Pfade_zeigen() override;
    void Links_zeigen() override;
    void Links_laden() override;
    void Textanalyse_zeigen() override;
    void Wort_austauschen_zeigen() override;
    void Import_zeigen() override;
    void Loeschfunktionen_zeigen() override;
    void Verschluesselung_zeigen() override;
    // The shown body encrypted or decrypted in the crypto window.
    void Reza_eigenen_Text_ver_ent_cryptieren_n() override;
    void HD_Saeubern_zeigen() override;
    void Hash_zeigen() override;
    void Recall_Fenster_heben() override;
    void SW_Gruppe_zeigen(const QPoint& ort) override;
    // The merge window with the keyword that stays.
    void SW_verbinden_zeigen(const QString& schlagwort_id, const QString& schlagwort) override;

    // The program level.
    void Programm_sofort_beenden() override;
    // The start page leaves once the list window is up.
    void Startseite_ausblenden() override;
    void Tooltips_anwenden() override;
    void Ini_Datei_schreiben() override;
    bool Datenbank_pruefen_und_oeffnen(const QString& datei) override;
    void Schriften_Standard_setzen() override;
    void Schriften_uebertragen() override;
    void Fensterpositionen_initialisieren() override;
    void Flag_Constraints_einstellen() override;
    void Textgroessen_nn(int knopf_groesse, int text_groesse) override;

    // Keyword and category statements; renaming answers the id of another one of that name, else 0.
    qint64 Schlagwort_umbenennen(qint64 schlagwort_id, const QString& name) override;
    qint64 Rubrik_umbenennen(qint64 rubrik_id, const QString& name) override;
    void Schlagwort_zu_allen_hinzufuegen(const QString& schlagwort_id) override;
    void Texte_aller_SW() override;
    void Texte_Y88_zeigen(const QString& schlagwort_id) override;
    void Rubrik_an_alle_zuordnen(const QString& rubrik_id) override;
    void Texte_zur_Rubrik_in_Auswahl() override;
    void Texte_zu_SW_und_Rubrik(const QString& schlagwort_id, const QString& rubrik_id) override;
    // True when the text has the keyword.
    bool Verknuepfung_existiert(const QString& text_id, const QString& schlagwort_id) override;
    void Texte_aller_SW_des_Textes(const QString& name) override;
    void SW_der_Texte_zeigen(const QString& name) override;
};
