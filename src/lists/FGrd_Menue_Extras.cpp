// The "|  Extras  |" and "| Ansicht |" menus of the list window and the
// entries of the menu bar that act at once.
#include "lists/FGrd.h"

#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Textzeile.h"
#include "lists/FGrd_Menuepunkt.h"
#include "lists/Form_Haeufige_Suchworte.h"
#include "lists/Form_Shortcut.h"
#include "lists/Listen_Aufrufe.h"
#include "platform/DatenGrid.h"
#include "platform/Dialoge.h"
#include "platform/Komponente.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

// MI_TTips1, Mn_Extras and the button Bt_Diff_Wortsuche_Menue must exist before this call. The
// forms named in the handlers are read only when an entry is chosen, so they may be created later.
void TFGrd::Extras_Menue_fuellen()
{
    verbinden(MI_TTips1, &QAction::triggered, this, "Tooltips", [] { aufrufe().Tooltips_umschalten(); });
    verbinden(Komponente<QPushButton>(this, "Bt_Diff_Wortsuche_Menue"), &QPushButton::clicked, this,
              "differenzierte Wortsuche", [] { Form_Haeufige_Suchworte->Liste_Keywords_zeigen(); });

    QMenu* m = Mn_Extras;
    // Runs the same call as the button connected above, so a change to one belongs in the other
    // too.
    Menuepunkt(this, m, "Mn_Schluesselworte1", "differenzierte Wortsuche / Schlüsselworte  (Key-Words)",
               [] { Form_Haeufige_Suchworte->Liste_Keywords_zeigen(); });
    Menuepunkt(this, m, "Mn_Wortsuche_Aufruf1", "Textanalyse / vorkommende Worte",
               [] { aufrufe().Textanalyse_zeigen(); });
    Menuepunkt(this, m, "MN___Worttausch", "Wort tauschen in der GESAMTEN Datenbank",
               [] { aufrufe().Wort_austauschen_zeigen(); });
    m->addSeparator();
    Menuepunkt(this, m, "MN_Assoz_Extra1", "Assoziative Suche", [] { aufrufe().Assoziative_Suche_aufrufen(); });
    m->addSeparator();
    Menuepunkt(this, m, "Mn_akt_sel_Txt_abspeichern1", "Aktuell aufgerufenen Text abspeichern/drucken",
               [] { aufrufe().Aktuellen_Text_exportieren(Exportquelle::Gespeicherte_Zeile); });
    Menuepunkt(this, m, "Mn_Alle_sel_abspeichern1", "ALLE aktuell selektierten Texte abspeichern",
               [] { aufrufe().Auswahl_exportieren(); });
    m->addSeparator();
    Menuepunkt(this, m, "MN_DS_importieren", "Datensätze von der Festplatte importieren",
               [] { aufrufe().Import_zeigen(); });
    m->addSeparator();
    Menuepunkt(this, m, "Mn_Links1", "Ihre individuelle \"Link-Liste\" aufrufen   [Strg+L]",
               [] { aufrufe().Links_zeigen(); });
    m->addSeparator();

    // The key names are passed here only as part of the captions, so a key that gets another task
    // needs its entry changed here as well. The number in the object names Mn___F13 to Mn___F24 is
    // the key's number plus 12: Mn___F13 stands for F1, Mn___F24 for F12.
    QMenu* f = Untermenue(m, "Mn_Funkt_Tasten1", "Funktionstasten");
    // Makes a handler for one list mode. The mode is copied into the inner lambda, which runs long
    // after modus has returned.
    auto modus = [](Listenmodus lm) { return [lm] { aufrufe().Texte_neu_abfragen(lm, 0, "0"); }; };
    Menuepunkt(this, f, "Mn___F13", "F1   Handbuch", [this] { MI_ReadMe1Click(); });
    Menuepunkt(this, f, "Mn___F14", "F2   wichtige Texte", modus(Sort_Wichtig));
    Menuepunkt(this, f, "Mn___F15", "F3   Recalls zeigen", modus(Sort_Recall));
    Menuepunkt(this, f, "Mn___F16", "F4   Link aufrufen", [] { aufrufe().Links_zeigen(); });
    Menuepunkt(this, f, "Mn___F17", "F5   Tooltips an/aus", [] { aufrufe().Tooltips_umschalten(); });
    Menuepunkt(this, f, "Mn___F18", "F6   Neuer Text", [] { aufrufe().Neueingabe_Maske_zeigen(); });
    // This entry also raises the text window, while the [Alt+H] entry below only sets the focus.
    Menuepunkt(this, f, "Mn___F19", "F7   Focus auf Haupttextfel", [] {
        aufrufe().Haupttext_Focus_geben();
        aufrufe().Textfenster_heben();
    });
    Menuepunkt(this, f, "Mn___F20", "F8  Verschlüsselung", [] { aufrufe().Verschluesselung_zeigen(); });
    Menuepunkt(this, f, "Mn___F21", "F9   Ihre \"gemerkten Titel\" aufrufen", modus(Sort_Gemerkt));
    // Goes straight to the title list without raising the list window first, unlike the [Alt+T]
    // entry.
    Menuepunkt(this, f, "Mn___F22", "F10   Hauptmenü  (evtl. via Titelliste)",
               [this] { Liste_Fokus_Menue(DBGridTitel); });
    Menuepunkt(this, f, "Mn___F23", "F11 alle Texte anzeigen", modus(Sort_Alphabet));
    Menuepunkt(this, f, "Mn___F24", "F12  Arbeitsblatt aufrufen", [this] { Arbeitsblatt_aufrufen(); });
    Menuepunkt(this, f, "MN_AltH", "[Alt+H] Focus auf Haupttextfeld", [] { aufrufe().Haupttext_Focus_geben(); });
    // The list pointers are read while this table is filled, so the three lists must exist before
    // the menu is built.
    const struct {
        const char* name;
        const char* text;
        DatenGrid* liste;
    } fokus[] = {{"MN_AltT", "[Alt+T] Focus auf Titelliste", DBGridTitel},
                 {"MN_AltS", "[Alt+S] Focus auf Schlagwortliste", DBGridSchlagwort},
                 {"MN_AltR", "[Alt+R] Focus auf Rubrikliste", DBGridRubrik}};
    for (const auto& e : fokus) {
        // The pointer is copied out of the row, because the handler outlives this local table.
        DatenGrid* liste = e.liste;
        Menuepunkt(this, f, e.name, QString::fromUtf8(e.text), [this, liste] {
            // The window is raised and activated before the focus is set, as a widget gets key
            // input only while its window is the active one.
            raise();
            activateWindow();
            Liste_Fokus_Menue(liste);
        });
    }
    Menuepunkt(this, f, "Mn___AltY", "[Alt+Y] Weitere Shortkeys", [] { aufrufe().Mache_Shortcut_visible(); });

    Menuepunkt(this, m, "Mn_Shortcuts", "Shortcuts     [Alt+y]", [] { aufrufe().Mache_Shortcut_visible(); });
    Menuepunkt(this, m, "MN__Shortc_Beispiele", "Shortcut-Beispiele",
               [] { Form_Shortcut->Bt_AnwendungsbeispielClick(); });
    m->addSeparator();
    Menuepunkt(this, m, "Mn_Loeschfunktion1", "Löschfunktionen (!!)", [] { aufrufe().Loeschfunktionen_zeigen(); });
}

// Fills the existing menu MN_Zeilenhoehe with two submenus, for fonts and for row height, and the
// entries for windows and column colour.
void TFGrd::Ansicht_Menue_fuellen()
{
    QMenu* m = MN_Zeilenhoehe;
    QMenu* s = Untermenue(m, "Mn_Schriftgroessen", "Schriftgrößen und Textfonts");
    // The tick sits on the action that stands for the submenu in its parent menu. Nothing in this
    // method reads it or reacts to it.
    s->menuAction()->setCheckable(true);
    s->menuAction()->setChecked(true);
    Menuepunkt(this, s, "Mn_Schrift_Haupttextfeld", "... des Haupt-Textfeldes", [this] { Schrift_waehlen(Schriftfeld::Haupttext); });
    Menuepunkt(this, s, "Mn_Schrift_Listenfeld", "... des Fensters \"Datensätze\"", [this] { Schrift_waehlen(Schriftfeld::Titelliste); });
    s->addSeparator();
    Menuepunkt(this, s, "Mn__Bedienelemente", "... der Bedienelemente", [this] { Mn__BedienelementeClick(); });
    s->addSeparator();
    // The standard fonts are set before they are passed on and displayed, the same closing pair of
    // calls as in Schrift_waehlen. The control sizes are reset last, through their own object.
    Menuepunkt(this, s, "MN_Default", "Default-Einstellungen", [this] {
        aufrufe().Schriften_Standard_setzen();
        aufrufe().Schriften_uebertragen();
        aufrufe().Font_Anzeige();
        Default_uebernehmen_Text_und_Buttongroessen();
    });
    m->addSeparator();
    QMenu* z = Untermenue(m, "MenuItem8", "Zeilenhöhe");
    Menuepunkt(this, z, "MN_zh_k", "klein   [Ctrl]+[k]", [this] { Zeile_klein(); });
    Menuepunkt(this, z, "MN_zh_m", "mittel  [Ctrl]+[m]", [this] { Zeile_mittel(); });
    Menuepunkt(this, z, "MN_zh_g", "groß   [Ctrl]+[g]", [this] { Zeile_gross(); });
    m->addSeparator();
    // Hidden windows are left out, because showMinimized would also make them visible, as
    // minimized windows.
    Menuepunkt(this, m, "Mn_Fenster_klein", "Fenster minimieren", [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->showMinimized();
    });
    Menuepunkt(this, m, "Mn_Fenster_Ursprungsort", "Fensterposition zurückstellen",
               [] { aufrufe().Fensterpositionen_initialisieren(); });
    m->addSeparator();
    Menuepunkt(this, m, "MN_Spaltenfarbe", "Spaltenfarbe ändern", [this] { MN_SpaltenfarbeClick(); });
}

// Gives one list the focus and marks it in the menu colours. Any list other than the title and
// keyword lists is treated as the rubric list, so a fourth list would need a branch of its own.
void TFGrd::Liste_Fokus_Menue(DatenGrid* liste)
{
    if (liste == DBGridTitel)
        GridTitel_Focus_geben();
    else if (liste == DBGridSchlagwort)
        GridSchlagwort_Focus_geben();
    else
        GridRubrik_Focus_geben();
    // The colours follow the focus call, so they replace any that were set during it. Only this
    // list is coloured here; the others are not reset.
    Hintergrund_setzen(liste, Farbe_Menue_Fokus);
    Schriftfarbe_setzen(liste, Farbe_Menue_Fokus_Schrift);
}

// Offers the font now in use as the starting choice and applies the chosen one to the same field.
// Any value other than Haupttext means the title list.
void TFGrd::Schrift_waehlen(Schriftfeld feld)
{
    const bool haupttext = feld == Schriftfeld::Haupttext;
    const std::optional<QFont> schrift =
        dialoge().Schrift_waehlen(haupttext ? aufrufe().Haupttext_Schrift() : DBGridTitel->font());
    // Without a chosen font the method ends here, so the old one stays and nothing is passed on.
    if (!schrift)
        return;
    if (haupttext)
        aufrufe().Haupttext_Schrift_setzen(*schrift);
    else
        DBGridTitel->setFont(*schrift);
    // Both calls come after the new font is in its field, since they are to work with the new
    // choice and not the old one.
    aufrufe().Schriften_uebertragen();
    aufrufe().Font_Anzeige();
}

// Serves both the strip at the window's edge and the F12 menu entry. The record number is read
// from the current row of QText at the moment of the call, so Form_DB_Init and its query must
// exist by then.
void TFGrd::Arbeitsblatt_aufrufen()
{
    aufrufe().Arbeitsblatt_oeffnen_nn(Form_DB_Init->QText->AsString(Textspalte::rID));
}
