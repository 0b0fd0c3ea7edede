// The text window F_Text: shows and edits the current text of the title list.
#pragma once

#include "datastore/Textzeile.h"
#include "lists/logik/Textanzeige.h"
#include "platform/DbFehler.h"
#include "platform/Fehlergrenze.h"
#include "platform/Kalender.h"
#include "platform/Tafel.h"
#include "texts/Textfenster_Zustand.h"

#include <QAction>

#include <QDate>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPoint>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <stdexcept>

class TF_Text : public QWidget {
    Q_OBJECT
public:
    explicit TF_Text(QWidget* parent = nullptr);

    // The fields as the user has them now (rTitel, rText, rHinweis, MC),
    // with the rID of the text they belong to (Aktuelle_Text_ID).
    Textzeile Eingabe() const;

    // Status line; both empty shows the database path.
    void Zeige_Pfad(const QString& zusatz, const QString& text);
    // Window caption: "Textfeld" or the database path.
    void Top_Info(Titelart art);
    // Stores the shown text and updates the windows; a text without an edit
    // needs no write, only its call is stamped.
    void Datensatz__updaten_und_Oberflaeche_bearbeiten();
    // Stores the three fields and the link into the text id; false when no
    // text has that id. A write that fails throws its reason in German and,
    // like a missing text, holds back the automatic saves until the next edit.
    bool Felder_speichern(const QString& id);
    // True while the automatic saves wait after a failed one.
    bool Speichern_ausgesetzt() const { return speichern_ausgesetzt; }
    // True from a write that failed (and was reported) until the next edit
    // or a write that succeeds.
    bool Schreibfehler_offen() const { return schreibfehler_offen; }
    // The shown words, whose text was deleted meanwhile, offered as a new
    // text; answers its rID, or "" on No (which keeps or drops the words as
    // the question says).
    QString Geloeschten_Text_neu_anlegen(bool verwerfen_bei_nein);
    // Common change handler of title, body and hint.
    void Datensatz_wurde_geaendert();
    // Announces Datensatz_angezeigt; the record display calls it at its step.
    void Datensatz_angezeigt_melden();
    // Puts the undo snapshot back into the three fields.
    void UnDo_gemerkten_Inhalt_einlesen();
    // Layout for the window's size.
    void Form_Groesse_aendern();

    // The record display (Datensatz_anzeigen.cpp): fills the window from the
    // current row of QText; the free functions there forward to these.
    void Datensatz_zeigen(Anzeige voll);
    // Empties the fields and the undo snapshot without storing anything.
    void Felder_leeren();
    // Link label and link panel.
    void Link_Hinweis_einblenden();
    // Stores an edited link field into MC of the shown text.
    void Link_sichern();
    // The button and selection panels shown, or hidden with the pin (Textbuttons.cpp).
    void Textbuttons_zeigen(bool an);

    // The word around position (a caret) of an edit or memo.
    static QString Wort_extrahieren(QWidget* feld, int position);
    // The link around position (a caret), re-based into the program folder
    // when it points into the link-target folder (with a message).
    static QString URL_extrahieren(QWidget* feld, int position);
    // One fragment-search step in a memo (the body or another window's)
    // from Wortsuche_Position() on.
    void Wort_Such_Prozedur(QPlainTextEdit* memo, const QString& wort);

    // Word pick of the body (feld 1) or the hint (2) and its popup.
    void Wort_selektieren_in_Memo(int feld);
    // Opens the fragment-search panel with a word.
    void Wortfragmentsuche(const QString& wort);
    // Colour of the link opener: a 1 red, otherwise its own.
    void Swapfarbe_aktivieren(int a);
    // Body font and title-list font in Lb_Font_Anzeige.
    void Font_Anzeige();
    // Focus into the body with a full display.
    void Haupttext_Focus_geben();
    // Shows the two-letter command box beside this window, its edit focused.
    void Mache_Shortcut_visible();
    // Fills and shows the recall notice: 0 no recall, 1 none due, 2 some due.
    int Recall_Liste_zu_Beginn_zeigen_n();

    // What other windows ask of the text window (F_Text_Zugang.cpp).
    // The body as the program sets it (only a change is written), its font,
    // the word at its caret, its selection dropped (the caret stays).
    void Haupttext_setzen(const QString& text);
    QFont Haupttext_Schrift() const;
    void Haupttext_Schrift_setzen(const QFont& f);
    QString Wort_am_Cursor() const;
    // The fragment search with the word at the body's caret.
    void Fragmentsuche_am_Cursor();
    void Haupttext_Auswahl_aufheben();
    // Opens the link at the caret of the body or the hint, whichever has the focus.
    void Link_am_Cursor_oeffnen();
    // A place this far from the window's top-left corner.
    QPoint Ort_versetzt(int dx, int dy) const;
    // The pin value.
    QString Pin() const;
    void Pin_setzen(const QString& pin);
    // Caption and hover-help edit name the open database.
    void Datenbank_nennen();
    // Only the hover-help edit names it.
    void Datenbank_im_Hinweis_nennen();
    void Speicheranzeige_faerben(quint32 bbggrr);
    // Title, body and hint: the focused one pale green; an encrypted text or
    // one the worksheet holds red and pink.
    void Eingabefelder_faerben();
    // Title, body and hint in their own colours.
    void Eingabefelder_Grundfarben();
    // The farewell in title and body.
    void Abschied_zeigen(const QString& titel, const QString& text);
    // The recall and mark fields of the shown text.
    void Recallfeld_zeigen(const QString& text, quint32 bbggrr);
    void Markerfeld_zeigen(const QString& text, quint32 bbggrr);
    // A date from the window's calendar; nothing when cancelled.
    std::optional<QDate> Datum_waehlen(const QDate& start);
    // The panel that tells whether the tooltips are on.
    void Tooltip_Anzeige_zeigen(bool an);
    // The call counter of the shown text, one up.
    void Haeufigkeit_hochzaehlen();
    // The selection panel in front.
    void Auswahl_heben();
    void Andere_Rubrik_freigeben(bool an);
    void Ohne_Groessengrenze();

    // The editing state (F_Text_Zustand.cpp): read through these queries,
    // changed only through the operations below.
    // Title, body or hint has unsaved changes.
    bool Text_geaendert() const { return zustand.text_geaendert; }
    // The link field has an unsaved change.
    bool Link_geaendert() const { return zustand.link_geaendert; }
    // The shown text's body holds an armored message (as last checked).
    bool Text_ist_PGP() const { return zustand.text_ist_pgp; }
    // Full text displays in this run.
    int Aufrufzaehler() const { return zustand.aufrufzaehler; }
    // 1-based start of the next fragment search; 0 reads as 1.
    int Wortsuche_Position() const { return zustand.wortsuche_position; }
    // Recall state of the shown text: 0 none, 1 later, 2 due.
    int Recall_Zustand() const { return zustand.recall_zustand; }
    // The word picked last.
    QString Gewaehltes_Wort() const { return zustand.gewaehltes_wort; }
    // The undo snapshot (rTitel, rText, rHinweis).
    Textzeile Undo_Inhalt() const;
    // Title, body and hint hold nothing unsaved any more: stored, refilled
    // from the database or not to be stored.
    void Text_als_gespeichert_markieren();
    // The link field holds nothing unsaved any more.
    void Link_als_gespeichert_markieren();
    // The link field holds an unsaved change.
    void Link_als_geaendert_markieren();
    // Whether the body holds an armored message, from the body as it stands.
    void PGP_Text_pruefen();
    // A full display: the fragment search starts at the top again, and the
    // display is counted (answers the new count).
    void Wortsuche_von_vorn();
    int Anzeige_zaehlen();
    // The next display is counted as the first of the run.
    void Aufrufzaehler_zuruecksetzen();
    // The recall state of the current title-list row, kept; answers it.
    int Recall_Zustand_ermitteln();
    // Copies the three fields into the undo snapshot, or empties it.
    void Undo_Inhalt_merken();
    void Undo_Inhalt_vergessen();
    // The whole editing state back to its start values.
    void Zustand_zuruecksetzen();

    // What a click into the body does: the text window in front, the lists'
    // marks and hints gone, the call counted. The crypto window comes back
    // here when it closes.
    void Zum_Text_zurueckkehren();

signals:
    // What the text window announces; other windows answer for themselves
    // (Textfenster_verbinden).
    // The user changed title, body or hint.
    void Eingabe_geaendert();
    // Datensatz_anzeigen showed the current row (the step after the read-only check).
    void Datensatz_angezeigt();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    // What eventFilter does, under the error boundary.
    bool Eingabe_filtern(QObject* o, QEvent* e);
    void resizeEvent(QResizeEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Dropped files are accepted and ignored.
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    // Handlers.
    void Ed_Bild_LinkChange();
    void Ed_Bild_LinkEditingDone();
    void BtKlein3Click();
    void BTEndeClick();
    void Bt_Liste_hinterherClick();
    void Pn__HistorieClick();
    void Bt_Wort__suchenClick();
    void Bt_Wort__suchen_EndeClick();
    void Bt_Link_oeffnenClick();
    void Bt_Link_SuchenClick();
    void BT__HIlfeClick();
    void Bt_Text_markClick();
    void Bt_RecallClick();
    void Bt__ursprung_UndoClick();
    void Pn_Gespeichert2Click();
    void Bt_PinMeClick();
    void Bt_Un_PinMeClick();
    void Bt_Liste_vorherClick();
    void Timer_Datum_UhrTimer();
    void NMemoTextDblClick();

    // Components (object names as given).
    Tafel *Pn_Textausgabe_Gesamtfeld, *Pn__Bild_Link_oeffnen, *Pn_Schlagwort_Anwahl_MOuse_control, *Pn_Hinweise,
        *Pn_Text_Buttons, *Pn_Auswahl, *Pn_Bild_Link, *Pn_Ende, *Pn_Gespeichert2, *Pn_UpdUrsp, *Pn_Wortsuche,
        *PnTooltipsanzeige, *Pn_Recall, *Pn_TextMarkieren, *Pn_Butt_Hist, *Pn__Historie, *Pn_blaettern,
        *Pn_PinMe_Zeichen, *Pn_Dat_erstellt, *Pn_Dat_geaendert;
    QPushButton *BtAndereRubrik, *BtKlein3, *Bt_Normgr3, *BtNeuerTextA1, *BtText_loeschen1, *BTEnde, *BT__HIlfe,
        *Bt__ursprung_Undo, *Sich__Kopie, *Bt_Wort__suchen, *Bt_Wort__suchen_Ende, *Bt_Recall, *Bt_Text_mark,
        *Bt_Liste_vorher, *Bt_Liste_hinterher, *Bt_PinMe, *Bt_Un_PinMe, *Bt_Link_oeffnen, *Bt_Link_Suchen;
    QLineEdit *NEditTitel, *Ed_Rubrik, *Ed_Maus_Hinweis, *Ed_Wort_suchen, *Ed_Recall, *Ed_Marker, *Ed_PinMe,
        *Ed_Bild_Link;
    QPlainTextEdit *NMemoText, *NMemoHinweis;
    QLabel *Hinweise1, *LbAktZeit, *Label27, *Label32, *Label33, *LB_X2_Haeufigkeit, *Lb_akt_Aufrufe, *Lb_Font_Anzeige,
        *Lb_Link_zugewiesen, *Lb_Link_Hinweis1, *Lb_Link_Hinweis2, *Lb_Link_Suchen, *Lb_Shaped;
    QTimer* Timer_Datum_Uhr;
    QMenu *Pop_wichtig, *Pop_Recall, *Pop_Mouseup, *Pop_Textfeld;
    Kalender_Dialog* Kalender;
    // Items of the word popup.
    QAction *MN_Mousepopup, *MN_Wort_in_Zwischenspeicher, *MN_Wortsuche_gesamte_DB, *MN_Wortsuche_aktuelle_Selektion,
        *MN_Wortfragm_Suche, *MN_mit_Wort_zur_Keywort_Liste, *MN_als_SW_eintragen, *MN_als_Rubrik_eintragenMenuItem8,
        *MN_URL_Datei_oeffnen, *Mn_Wort_austauschen;
    // Items of the list shortcuts.
    QAction *MN_Wortfragment_Suche, *MN_Arbeitsblatt, *MN_Crypto, *MN__Text_chronologisch, *MN__wichtige_Texte,
        *MN_Termine_Recalls, *MN__Historie, *MN__Textaenderung_chronologisch, *MN_Keywords_Suchworte,
        *MN__Alle_Texte_zeigen;
    // Items of the mark and recall popups.
    QAction *Mn_Wichtig_Txt_aufrufen, *Mn_Wichtig_Txt_als_wichtig_kennzeichnen, *Mn_Wichtig_Txt_entfernen,
        *Mn_Wichtig_wieder_ALLE_Texte_zeigen, *Mn_Wichtig_popup_schliessen, *Mn_Recall_Txt_aufrufen,
        *Mn_Recall_Txt_als_wichtig_kennzeichnen, *Mn_Recall_Txt_entfernen, *Mn_Recall_ALLE_Recalls_zeigen,
        *Mn_Recall_popup_schliessen;
    // The link of the last word pick.
    QString Gewaehlter_Link;

    // Another database became current: the window forgets the shown text and
    // empties its fields without storing anything, so the next display is a
    // full one and no save writes the old database's text into the new one.
    void Angezeigten_Text_vergessen();
    // What a full display reads before it fills anything.
    struct Angezeigte_Daten {
        Textzeile zeile;
        QString rubrik;
        bool ohne_rubrik;
    };
    Angezeigte_Daten Anzeige_lesen(const QString& id);
    // The full display (only through Datensatz_zeigen).
    void Text_zeigen(const Angezeigte_Daten& daten);
    // The display of an empty list.
    void Keinen_Text_zeigen();
    // A pending edit stored before the fields are refilled; false when it
    // could not be stored and the fields must stay.
    bool Ausstehendes_sichern(const QString& neue_id, Anzeige voll);
    // Title, body and hint read-only or editable, with the warning line's notice.
    void Nur_lesen_setzen(bool nur_lesen);
    void aufbauen();
    void Menues_aufbauen();
    void verbinden();
    void Menues_verbinden();
    void Markierungsmenues_verbinden();
    void Bedienung_verbinden();
    // Keys of the focused field after the dispatcher; true when consumed.
    bool Taste_im_Feld(QObject* o, QKeyEvent* e);
    // Hover, clicks and the shortcut menu of the controls; true when consumed.
    bool Maus_im_Fenster(QObject* o, QEvent* e);
    void Feld_betreten(QWidget* feld);
    void Statuszeile_setzen(const QString& zeile);
    // Holds back the automatic saves and throws e's reason in German.
    [[noreturn]] void Schreibfehler_melden(const DbFehler& e);
    Textfenster_Zustand zustand;
    bool speichern_laeuft = false;
    bool speichern_ausgesetzt = false;
    bool schreibfehler_offen = false;
};

extern TF_Text* F_Text;

// Connects a window to an announcement of the text window, which is made
// before every window that answers it; a window made without it is a
// programming error.
template <class Signal, class Fenster, class Slot>
void Textfenster_verbinden(Signal signal, Fenster* fenster, const QString& operation, Slot slot)
{
    if (!F_Text)
        throw std::logic_error("F_Text muss vor den Fenstern erzeugt werden, die ihm antworten");
    verbinden(F_Text, signal, fenster, operation, std::move(slot));
}

// The save rule: stores the shown text when it has unsaved changes, unless
// a save failed and nothing was edited since. The list window calls it when
// one of its lists is entered.
void Speichern_wenn_geaendert();
