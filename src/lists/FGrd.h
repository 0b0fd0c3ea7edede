// The list window FGrd: six data-aware lists, their search edits, the sort
// buttons, the warning line and the call-statistics timer.
// Its columns and panels are classes of their own that it owns (FGrd_Titelspalte, FGrd_Wortspalte,
// FGrd_Zuordnung, FGrd_Leisten, FGrd_Bedienelemente); the window keeps the menus,
// the input model and what ties them together, and names their widgets.
#pragma once

#include "lists/FGrd_Zustand.h"
#include "lists/logik/Warnart.h"
#include "platform/Tastendruecke.h"

#include <QFont>
#include <QRect>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QWidget>

class DatenGrid;
class FGrd_Bedienelemente;
class FGrd_Leisten;
class FGrd_Titelspalte;
class FGrd_Wortspalte;
class FGrd_Zuordnung;
class Tafel;
class QLabel;
class QPlainTextEdit;
class QLineEdit;
class QMenu;
class QMenuBar;
class QAction;
class QPushButton;
class QEvent;
class QKeyEvent;
class QMouseEvent;

// The three main lists, as others name them.
enum class Hauptliste { Titel, Schlagwort, Rubrik };

// What a window that asks for a keyword leaves in view of the list window:
// the keyword list; with it the keyword-group list; or with it the title
// column, and where the desktop has no room for both, the title column.
enum class Im_Blick { Schlagwortliste, Schlagwort_und_Gruppenliste, Titel_und_Schlagwortliste };

// The values of the control-size fields.
struct Neue_Groessen {
    QString button;
    QString texte;
};

// The list window's values the settings file keeps (lines 27 and 29).
struct Spalten_Einstellungen {
    int spaltenmodus = 2;
    int spaltenfarbe = 0;
};

class TFGrd : public QWidget {
    Q_OBJECT
public:
    explicit TFGrd(QWidget* parent = nullptr);

    // Start routine of the list window (after the start page's button).
    // Opens `datenbank`, or the demonstration database when the user chooses it.
    void Erster_Start_n(const QString& datenbank);
    // Layout of the lists for the window's size.
    void FGrd_Resizen();
    // Warning line: green for a notice, red for a warning.
    void Lb_Warnung_betreten(const QString& text, Warnart art);
    // Hides the warning line while it shows this text (a notice whose cause
    // has gone); another warning stays.
    void Warnung_zuruecknehmen(const QString& text);
    // Hover explanation of a sort button and its reset.
    void SortMarker_betreten(int code);
    void SortMarker_verlassen();

    // Colours of the lists and text fields.
    void Grid_und_Memo_Farben_reset();
    void Zeile_klein();
    void Zeile_mittel();
    void Zeile_gross();
    void Zeilenhoehe_anpassen();

    // Key preview: hands a key of the window to the hot-key dispatcher; true when handled.
    bool FormKeyDown(QKeyEvent* e);

    // Counts one call of the shown text.
    void Historie_aktualisieren();

    // Focus routines of the lists and search edits.
    void GridTitel_Focus_geben();
    void GridSchlagwort_Focus_geben();
    void GridRubrik_Focus_geben();
    void PN_Demo_ausblenden();

    // The other menus and popups (FGrd_Menue_Extras.cpp, FGrd_Menue_Popups.cpp).

    // Fold-out strips (FGrd_Leisten) and overlay panels (FGrd_Klappleisten.cpp).
    void Alles_einklappen();
    void Default_uebernehmen_Text_und_Buttongroessen();

    // Keyword and category fields (FGrd_Schlagwortfelder.cpp).
    // The names the list shows, as text: a line break, then each name and a line break.
    QString Schlagwortliste_erstellen();
    QString Rubrikliste_erstellen();
    // Opens the associative search with the word groups of the association file.
    void Assoziative_Suche_aufrufen();

    // The search edits and their buttons (FGrd_Suchfelder.cpp).
    void TitelvonBuchstabensuchen_n();

    // What other windows ask of the list window (FGrd_Zugang.cpp).
    // Focus to a main list, coloured to show how it was chosen.
    void Liste_fokussieren(Hauptliste l, quint32 hintergrund, quint32 schrift);
    // Opens the popup menu of a main list at the pointer.
    void Listenpopup_oeffnen(Hauptliste l) const;
    // The window in front and active.
    void Nach_vorn();
    // The list font: the title list's.
    QFont Listenschrift() const;
    void Listenschrift_setzen(const QFont& f);
    // The default sizes the control-size panel shows, and its two fields.
    void Standardgroessen_zeigen(int button, int texte);
    Neue_Groessen Groessenfelder() const;
    void Groessenfelder_setzen(const QString& button, const QString& texte);
    void Tooltip_Menue_beschriften(bool an);
    // Shrinks the window to its least size.
    void Klein_machen();
    void Bedienelemente_Hinweis_ausblenden();
    void Demo_Hinweis_zeigen();
    void Warnung_ausblenden();
    // The keyword-group list: shown in front or hidden.
    void Gruppenliste_zeigen(bool zeigen);
    // The notice that the shown text has only the default keyword.
    void SW_fehlt_zeigen(bool zeigen);
    // A word for the word searches: into the first field, or into the first empty one.
    void Erstes_Suchwort_setzen(const QString& wort);
    void Suchwort_eintragen(const QString& wort);
    void Titelsuche_leeren();
    // The bar under a selection ("Alle Titel zeigen"); the title list makes room for it.
    void Auswahlleiste_zeigen(bool zeigen);
    void Schlagwortsuche_leeren();
    void Rubriksuche_leeren();
    // The keyword (category) link button, usable or not.
    void Schlagwort_verknuepfbar(bool ja);
    void Rubrik_verknuepfbar(bool ja);
    // The shown-count labels of the title, keyword and category lists.
    void Anzahlen_zeigen(int titel, int schlagworte, int rubriken);
    // Background of the keyword, title and category search edits.
    void Suchfelder_faerben(quint32 bbggrr);
    // Restores the keyword and category lists when a filter left one empty.
    void Listenfilter_pruefen();
    void Speicheranzeige_faerben(quint32 bbggrr);
    // A window that asks the user to pick in the keyword list: owned by the
    // list window as a tool window, so that it stays above it while it is open.
    void Werkzeugfenster_aufnehmen(QWidget* fenster);
    // Where such a window opens: at the wished place of its frame, or beside
    // the lists it must leave in view where that place would cover them, on
    // the desktop.
    QPoint Platz_neben_Schlagwortliste(const QWidget* fenster, const QPoint& wunsch,
                                       Im_Blick im_blick = Im_Blick::Schlagwortliste) const;

    // The window's own state (FGrd_Zustand): the column mode and colour
    // choice for the settings file, and those read from it at start, which
    // the next layout and colouring use.
    Spalten_Einstellungen Spalteneinstellungen() const;
    void Spalteneinstellungen_uebernehmen(const Spalten_Einstellungen& e);
    // The folder the import's open dialog starts in.
    const QString& Startordner_Dateidialog() const;
    // The preview lock off and the category column on (at the next layout), as at start.
    void Titelsperre_und_Rubrikspalte_zuruecksetzen();
    // Every value of the state at its start value.
    void Zustand_zuruecksetzen();
    // The handbook opened (F1, the text window's "Hilfe").
    void Handbuch_oeffnen();
    // No typed letters wait for the title search.
    bool Tastenpuffer_leer() const { return Buchstaben_Puffer.isEmpty(); }

    friend void Aufrufstatistik_aus();
    friend void Aufrufstatistik_ein();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    // What eventFilter does, under the error boundary.
    bool Eingabe_filtern(QObject* o, QEvent* e);
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // The field a font is chosen for.
    enum class Schriftfeld { Haupttext, Titelliste };
    // The list whose chosen entry the rename panel renames.
    enum class Umbenennung { Keine, Schlagwort, Rubrik };

    // Start steps, colours, focus routines, menus, panels and search-edit
    // events that only the list window runs.
    void Schrift_waehlen(Schriftfeld feld);
    // Opens the rename panel for the chosen keyword or category.
    void Umbenennen_oeffnen(Umbenennung art);
    // Renames what the open panel was opened for; with none it hides the panel.
    void SWort_u_Rubr_aendern();
    // Restore the keyword or category list when its filter left it empty.
    void Check_Schlagwort_gibts_ned();
    void Check_Rubrik_gibts_ned();
    // What the rename panel renames.
    Umbenennung umbenennung = Umbenennung::Keine;
    // Work folders with their Readme texts, the association file and the link list.
    void Initialisierung_Files_einlesen_01();
    // Fixed positions set once at start.
    void FGrd_Festgelegt();
    void Spaltenfarbe_aendern();
    void Spaltenfarbe_einstellen();
    void GridSchlagok_Focus_geben();
    void GridTitelok_Focus_geben();
    void Grid_Schlag_gelb_Focus_geben();
    void EditSuchTitel_Focus_setzen();
    void Ed_SuchSchlagw_Focus_setzen();
    void EditSuchRubrik_Focus_setzen();
    void Grid_Liste_anklicken();
    // The "|  System  |" and "|  Crypt  |" menus (FGrd_Menue_System.cpp, FGrd_Menue_Crypt.cpp).
    void Neue_DatBank_anlegen();
    void Crypt_Menue_fuellen();
    // Opens the worksheet on the text shown in the text window.
    void Arbeitsblatt_aufrufen();
    // Focus to a list, coloured with the focus look of the menu items.
    void Liste_Fokus_Menue(DatenGrid* liste);
    void Aktuell_exportieren();
    // Pointer on a corner panel or a sort panel, the about panel's leave events; true when consumed.
    bool Klappleisten_Ereignis(QObject* o, QEvent* e);
    void Recall_Wahl_zeigen();
    // The remembered-list help panel at this left edge, top 75.
    void Hilfe_gemerkte_Liste_zeigen(int links);
    // An event of a search edit; true when it is consumed.
    bool Suchfeld_Ereignis(QLineEdit* feld, QEvent* e);
    void Alle_Texte_zu_diesem_SWok();
    void Preview_zeigen();
    void Titel_von_ok_aufrufen();

    // Handlers of the menu entries, buttons and panels.
    // The save indicator: stores the shown text.
    void Pn_GespeichertClick();
    // "|  System  |" menu and the generator start of the "|  Crypt  |" menu.
    void MI__Datensicherung1Click();
    void MI__DatBk1Click();
    void Mn_Neue__DB1Click();
    void MI_Prg_Pfad1Click();
    void MN_KeyGeneratorClick();
    // "|  Crypt  |" menu: the crypto window, quick crypt, wipe, checksums.
    void MN_Form_VerEntSchluesselung1Click();
    void MN_Quick_cryClick();
    void MN_HD_clean1Click();
    void MenCry_Pruefsummen1Click();
    void MenCry_Cry_geplant1Click();
    // Reset of every last-call stamp / every call count, without question.
    void Mn_Historie_rueckClick();
    void Mn_Aufrufzaehler_rueckClick();
    void MI_ReadMe1Click();
    void MN_SpaltenfarbeClick();
    void Mn_SpaltenbreiteClick();
    void MN__Rubrik_ein_ausClick();
    void Bt_Neue_Groessen_uebernehmenClick();
    void MI_ueberZettora1Click();
    void Mn__BedienelementeClick();
    // Stores the keyword (category) list as a new text.
    void MN_SWortliste_SpeichernClick();
    void MN_Rubrikliste_speichernClick();
    void MN_SWortgruppe_erstellenClick();
    // Opens the merge window with the chosen keyword as the one that stays.
    void Mn_2_SWorte_zu_1_SWort_verbindenClick();
    void BtUndverknClick();
    void BtODERVerknClick();

    // Call statistics: 30 s, one-shot.
    QTimer* Timer_Aufruf_Zaehler_und_Historie;
    QTimer* Timer_Aufruf_Mouse_Wheel;
    QTimer* Timer_Gridok_gesperrt;
    QTimer* Timer_Resize;

    DatenGrid *DBGridTitel, *DBGridSchlagwort, *DBGridRubrik, *DBGridSchlagok, *DBGridTitelok, *DBGridGruppe_B;
    QLineEdit *EditSuchTitel, *EdSuch1_n, *EdSuch2_n, *Ed_SuchSchlagw, *Ed_SuchRubrik;
    QWidget *Klient, *Panel_Links, *Panel_Mitte, *Panel_Rechts, *Pn_SW_Zuordnung, *Pn_weitere_Titel;
    QWidget *Pn_Warnung, *PnSort_2, *Pn_alle_Texte_zeigen, *Pn_Demo_DB;
    QLabel *LbWarnung, *LbSort_2, *Lb_Schlagw, *LbSchlag_DS_gezeigt;
    QWidget *Pn_Titel, *Pn_liun;
    QLabel *Lb_Anzahl_DS_gezeigt, *LbRubrik_DS_gezeigt, *Lb_weitere_Titel;
    // Save indicator of the shown text (green stored, red changed); a click stores.
    Tafel* Pn_Gespeichert;
    QPushButton *Bt_alle_Texte_wieder_anzeigen, *BtSchlagwortVerknuepfungLoeschen;
    // Link buttons of the keyword and category lists ("z"), and the other buttons of the search fields.
    QPushButton *BtUndverkn, *BtODERVerkn, *BtNeuSchlagw, *BtSchlagwverknuepfen1, *BtNeuRubrik, *Bt_Rubrik_verknuepfen;
    // The sort buttons, one per entry of Sortmarker_Liste.
    QPushButton *Bt_SortBuchstaben_Titel_F2, *Bt_SortAlter_Titel_F2, *Bt_SortChange_Titel_F2, *Bt_SortMarker_Titel_F2,
        *Bt_Sort_Wiedervorstellung__F2, *Bt_Sort_Letzte_Nutzung, *Bt_Sort_Liste_gemerkt, *Bt_Sort_Aufrufhaeufigkeit,
        *Bt_SortBuchstaben_Titel_F3, *Bt_Selektion_Sort_nach_Alter2, *Bt_Selektion_Sort_nach_Aenderung1,
        *Bt_SortBuchstaben_Schlagworte_F2, *Bt_SortBuchstaben_Rubriken_F2;
    // Notice that the shown text has no keyword but the default.
    QPlainTextEdit* Mm_SW_fehlt;
    // Rename panel of a keyword or category.
    QWidget* Pn_Schlagw_und_Rubrik_aendern;
    QLineEdit* Ed_SWort_u_Rubrik_aendern;
    QPushButton* Bt_SWort_u_Rubrik__umbenennen;
    // Control-size panel: the sizes of button texts and other texts.
    QWidget *Pn_Bedienelemente_rot, *Pn_Bedienelemente;
    QPlainTextEdit* Memo1;
    QLabel *Lb_Bedien6, *Lb_Bedien7, *Lb_Bedien8, *Lb_Bedien9, *Lb_Default_Wert_Button, *Lb_Default_Wert_Texte;
    QLineEdit *Ed_Neue_Button_Groesse, *Ed_Neue_Texte_Groesse;
    QPushButton *Bt_Neue_Groessen_uebernehmen, *Bt_Default_uebernehmen, *Bt_Textgroesse_Ende;
    QMenuBar* MainMenu;
    QMenu *Mn_Extras, *MI__Sonstiges1, *MN_Zeilenhoehe, *MN_Haupt_Crypt1;
    // Fold-out strips at the left edge and the overlay panels.
    Tafel *Pn_Recall_erstellen_Klapp, *Pn_gemerkteTitel_zeigen, *Pn__Arbeitsblatt_oeffnen;
    QWidget *Pn___Recall_Wahl, *Pn_Hilfe_gemerkte_Liste, *Pn_About_Zettora;
    QPlainTextEdit *MM_Hilfe_gemerkte_Liste, *MemAboutZtt;
    // Corner panels that open the popups of the title, keyword and category list.
    QWidget *Pn_Text_Anwahl_MOuse_control, *Pn_Schlagwort_Anwahl_MOuse_control, *Pn_Rubrik_Anwahl_MOuse_control;
    QAction *Mn_Spaltenbreite, *MN__Rubrik_ein_aus, *MI_TTips1;
    // Entries of the keyword and category popups.
    QAction *MN_SW_neu_eingeben, *MN_SWort_von_ALLEN_loesen, *Mn_Schlagw_umbenennen, *Mn_2_SWorte_zu_1_SWort_verbinden,
        *MN_SWortgruppe_erstellen, *MN_SWortliste_Speichern, *MN_Rubrik_umbenennen, *MN_Rubrikliste_speichern;
    QMenu *PoM_Titel, *PoM_Schlagw, *PoM_Rubrik, *PoM_SW_ok, *PoM_Titel_in_Arbeitsblatt, *PoM_GelbeListe;

    // Owned components: the title column (FGrd_Titelspalte.cpp), the keyword and category
    // columns (FGrd_Wortspalte.cpp); the members above name their widgets.
    FGrd_Titelspalte* Titelspalte;
    FGrd_Wortspalte *Schlagwortspalte, *Rubrikspalte;
    // The keywords of the shown text and the titles of a keyword (FGrd_Zuordnung.cpp).
    FGrd_Zuordnung* Zuordnung;
    // The fold-out strips (FGrd_Leisten.cpp).
    FGrd_Leisten* Klappleisten;
    // The control-size panel (FGrd_Bedienelemente.cpp).
    FGrd_Bedienelemente* Bedienelemente;

    QString Zeilen_ID_vor_Taste;
    QString Buchstaben_Puffer;

    FGrd_Zustand zustand;
    // The text the warning line was last given.
    QString warnung_text;

    void Aufbauen();
    void System_Menue_fuellen();
    void Eingaben_verbinden();
    // Answers to the data holder's announcements.
    void Datenhalter_folgen();
    // Answers to the title-list engine (FGrd_Titelliste.cpp): the title search
    // emptied, the red warning and flash of an empty result, the layout.
    void Titelliste_folgen();
    void Keine_Treffer_zeigen();
    void Suchfelder_verbinden();
    void Zeilenhoehe(int listen, int gelb);
    void Bedienelemente_aufbauen();
    void Schlagwortfelder_verbinden();
    void Extras_Menue_fuellen();
    void Ansicht_Menue_fuellen();
    void Popups_fuellen();
    void Klappleisten_aufbauen();

    // Input model of the lists (FGrd_Eingabe.cpp).
    bool Taste_runter(DatenGrid* g, QKeyEvent* e);
    bool Zeichen(DatenGrid* g, QKeyEvent* e);
    void Taste_hoch(DatenGrid* g, QKeyEvent* e);
    void Maus_hoch(DatenGrid* g, QMouseEvent* e);
    void Doppelklick(DatenGrid* g);
    void Zelle_klick(DatenGrid* g);
    void Maus_rein(DatenGrid* g);
    void Fokus_rein(DatenGrid* g);
    void Maus_raus(DatenGrid* g);
    void Titelok_oeffnen();
    // A word column its filter left empty shows all its rows again, focused and marked.
    void Wortliste_wieder_voll(FGrd_Wortspalte& spalte, void (TFGrd::*fokus)());

    // The keys pressed in the lists and the title search edit and not yet
    // released there; a key-up of these acts only for them.
    Tastendruecke Gedrueckte_Tasten;
};

extern TFGrd* FGrd;

// Switches the call-statistics timer off (start, backups, switch, end).
void Aufrufstatistik_aus();
// Starts the call-statistics timer unless it runs.
void Aufrufstatistik_ein();
