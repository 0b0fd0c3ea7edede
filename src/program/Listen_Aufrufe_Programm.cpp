/*
 * Passes calls on to the free functions, windows and settings that do the work, so that a caller
 * needs to know only this class. Most methods forward their arguments unchanged to a function of
 * the same name; others call a method of a global window object or show that window. A few do a
 * little work themselves, such as placing a preview or composing a title. Some methods test the
 * window pointer and do nothing while it is null; the others need the window to exist before they
 * are called.
 */
#include "program/Listen_Aufrufe_Programm.h"
#include "program/Form_DB_Init_Einstellungen.h"

#include "crypto/Form_HD_Saeubern.h"
#include "crypto/Form_cry_Maske.h"
#include "crypto/Hash_zeigen.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Listen_laden.h"
#include "datastore/Texte_zum_Schlagwort_ok.h"
#include "lists/FGrd.h"
#include "lists/Form_Haeufige_Suchworte.h"
#include "lists/Texte_neu_abfragen.h"
#include "platform/Datum.h"
#include "platform/Fenster_zeigen.h"
#include "platform/Uhr.h"
#include "program/Anwendung.h"
#include "program/Arbeitsblatt.h"
#include "program/Einstellungen.h"
#include "program/Form_DB_wechseln.h"
#include "program/Form_Datensicherung.h"
#include "program/Form_Pfade.h"
#include "program/Form_Start_Deckblatt.h"
#include "program/Programm_beenden.h"
#include "program/Schriften.h"
#include "program/Tooltip_Anzeige.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/F_Autokeys.h"
#include "texts/F_Text.h"
#include "texts/Form_Alles_Loeschen.h"
#include "texts/Form_Arbbla.h"
#include "texts/Form_Import.h"
#include "texts/Form_Recall_exist.h"
#include "texts/Form_SW_Gruppe.h"
#include "texts/Form_SW_verbinden.h"
#include "texts/Form_Wort_austauschen.h"
#include "texts/Gemerkte_Texte.h"
#include "texts/Links_Form.h"
#include "texts/Markierungen.h"
#include "texts/Rubriken.h"
#include "texts/Schlagworte.h"
#include "texts/Schlagwortgruppen.h"
#include "texts/Text_loeschen.h"
#include "texts/Textexport_Operationen.h"
#include "texts/ZttUnitdb4a.h"
#include "texts/daten/Schlagwort_Anweisungen.h"
#include "texts/logik/Textexport.h"

#include <QCursor>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

// The leading :: selects the free function. Without it the name would find this method itself and
// the call would recurse without end; the same holds for the other forwards to a function of the
// same name.
void Listen_Aufrufe_Programm::Datensatz_anzeigen(Anzeige voll) { ::Datensatz_anzeigen(voll); }
bool Listen_Aufrufe_Programm::Text_finden_ID(const QString& id, Fehlmeldung meldung)
{
    return ::Text_finden_ID(id, meldung);
}
void Listen_Aufrufe_Programm::Alle_Texte_laden() { ::Alle_Texte_laden(); }
int Listen_Aufrufe_Programm::Texte_neu_abfragen(Listenmodus modus, int finden_id, const QString& id_liste)
{
    return ::Texte_neu_abfragen(modus, finden_id, id_liste);
}

void Listen_Aufrufe_Programm::Anzahlen_zeigen() { ::Anzahlen_zeigen(); }

void Listen_Aufrufe_Programm::Speichern_wenn_geaendert() { ::Speichern_wenn_geaendert(); }

void Listen_Aufrufe_Programm::Schlagworte_laden() { ::Schlagworte_laden(); }
void Listen_Aufrufe_Programm::Texte_zum_Schlagwort_ok() { ::Texte_zum_Schlagwort_ok(); }
void Listen_Aufrufe_Programm::Rubriken_laden() { ::Rubriken_laden(); }
// Without a text window the call is dropped silently, so the caller gets no sign that nothing was
// displayed.
void Listen_Aufrufe_Programm::Zeige_Pfad(const QString& zusatz, const QString& text)
{
    if (F_Text)
        F_Text->Zeige_Pfad(zusatz, text);
}
// F_Autokeys is used without a test, so this must not be called before that window has been
// created.
void Listen_Aufrufe_Programm::Autokeys_DB_initialisieren() { F_Autokeys->Autokeys_DB_initialisieren(); }

// Unlike Zeige_Pfad, this needs the text window to exist.
void Listen_Aufrufe_Programm::Haupttext_Focus_geben() { F_Text->Haupttext_Focus_geben(); }

void Listen_Aufrufe_Programm::Popup_oeffnen(QMenu* menue)
{
    // popup() returns at once while the menu is still open, so the menu must outlive this call. It
    // opens at the mouse pointer; a null menu is ignored.
    if (menue)
        menue->popup(QCursor::pos());
}

void Listen_Aufrufe_Programm::Textbuttons_ein() { ::Textbuttons_ein(); }
void Listen_Aufrufe_Programm::Link_speichern() { ::Link_speichern(); }
void Listen_Aufrufe_Programm::Schlagworte_des_Textes(const QString& id) { ::Schlagworte_des_Textes(id); }
void Listen_Aufrufe_Programm::Top_Info(Titelart art)
{
    if (F_Text)
        F_Text->Top_Info(art);
}
void Listen_Aufrufe_Programm::Recall_Farben() { ::Recall_Farben(); }
void Listen_Aufrufe_Programm::Programm_beenden() { ::Programm_beenden(); }

void Listen_Aufrufe_Programm::PGP_Texte_auflisten() { ::PGP_Texte_auflisten(); }
void Listen_Aufrufe_Programm::Haeufige_Suchworte_zeigen() { Fenster_zeigen(Form_Haeufige_Suchworte); }
// Needs FGrd to exist, while TitelvonBuchstabensuchen_n tests the same pointer.
void Listen_Aufrufe_Programm::Assoziative_Suche_aufrufen() { FGrd->Assoziative_Suche_aufrufen(); }

void Listen_Aufrufe_Programm::Schlagworte_laden_und_finden(const QString& name)
{
    ::Schlagworte_laden_und_finden(name);
}
void Listen_Aufrufe_Programm::Schlagwort_finden(const QString& name) { ::Schlagwort_finden(name); }
void Listen_Aufrufe_Programm::Texte_zum_Schlagwort(const QString& id) { ::Texte_zum_Schlagwort(id); }
// The first four parameters are all strings, so the compiler will not notice if a caller swaps an
// id with a name. The order is keyword id, keyword, text id, title.
void Listen_Aufrufe_Programm::Schlagwort_zuordnen(const QString& schlagwort_id, const QString& schlagwort,
                                                  const QString& text_id, const QString& titel, SW_Herkunft herkunft,
                                                  Rueckfrage frage, Textschlagworte danach)
{
    ::Schlagwort_zuordnen(schlagwort_id, schlagwort, text_id, titel, herkunft, frage, danach);
}
void Listen_Aufrufe_Programm::Schlagwort_loeschen(const QString& id, const QString& name)
{
    ::Schlagwort_loeschen(id, name);
}
void Listen_Aufrufe_Programm::Schlagwort_vom_Text_loesen(const QString& id, const QString& name)
{
    ::Schlagwort_vom_Text_loesen(id, name);
}
void Listen_Aufrufe_Programm::Schlagwort_von_allen_loesen() { ::Schlagwort_von_allen_loesen(); }
void Listen_Aufrufe_Programm::Schlagworte_Auswahl_laden() { ::Schlagworte_Auswahl_laden(); }
void Listen_Aufrufe_Programm::Rubriken_laden_und_finden(const QString& name) { ::Rubriken_laden_und_finden(name); }
void Listen_Aufrufe_Programm::Rubrik_finden(const QString& name) { ::Rubrik_finden(name); }
void Listen_Aufrufe_Programm::Texte_zur_Rubrik() { ::Texte_zur_Rubrik(); }
void Listen_Aufrufe_Programm::Rubrik_zuordnen(const QString& id, const QString& name) { ::Rubrik_zuordnen(id, name); }
void Listen_Aufrufe_Programm::Rubrik_loeschen(const QString& id, const QString& name) { ::Rubrik_loeschen(id, name); }
void Listen_Aufrufe_Programm::Gruppe_zeigen(const QString& id) { ::Gruppe_zeigen(id); }
void Listen_Aufrufe_Programm::Texte_der_Gruppe() { ::Texte_der_Gruppe(); }
// Goes to the group window itself and not to a free function, so Form_SW_Gruppe must exist even if
// the window is not on display.
void Listen_Aufrufe_Programm::SchlagwortvonGruppeloesen_n() { Form_SW_Gruppe->SchlagwortvonGruppeloesen_n(); }

void Listen_Aufrufe_Programm::Text_merken() { ::Text_merken(); }
void Listen_Aufrufe_Programm::Auswahl_merken() { ::Auswahl_merken(); }
void Listen_Aufrufe_Programm::Gemerkte_zuruecksetzen() { ::Gemerkte_zuruecksetzen(); }
// Joins two windows: the current input is taken from F_Text and handed to Form_Arbbla together
// with the text id. Both must exist.
void Listen_Aufrufe_Programm::Arbeitsblatt_oeffnen_nn(const QString& text_id)
{
    Form_Arbbla->Arbeitsblatt_oeffnen_nn(F_Text->Eingabe(), text_id);
}
void Listen_Aufrufe_Programm::Wortfragmentsuche(const QString& wort) { F_Text->Wortfragmentsuche(wort); }
void Listen_Aufrufe_Programm::Text_markieren() { ::Text_markieren(); }
void Listen_Aufrufe_Programm::Markierung_loeschen() { ::Markierung_loeschen(); }
void Listen_Aufrufe_Programm::Recall_setzen() { ::Recall_setzen(); }
void Listen_Aufrufe_Programm::Recall_loeschen() { ::Recall_loeschen(); }
void Listen_Aufrufe_Programm::Text_nicht_mehr_merken() { ::Text_nicht_mehr_merken(); }
void Listen_Aufrufe_Programm::Aktuellen_Text_exportieren(Exportquelle quelle) { ::Aktuellen_Text_exportieren(quelle); }
void Listen_Aufrufe_Programm::Auswahl_exportieren() { ::Auswahl_exportieren(); }
void Listen_Aufrufe_Programm::Text_duplizieren() { ::Text_duplizieren(); }
void Listen_Aufrufe_Programm::Tooltips_umschalten() { ::Tooltips_umschalten(); }
void Listen_Aufrufe_Programm::Mache_Shortcut_visible() { F_Text->Mache_Shortcut_visible(); }
void Listen_Aufrufe_Programm::Text_loeschen(const QString& id) { ::Text_loeschen(id); }
void Listen_Aufrufe_Programm::Font_Anzeige() { F_Text->Font_Anzeige(); }
void Listen_Aufrufe_Programm::Recall_Liste_zu_Beginn_zeigen_n() { F_Text->Recall_Liste_zu_Beginn_zeigen_n(); }
// Does nothing as long as FGrd is null.
void Listen_Aufrufe_Programm::TitelvonBuchstabensuchen_n()
{
    if (FGrd)
        FGrd->TitelvonBuchstabensuchen_n();
}
void Listen_Aufrufe_Programm::Schlagworte_filtern(const QString& praefix) { ::Schlagworte_filtern(praefix); }
void Listen_Aufrufe_Programm::SW_Knopf_Zustand() { ::SW_Knopf_Zustand(); }
void Listen_Aufrufe_Programm::Schlagwort_neu(const QString& name) { ::Schlagwort_neu(name); }
void Listen_Aufrufe_Programm::Rubriken_filtern(const QString& praefix) { ::Rubriken_filtern(praefix); }
void Listen_Aufrufe_Programm::Rubrik_Knopf_Zustand() { ::Rubrik_Knopf_Zustand(); }
void Listen_Aufrufe_Programm::Rubrik_neu(const QString& name) { ::Rubrik_neu(name); }
void Listen_Aufrufe_Programm::Neueingabe_Maske_zeigen() { ::Neueingabe_Maske_zeigen(); }
void Listen_Aufrufe_Programm::Anzahl_Listen_Eintraege() { F_Autokeys->Anzahl_Listen_Eintraege(); }
// Hands the key event to Arbeitsblatt and returns its answer unchanged. The pointer is not tested
// here, though Startseite_ausblenden does test it.
bool Listen_Aufrufe_Programm::FormKeyDown(QKeyEvent* taste) { return Arbeitsblatt->FormKeyDown(taste); }

// Without a text window nothing is updated, and the caller is not told.
void Listen_Aufrufe_Programm::Datensatz__updaten_und_Oberflaeche_bearbeiten()
{
    if (F_Text)
        F_Text->Datensatz__updaten_und_Oberflaeche_bearbeiten();
}
void Listen_Aufrufe_Programm::Textfenster_zeigen()
{
    if (F_Text)
        Fenster_zeigen(F_Text);
}
// raise() changes only the stacking order; it neither shows a hidden window nor gives it the
// keyboard focus. Textfenster_zeigen is the call for showing it.
void Listen_Aufrufe_Programm::Textfenster_heben()
{
    if (F_Text)
        F_Text->raise();
}
void Listen_Aufrufe_Programm::Textfenster_ohne_Groessengrenze()
{
    if (F_Text) {
        F_Text->Ohne_Groessengrenze();
    }
}
void Listen_Aufrufe_Programm::Textfenster_Auswahl_heben()
{
    if (F_Text)
        F_Text->Auswahl_heben();
}
// The filter sees the events sent to the text window itself, not those of its child widgets.
// Installing the same filter again does not make it run twice.
void Listen_Aufrufe_Programm::Textfenster_Filter_setzen(QObject* filter)
{
    if (F_Text)
        F_Text->installEventFilter(filter);
}
void Listen_Aufrufe_Programm::Andere_Rubrik_freigeben(bool an)
{
    if (F_Text)
        F_Text->Andere_Rubrik_freigeben(an);
}
void Listen_Aufrufe_Programm::Textfeld_Farben()
{
    if (F_Text)
        F_Text->Eingabefelder_faerben();
}
void Listen_Aufrufe_Programm::Haeufigkeit_hochzaehlen()
{
    if (F_Text)
        F_Text->Haeufigkeit_hochzaehlen();
}
// Text and link are marked separately; this call leaves the link to
// Link_als_gespeichert_markieren.
void Listen_Aufrufe_Programm::Text_als_gespeichert_markieren()
{
    if (F_Text)
        F_Text->Text_als_gespeichert_markieren();
}
void Listen_Aufrufe_Programm::Link_als_gespeichert_markieren()
{
    if (F_Text)
        F_Text->Link_als_gespeichert_markieren();
}
void Listen_Aufrufe_Programm::Aufrufzaehler_zuruecksetzen()
{
    if (F_Text)
        F_Text->Aufrufzaehler_zuruecksetzen();
}
// Sets the font size of the preview's memo and the place of the preview from the text window.
// Without that window both stay as they are.
void Listen_Aufrufe_Programm::Vorschau_ausrichten(QWidget* vorschau, QPlainTextEdit* memo)
{
    if (!F_Text)
        return;
    // Works on a copy of the memo's own font, so family and style are kept and only the size
    // changes.
    QFont f = memo->font();
    // One point smaller than the main text, but at least 1, because Qt accepts only sizes above
    // zero: 10 gives 9, and 1 stays 1.
    f.setPointSize(qMax(1, Textschrift().pointSize() - 1));
    memo->setFont(f);
    // Offset from the text window's corner, for example from (200, 120) to (250, 170). pos() of a
    // window counts in screen coordinates, so this suits a preview that is a window of its own.
    vorschau->move(F_Text->pos() + QPoint(50, 50));
}
// The font comes from the settings functions and not from F_Text, so reading it does not depend on
// the text window.
QFont Listen_Aufrufe_Programm::Haupttext_Schrift() { return Textschrift(); }
void Listen_Aufrufe_Programm::Haupttext_Schrift_setzen(const QFont& schrift) { Textschrift_setzen(schrift); }
// Needs the text window, because the word is taken at its cursor.
QString Listen_Aufrufe_Programm::Wort_am_Textcursor() { return F_Text->Wort_am_Cursor(); }
QString Listen_Aufrufe_Programm::Wort_extrahieren(QWidget* feld, int position)
{
    // A static method, so this works on the given field without F_Text existing.
    return TF_Text::Wort_extrahieren(feld, position);
}
// Reads the width from the window object, which must therefore exist.
int Listen_Aufrufe_Programm::Arbeitsblatt_Breite() { return Form_Arbbla->width(); }

// Fills the fields only; Als_Text_speichern shows the full sequence, with Neueingabe_via_Maske
// called afterwards.
void Listen_Aufrufe_Programm::Neueingabe_Maske_fuellen(const QString& titel, const QString& text,
                                                       const QString& hinweis)
{
    ZttUnitdb4a->Felder_fuellen(titel, text, hinweis);
}
void Listen_Aufrufe_Programm::Maske_Speichern_fokussieren() { ZttUnitdb4a->Speichern_fokussieren(); }
// Stores a list as a new text by way of the input mask, with the current date in the title.
void Listen_Aufrufe_Programm::Als_Text_speichern(const QString& titel_anfang, const QString& liste)
{
    const QString jetzt = Datum_formatieren("yyyy  mm  dd  tt", uhr().jetzt());
    // The closing bracket is added here, so titel_anfang has to bring the opening one: "Liste ( "
    // becomes "Liste ( ", then the readable date, then " )".
    Neueingabe_Maske_fuellen(titel_anfang + Datum_lesbar(jetzt) + " )", liste, "");
    // Must follow the filling, because it takes no arguments and relies on what the mask already
    // holds.
    ZttUnitdb4a->Neueingabe_via_Maske();
}

// Uses the window's own method instead of Fenster_zeigen, because the backup window is shown modal
// to the whole program.
void Listen_Aufrufe_Programm::Datensicherung_zeigen() { Form_Datensicherung->Datensicherung_zeigen(); }
void Listen_Aufrufe_Programm::DB_wechseln_zeigen()
{
    Fenster_zeigen(Form_DB_wechseln);
}
void Listen_Aufrufe_Programm::Neue_DatBank_Maske_zeigen()
{
    // Must go through Neue_Datenbank_anbieten: a plain Fenster_zeigen would leave the cover over
    // the input panel and an old name in the field. The place is derived from the text window,
    // which must exist.
    Form_Start_Deckblatt->Neue_Datenbank_anbieten(F_Text->Ort_versetzt(100, 100));
}
// The paths need no loading here, since the window fills its fields in its own showEvent.
void Listen_Aufrufe_Programm::Pfade_zeigen() { Fenster_zeigen(Form_Pfade); }
void Listen_Aufrufe_Programm::Links_zeigen() { Fenster_zeigen(Links_Form); }
// Can be called before the links window exists and then does nothing; Links_zeigen makes no such
// test.
void Listen_Aufrufe_Programm::Links_laden()
{
    if (Links_Form)
        Links_Form->Links_laden();
}
void Listen_Aufrufe_Programm::Textanalyse_zeigen() { Fenster_zeigen(F_Autokeys); }
void Listen_Aufrufe_Programm::Wort_austauschen_zeigen() { Form_Wort_austauschen->Oeffnen(QString()); }
void Listen_Aufrufe_Programm::Import_zeigen() { Fenster_zeigen(Form_Import); }
void Listen_Aufrufe_Programm::Loeschfunktionen_zeigen() { Form_Alles_Loeschen->Oeffnen(); }
void Listen_Aufrufe_Programm::Verschluesselung_zeigen() { Fenster_zeigen(Form_cry_Maske); }
// Hands the rText of the current input to the mask and fixes the way to Quick_Crypt, so the caller
// has no choice of method. Both F_Text and Form_cry_Maske must exist.
void Listen_Aufrufe_Programm::Reza_eigenen_Text_ver_ent_cryptieren_n()
{
    Form_cry_Maske->Reza_eigenen_Text_ver_ent_cryptieren_n(F_Text->Eingabe().rText, Cry_Weg::Quick_Crypt);
}
void Listen_Aufrufe_Programm::HD_Saeubern_zeigen() { Fenster_zeigen(Form_HD_Saeubern); }
void Listen_Aufrufe_Programm::Hash_zeigen() { ::Hash_zeigen(); }
// Only brings the window to the front if it exists; it does not open it.
void Listen_Aufrufe_Programm::Recall_Fenster_heben()
{
    if (Form_Recall_exist)
        Form_Recall_exist->raise();
}
void Listen_Aufrufe_Programm::SW_Gruppe_zeigen(const QPoint& ort)
{
    // The window is moved before it is shown, so it appears at its final place. FGrd works out
    // that place from the requested point and the lists named by the last argument.
    Form_SW_Gruppe->move(FGrd->Platz_neben_Schlagwortliste(Form_SW_Gruppe, ort, Im_Blick::Schlagwort_und_Gruppenliste));
    Fenster_zeigen(Form_SW_Gruppe);
}
void Listen_Aufrufe_Programm::SW_verbinden_zeigen(const QString& schlagwort_id, const QString& schlagwort)
{
    Form_SW_verbinden->Oeffnen_mit_bleibendem(schlagwort_id, schlagwort);
}

void Listen_Aufrufe_Programm::Programm_sofort_beenden() { ::Programm_sofort_beenden(); }
// Does nothing while Arbeitsblatt is null.
void Listen_Aufrufe_Programm::Startseite_ausblenden()
{
    if (Arbeitsblatt)
        Arbeitsblatt->Startseite_ausblenden();
}
void Listen_Aufrufe_Programm::Tooltips_anwenden() { ::Tooltips_anwenden(); }
void Listen_Aufrufe_Programm::Ini_Datei_schreiben() { ::Ini_Datei_schreiben(); }
bool Listen_Aufrufe_Programm::Datenbank_pruefen_und_oeffnen(const QString& datei)
{
    return ::Datenbank_pruefen_und_oeffnen(datei);
}
void Listen_Aufrufe_Programm::Schriften_Standard_setzen() { ::Schriften_Standard_setzen(); }
void Listen_Aufrufe_Programm::Schriften_uebertragen() { ::Schriften_uebertragen(); }
void Listen_Aufrufe_Programm::Fensterpositionen_initialisieren() { ::Fensterpositionen_initialisieren(); }
void Listen_Aufrufe_Programm::Flag_Constraints_einstellen() { ::Flag_Constraints_einstellen(); }
// Both sizes are plain ints, the button size first; swapped arguments would compile unnoticed.
void Listen_Aufrufe_Programm::Textgroessen_nn(int knopf_groesse, int text_groesse)
{
    ::Textgroessen_nn(knopf_groesse, text_groesse);
}

// The function works on a connection passed by reference, so Form_DB_Init and its ZConn1 must both
// be set before the call. The id is a number here, while most other methods of this class take ids
// as strings.
qint64 Listen_Aufrufe_Programm::Schlagwort_umbenennen(qint64 id, const QString& name)
{
    return ::Schlagwort_umbenennen(*Form_DB_Init->ZConn1, id, name);
}
// Needs the open connection object in the same way as Schlagwort_umbenennen.
qint64 Listen_Aufrufe_Programm::Rubrik_umbenennen(qint64 id, const QString& name)
{
    return ::Rubrik_umbenennen(*Form_DB_Init->ZConn1, id, name);
}
void Listen_Aufrufe_Programm::Schlagwort_zu_allen_hinzufuegen(const QString& id)
{
    ::Schlagwort_zu_allen_hinzufuegen(id);
}
void Listen_Aufrufe_Programm::Texte_aller_SW() { ::Texte_aller_SW(); }
void Listen_Aufrufe_Programm::Texte_Y88_zeigen(const QString& id) { ::Texte_Y88_zeigen(id); }
void Listen_Aufrufe_Programm::Rubrik_an_alle_zuordnen(const QString& id) { ::Rubrik_an_alle_zuordnen(id); }
void Listen_Aufrufe_Programm::Texte_zur_Rubrik_in_Auswahl() { ::Texte_zur_Rubrik_in_Auswahl(); }
// Keyword id first, then category id; both are strings, so a swap goes unnoticed by the compiler.
void Listen_Aufrufe_Programm::Texte_zu_SW_und_Rubrik(const QString& schlagwort_id, const QString& rubrik_id)
{
    ::Texte_zu_SW_und_Rubrik(schlagwort_id, rubrik_id);
}
// The text id comes first here, whereas Schlagwort_zuordnen starts with the keyword id.
bool Listen_Aufrufe_Programm::Verknuepfung_existiert(const QString& text_id, const QString& schlagwort_id)
{
    return ::Verknuepfung_existiert(text_id, schlagwort_id);
}
// Takes the name and not the id, as SW_der_Texte_zeigen does; Texte_zum_Schlagwort expects an id
// in the same string type.
void Listen_Aufrufe_Programm::Texte_aller_SW_des_Textes(const QString& name) { ::Texte_aller_SW_des_Textes(name); }
void Listen_Aufrufe_Programm::SW_der_Texte_zeigen(const QString& name) { ::SW_der_Texte_zeigen(name); }
