// The operations of other windows that the list window and the title-list
// engine call, behind one seam. The program installs the set that calls the
// real operations (program/Listen_Aufrufe_Programm.h); tests install a
// recording set. A call with no set installed throws.
#pragma once

#include "lists/logik/Exportquelle.h"
#include "lists/logik/Listenmodus.h"
#include "lists/logik/Schlagwort_Zuordnung.h"
#include "lists/logik/Textanzeige.h"

#include <QString>

class QFont;
class QKeyEvent;
class QMenu;
class QObject;
class QPlainTextEdit;
class QPoint;
class QWidget;

class Listen_Aufrufe {
public:
    virtual ~Listen_Aufrufe() = default;

    // Record display and locating a text.
    virtual void Datensatz_anzeigen(Anzeige voll) = 0;
    // True when the text was found (and shown).
    virtual bool Text_finden_ID(const QString& id, Fehlmeldung meldung) = 0;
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
    virtual void Schlagwort_zuordnen(const QString& schlagwort_id, const QString& schlagwort, const QString& text_id,
                                     const QString& titel, SW_Herkunft herkunft, Rueckfrage frage,
                                     Textschlagworte danach) = 0;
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
    virtual void Top_Info(Titelart art) = 0;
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
    // The worksheet on the shown text's fields.
    virtual void Arbeitsblatt_oeffnen_nn(const QString& text_id) = 0;
    virtual void Assoziative_Suche_aufrufen() = 0;
    virtual void Wortfragmentsuche(const QString& wort) = 0;

    // Marks, recalls and the remembered list of the shown text.
    virtual void Text_markieren() = 0;
    virtual void Markierung_loeschen() = 0;
    virtual void Recall_setzen() = 0;
    virtual void Recall_loeschen() = 0;
    virtual void Text_nicht_mehr_merken() = 0;
    // Export and copy of texts.
    virtual void Aktuellen_Text_exportieren(Exportquelle quelle) = 0;
    virtual void Auswahl_exportieren() = 0;
    virtual void Text_duplizieren() = 0;
    virtual void Tooltips_umschalten() = 0;
    // Opens the two-letter command box.
    virtual void Mache_Shortcut_visible() = 0;

    // The hot-key dispatcher (TArbeitsblatt.FormKeyDown); true when it handled the key.
    virtual bool FormKeyDown(QKeyEvent* taste) = 0;

    // Opens a list's popup menu.
    virtual void Popup_oeffnen(QMenu* menue) = 0;

    // The text window, as far as the list window reaches it.
    virtual void Datensatz__updaten_und_Oberflaeche_bearbeiten() = 0;
    virtual void Textfenster_zeigen() = 0;
    virtual void Textfenster_heben() = 0;
    virtual void Textfenster_ohne_Groessengrenze() = 0;
    virtual void Textfenster_Auswahl_heben() = 0;
    // The list window's hover filter also watches the text window.
    virtual void Textfenster_Filter_setzen(QObject* filter) = 0;
    virtual void Andere_Rubrik_freigeben(bool an) = 0;
    // Focus and warning colours of the title, body and hint fields.
    virtual void Textfeld_Farben() = 0;
    // The shown count of calls of the text goes up by one.
    virtual void Haeufigkeit_hochzaehlen() = 0;
    // The text window's fields, or its link field, hold nothing unsaved.
    virtual void Text_als_gespeichert_markieren() = 0;
    virtual void Link_als_gespeichert_markieren() = 0;
    // The next full display is counted as the first of the run.
    virtual void Aufrufzaehler_zuruecksetzen() = 0;
    // The preview takes the body's font size less one and sits beside the text window.
    virtual void Vorschau_ausrichten(QWidget* vorschau, QPlainTextEdit* memo) = 0;
    virtual QFont Haupttext_Schrift() = 0;
    virtual void Haupttext_Schrift_setzen(const QFont& schrift) = 0;
    // The word at the body's caret; the word around a position of any text field.
    virtual QString Wort_am_Textcursor() = 0;
    virtual QString Wort_extrahieren(QWidget* feld, int position) = 0;
    virtual int Arbeitsblatt_Breite() = 0;

    // The new-text mask filled with a title, text and hint; a list stored as a new text.
    virtual void Neueingabe_Maske_fuellen(const QString& titel, const QString& text, const QString& hinweis) = 0;
    // The focus on the new-text mask's save button.
    virtual void Maske_Speichern_fokussieren() = 0;
    virtual void Als_Text_speichern(const QString& titel_anfang, const QString& liste) = 0;

    // Other windows opened from the list window.
    virtual void Datensicherung_zeigen() = 0;
    virtual void DB_wechseln_zeigen() = 0;
    virtual void Neue_DatBank_Maske_zeigen() = 0;
    virtual void Pfade_zeigen() = 0;
    virtual void Links_zeigen() = 0;
    virtual void Links_laden() = 0;
    virtual void Textanalyse_zeigen() = 0;
    virtual void Wort_austauschen_zeigen() = 0;
    virtual void Import_zeigen() = 0;
    virtual void Loeschfunktionen_zeigen() = 0;
    virtual void Verschluesselung_zeigen() = 0;
    // The shown body encrypted or decrypted in the crypto window.
    virtual void Reza_eigenen_Text_ver_ent_cryptieren_n() = 0;
    virtual void HD_Saeubern_zeigen() = 0;
    virtual void Hash_zeigen() = 0;
    virtual void Recall_Fenster_heben() = 0;
    virtual void SW_Gruppe_zeigen(const QPoint& ort) = 0;
    // The merge window with the keyword that stays.
    virtual void SW_verbinden_zeigen(const QString& schlagwort_id, const QString& schlagwort) = 0;

    // The program level.
    virtual void Programm_sofort_beenden() = 0;
    // The start page leaves once the list window is up.
    virtual void Startseite_ausblenden() = 0;
    virtual void Tooltips_anwenden() = 0;
    virtual void Ini_Datei_schreiben() = 0;
    virtual bool Datenbank_pruefen_und_oeffnen(const QString& datei) = 0;
    virtual void Schriften_Standard_setzen() = 0;
    virtual void Schriften_uebertragen() = 0;
    virtual void Fensterpositionen_initialisieren() = 0;
    virtual void Flag_Constraints_einstellen() = 0;
    virtual void Textgroessen_nn(int knopf_groesse, int text_groesse) = 0;

    // Keyword and category statements; renaming answers the id of another one of that name, else 0.
    virtual qint64 Schlagwort_umbenennen(qint64 schlagwort_id, const QString& name) = 0;
    virtual qint64 Rubrik_umbenennen(qint64 rubrik_id, const QString& name) = 0;
    virtual void Schlagwort_zu_allen_hinzufuegen(const QString& schlagwort_id) = 0;
    virtual void Texte_aller_SW() = 0;
    virtual void Texte_Y88_zeigen(const QString& schlagwort_id) = 0;
    virtual void Rubrik_an_alle_zuordnen(const QString& rubrik_id) = 0;
    virtual void Texte_zur_Rubrik_in_Auswahl() = 0;
    virtual void Texte_zu_SW_und_Rubrik(const QString& schlagwort_id, const QString& rubrik_id) = 0;
    // True when the text has the keyword.
    virtual bool Verknuepfung_existiert(const QString& text_id, const QString& schlagwort_id) = 0;
    virtual void Texte_aller_SW_des_Textes(const QString& name) = 0;
    virtual void SW_der_Texte_zeigen(const QString& name) = 0;
};

// The set in use; throws std::logic_error when none is installed.
Listen_Aufrufe& aufrufe();
// Installs a set (nullptr: none); answers the previous one.
Listen_Aufrufe* Listen_Aufrufe_setzen(Listen_Aufrufe* neu);
