// Composition of the list window: components, captions, colours and geometry.
#include "lists/FGrd.h"

#include "lists/FGrd_Bausteine.h"
#include "lists/FGrd_Bedienelemente.h"
#include "lists/FGrd_Titelspalte.h"
#include "lists/FGrd_Wortspalte.h"
#include "lists/FGrd_Zuordnung.h"
#include "lists/Sortmarker.h"
#include "platform/Bausteine.h"
#include "platform/DatenGrid.h"
#include "platform/Farben.h"
#include "platform/Fehlergrenze.h"
#include "platform/Komponente.h"
#include "platform/Tafel.h"

#include <QFrame>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <stdexcept>
#include <string>

// Builds the window from the outside in: menu bar, client area, columns, the panels that start
// hidden, then the popup menus. The columns are built by classes of their own, and their widgets
// are copied into the window's pointers, so both sides refer to the same widgets.
// Eingaben_verbinden uses these pointers and therefore has to run after this method. Klient must
// exist before the first column, and the collected sort buttons must be complete before they are
// looked up by code.
void TFGrd::Aufbauen()
{
    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName("MainMenu");
    MainMenu->setGeometry(0, 0, width(), 24);
    const struct {
        const char* name;
        const char* text;
        // A reference to the window's own menu pointer, so that the loop below can fill Mn_Extras
        // and the others through the table.
        QMenu*& menue;
    } eintraege[] = {{"Mn_Extras", "|  Extras  |", Mn_Extras},
                     {"MI__Sonstiges1", "|  System  |", MI__Sonstiges1},
                     {"MN_Zeilenhoehe", "| Ansicht |", MN_Zeilenhoehe},
                     {"MN_Haupt_Crypt1", "|  Crypt  |", MN_Haupt_Crypt1}};
    for (const auto& e : eintraege) {
        QMenu* m = MainMenu->addMenu(QString::fromUtf8(e.text));
        // A menu and the action that represents it in the bar are two objects. Both get the same
        // name, so a search by name finds it as either type.
        m->setObjectName(e.name);
        m->menuAction()->setObjectName(e.name);
        e.menue = m;
    }
    MI_TTips1 = Eintrag_neu(MainMenu, "MI_TTips1", "Tt");
    Mn_Spaltenbreite = Eintrag_neu(MainMenu, "Mn_Spaltenbreite", "SB");
    MN__Rubrik_ein_aus = Eintrag_neu(MainMenu, "MN__Rubrik_ein_aus", "Ru");
    verbinden(Mn_Spaltenbreite, &QAction::triggered, this, "Spaltenbreite", &TFGrd::Mn_SpaltenbreiteClick);
    verbinden(MN__Rubrik_ein_aus, &QAction::triggered, this, "Rubriken ein- und ausblenden",
              &TFGrd::MN__Rubrik_ein_ausClick);

    // Starts below the 24-pixel menu bar, and the positions of everything placed on it count from
    // there: a panel at y = 36 on Klient appears at y = 60 in the window.
    Klient = Baustein<QWidget>(this, "Klient", QRect(0, 24, width(), height() - 24));

    // Title column.
    Titelspalte = new FGrd_Titelspalte(this, Klient);
    FGrd_Titelspalte* t = Titelspalte;
    Panel_Links = t->Panel_Links;
    Pn_Titel = t->Pn_Titel;
    Lb_Anzahl_DS_gezeigt = t->Lb_Anzahl_DS_gezeigt;
    Pn_Gespeichert = t->Pn_Gespeichert;
    verbinden(Pn_Gespeichert, &Tafel::geklickt, this, "Text speichern", &TFGrd::Pn_GespeichertClick);
    Pn_liun = t->Pn_liun;
    EditSuchTitel = t->EditSuchTitel;
    EdSuch1_n = t->EdSuch1_n;
    EdSuch2_n = t->EdSuch2_n;
    BtUndverkn = t->BtUndverkn;
    BtODERVerkn = t->BtODERVerkn;
    DBGridTitel = t->DBGridTitel;
    Pn_alle_Texte_zeigen = t->Pn_alle_Texte_zeigen;
    Bt_alle_Texte_wieder_anzeigen = t->Bt_alle_Texte_wieder_anzeigen;
    DBGridGruppe_B = t->DBGridGruppe_B;
    // A copy of the title column's map from sort code to button. The two inserts further down
    // extend this copy and leave the column's own map as it is.
    QHash<int, QPushButton*> sortknoepfe = t->Sortknoepfe;

    // Keyword and category columns.
    Schlagwortspalte = new FGrd_Wortspalte(this, Klient, Schlagwortspalte_Art);
    Panel_Mitte = Schlagwortspalte->Panel;
    Lb_Schlagw = Schlagwortspalte->Beschriftung;
    LbSchlag_DS_gezeigt = Schlagwortspalte->Anzahl;
    // The keyword and category columns have one sort button each and no map, so their codes 31 and
    // 32 are entered by hand. They must match the codes asked for at the end of this method, or
    // the lookup throws.
    sortknoepfe.insert(31, Schlagwortspalte->Sortknopf);
    Ed_SuchSchlagw = Schlagwortspalte->Suche;
    BtNeuSchlagw = Schlagwortspalte->Neu;
    BtSchlagwverknuepfen1 = Schlagwortspalte->Verknuepfen;
    DBGridSchlagwort = Schlagwortspalte->Liste;

    Rubrikspalte = new FGrd_Wortspalte(this, Klient, Rubrikspalte_Art);
    Panel_Rechts = Rubrikspalte->Panel;
    LbRubrik_DS_gezeigt = Rubrikspalte->Anzahl;
    sortknoepfe.insert(32, Rubrikspalte->Sortknopf);
    Ed_SuchRubrik = Rubrikspalte->Suche;
    BtNeuRubrik = Rubrikspalte->Neu;
    Bt_Rubrik_verknuepfen = Rubrikspalte->Verknuepfen;
    DBGridRubrik = Rubrikspalte->Liste;

    // Keywords of the shown text and the titles of the chosen keyword.
    Zuordnung = new FGrd_Zuordnung(this, Klient);
    Pn_SW_Zuordnung = Zuordnung->Pn_SW_Zuordnung;
    DBGridSchlagok = Zuordnung->DBGridSchlagok;
    BtSchlagwortVerknuepfungLoeschen = Zuordnung->BtSchlagwortVerknuepfungLoeschen;
    Mm_SW_fehlt = Zuordnung->Mm_SW_fehlt;
    Pn_weitere_Titel = Zuordnung->Pn_weitere_Titel;
    Lb_weitere_Titel = Zuordnung->Lb_weitere_Titel;
    DBGridTitelok = Zuordnung->DBGridTitelok;

    // Sample-database notice.
    Pn_Demo_DB = Panel_neu(Klient, "Pn_Demo_DB", QRect(240, 2300, 265, 264), Farbe_Demo_Hinweis);
    auto* demo_memo = Memo_neu(Pn_Demo_DB, "Memo8",
                               QStringLiteral("       Kurzer Hinweis:\n"
                                              "  Dies ist eine Demo-Datenbank zum\n"
                                              "  Kennenlernen von \"Zettora\".\n"
                                              "  Pfad zur Demo-Datenbank --> :\n"
                                              "                 \" /Dt/bt.b \"\n"
                                              "  Bitte legen Sie sich gelegentlich eine\n"
                                              "  eigene leere Datenbank an. \n"
                                              "  Sie können  jederzeit wieder auf diese\n"
                                              "  Demo-Datenbank \"bt.b\" zugreifen:\n"
                                              "\n"
                                              "  [System] - > [Datenbankwechsel]"),
                               QRect(5, 5, 255, 225), Farbe_Hellgelb);
    // A text edit receives its mouse events on the viewport, so the filter sits there.
    // Eingabe_filtern recognises it by the name of its parent, "Memo8", and closes the notice on a
    // press; a new name has to be changed in both places.
    demo_memo->viewport()->installEventFilter(this);
    auto* demo_label = Beschriftung_neu(
        Pn_Demo_DB, "Label4", QStringLiteral("Fenster schließt nach nächstem Textaufruf"), QRect(5, 236, 255, 22));
    // The label is its own event receiver and is recognised by the name "Label4".
    demo_label->installEventFilter(this);
    Pn_Demo_DB->hide();

    // Floating explanation of the sort buttons (parked below the window until
    // the first hover, as after a leave) and the warning line.
    PnSort_2 = Panel_neu(Klient, "PnSort_2", QRect(1608, 2032, 200, 24), Farbe_Sort_Erklaerung);
    LbSort_2 = Beschriftung_neu(PnSort_2, "LbSort_2", "", QRect(4, 4, 190, 16));
    LbSort_2->setAutoFillBackground(true);
    // This 11-pixel copy of the label's font is used again for the warning line below.
    QFont klein = LbSort_2->font();
    klein.setPixelSize(11);
    LbSort_2->setFont(klein);

    Pn_Warnung = Panel_neu(Klient, "Pn_Warnung", QRect(50, 100, 284, 24), Farbe_Rot);
    LbWarnung = Beschriftung_neu(Pn_Warnung, "LbWarnung", "", QRect(4, 4, 274, 16));
    LbWarnung->setWordWrap(true);
    Hintergrund_setzen(LbWarnung, Farbe_Warnzeile);
    LbWarnung->setFont(klein);
    Pn_Warnung->hide();

    // Rename panel of a keyword or category, hidden until asked for.
    Pn_Schlagw_und_Rubrik_aendern =
        Panel_neu(Klient, "Pn_Schlagw_und_Rubrik_aendern", QRect(310, 36, 250, 60), Farbe_Listenfenster);
    Ed_SWort_u_Rubrik_aendern =
        Feld_neu(Pn_Schlagw_und_Rubrik_aendern, "Ed_SWort_u_Rubrik_aendern", QRect(5, 5, 240, 22));
    Bt_SWort_u_Rubrik__umbenennen = Knopf_neu(Pn_Schlagw_und_Rubrik_aendern, "Bt_SWort_u_Rubrik__umbenennen",
                                              "Schlagwort umbenennen", QRect(5, 31, 240, 24));
    Pn_Schlagw_und_Rubrik_aendern->hide();

    // Runs before the focus loop below, so that the buttons of this panel already exist on Klient
    // when the loop goes over them. A button created after the loop keeps its normal focus
    // behaviour.
    Bedienelemente_aufbauen();

    // The sort buttons by their code in Sortmarker_Liste.
    auto sortknopf = [&sortknoepfe](int code) {
        // For an unknown key, value() returns a null pointer and adds nothing to the map. The
        // check turns that into an error while the window is being built: a missing code 17 gives
        // "Sortierknopf 17 fehlt" instead of a null pointer that is used at some later click.
        QPushButton* b = sortknoepfe.value(code);
        if (!b)
            throw std::logic_error("Sortierknopf " + std::to_string(code) + " fehlt");
        return b;
    };
    // Eingaben_verbinden gives the codes their effect: 0 to 4 and 16 to 18 sort the title list as
    // a whole, 20 to 22 sort the current selection, and 31 and 32 reload the keywords and the
    // categories.
    Bt_SortBuchstaben_Titel_F2 = sortknopf(0);
    Bt_SortAlter_Titel_F2 = sortknopf(1);
    Bt_SortChange_Titel_F2 = sortknopf(2);
    Bt_SortMarker_Titel_F2 = sortknopf(3);
    Bt_Sort_Wiedervorstellung__F2 = sortknopf(4);
    Bt_Sort_Letzte_Nutzung = sortknopf(16);
    Bt_Sort_Liste_gemerkt = sortknopf(17);
    Bt_Sort_Aufrufhaeufigkeit = sortknopf(18);
    Bt_SortBuchstaben_Titel_F3 = sortknopf(20);
    Bt_Selektion_Sort_nach_Alter2 = sortknopf(21);
    Bt_Selektion_Sort_nach_Aenderung1 = sortknopf(22);
    Bt_SortBuchstaben_Schlagworte_F2 = sortknopf(31);
    Bt_SortBuchstaben_Rubriken_F2 = sortknopf(32);

    // The list window's buttons never take the focus from the lists.
    for (QPushButton* b : Alle_Komponenten<QPushButton>(Klient))
        b->setFocusPolicy(Qt::NoFocus);

    // One menu for each of the six lists. The assignment of menu to list is made in
    // Eingaben_verbinden for the context menu and again in Taste_runter for the Tab key.
    PoM_Titel = Popup_neu(this, "PoM_Titel");
    PoM_Schlagw = Popup_neu(this, "PoM_Schlagw");
    PoM_Rubrik = Popup_neu(this, "PoM_Rubrik");
    PoM_SW_ok = Popup_neu(this, "PoM_SW_ok");
    PoM_Titel_in_Arbeitsblatt = Popup_neu(this, "PoM_Titel_in_Arbeitsblatt");
    PoM_GelbeListe = Popup_neu(this, "PoM_GelbeListe");
}

// The control-size panel, hidden until its menu item shows it.
void TFGrd::Bedienelemente_aufbauen()
{
    // The object belongs to the window, while its widgets lie on Klient. The pointers copied below
    // are further names for these widgets, so a change made through either one shows in both.
    Bedienelemente = new FGrd_Bedienelemente(this, Klient);
    FGrd_Bedienelemente* b = Bedienelemente;
    Pn_Bedienelemente_rot = b->Pn_Bedienelemente_rot;
    Pn_Bedienelemente = b->Pn_Bedienelemente;
    Memo1 = b->Memo1;
    Lb_Bedien6 = b->Lb_Bedien6;
    Lb_Bedien7 = b->Lb_Bedien7;
    Lb_Bedien8 = b->Lb_Bedien8;
    Lb_Bedien9 = b->Lb_Bedien9;
    Lb_Default_Wert_Button = b->Lb_Default_Wert_Button;
    Lb_Default_Wert_Texte = b->Lb_Default_Wert_Texte;
    Ed_Neue_Button_Groesse = b->Ed_Neue_Button_Groesse;
    Ed_Neue_Texte_Groesse = b->Ed_Neue_Texte_Groesse;
    Bt_Neue_Groessen_uebernehmen = b->Bt_Neue_Groessen_uebernehmen;
    Bt_Default_uebernehmen = b->Bt_Default_uebernehmen;
    Bt_Textgroesse_Ende = b->Bt_Textgroesse_Ende;
}
