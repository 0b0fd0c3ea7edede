// Form_Haeufige_Suchworte: composition, menus, events and function keys.
#include "lists/Form_Haeufige_Suchworte.h"

#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Kleine_Routinen.h"
#include "lists/Listen_Aufrufe.h"
#include "lists/Wortsuchen.h"
#include "platform/Bausteine.h"
#include "platform/DatenGrid.h"
#include "platform/Dialoge.h"
#include "platform/Esc_Taste.h"
#include "platform/Fehlergrenze.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTabWidget>
#include <string>

// Builds the keyword window and wires it up: a word field, the list of search words, eight logic
// fields, nine text sheets and the menus that act on them. Controls are created first, then menus,
// then connections. Most actions read the word field at the moment they are triggered, so whatever
// filled it last, be it typing, a click in the list or a sheet, or another window, decides what
// they work on. Text changes switch the two search menus on and off, while event filters hand key
// and mouse events to Ereignis.
TForm_Haeufige_Suchworte* Form_Haeufige_Suchworte = nullptr;

TForm_Haeufige_Suchworte::TForm_Haeufige_Suchworte(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_Haeufige_Suchworte");
    setWindowTitle(QStringLiteral("differenzierte Wortsuche   Schlüsselworte   Key-Words"));
    // The lowest label starts at 685 and is 18 high, so it ends at 703, just inside the window.
    resize(Breite, 710);
    // The order of these three calls matters. The member pointers have no initial value, and
    // Verbinden dereferences both the controls made by Aufbauen and the actions made by
    // Menues_aufbauen.
    Aufbauen();
    Menues_aufbauen();
    Verbinden();
}

// Four OR fields, two AND fields, two NOT fields. Clearing, the check for any text, the event
// filter and the mouse handling all go through this list, so a new logic field must be added here
// as well.
QList<QLineEdit*> TForm_Haeufige_Suchworte::Logikfelder() const
{
    return {Ed_SuWo1, Ed_SuWo2, Ed_SuWo3, Ed_SuWo4, Ed_SuWo_und_5, Ed_SuWo_und_6, Ed_SuWo_nicht_7, Ed_SuWo_nicht_8};
}

// The order is part of the file format: position i belongs to tab page i and to the file name
// built from i + 1. Swapping two entries would load and save the sheets under each other's names.
QList<QPlainTextEdit*> TForm_Haeufige_Suchworte::Blaetter() const
{
    return {M_Key1, M_Key2, M_Key3, M_Key4, M_Key5, M_Key6, M_Key7, M_Key8, M_Key9};
}

// Every control has a fixed rectangle, with no layout behind it. The left column ends at x = 431
// at the widest (the hint labels) and the tabs begin at 440, so a wider control on the left would
// run into the sheets.
void TForm_Haeufige_Suchworte::Aufbauen()
{
    Beschriftung_neu(this, "Label1", "Wort bitte hier eingeben:", QRect(5, 30, 300, 18));
    Bt_Wort_in_Liste_einfuegen = Knopf_neu(this, "Bt_Wort_in_Liste_einfuegen", "<-", QRect(5, 50, 40, 24));
    Ed_Zwischenspeicher = Feld_neu(this, "Ed_Zwischenspeicher", QRect(50, 50, 300, 24));
    Bt_Wort_in_Blatt_einfuegen = Knopf_neu(this, "Bt_Wort_in_Blatt_einfuegen", "->", QRect(355, 50, 40, 24));
    Label2 = Beschriftung_neu(this, "Label2", QStringLiteral("Häufige Suchbegriffe:"), QRect(5, 80, 150, 18));
    Lb_Anzahl_Keywords = Beschriftung_neu(this, "Lb_Anzahl_Keywords", "0", QRect(160, 80, 80, 18));
    BtNeusKeyword = Knopf_neu(this, "BtNeusKeyword", "Eingabe", QRect(5, 100, 90, 24));
    BtKeyword_loeschen = Knopf_neu(this, "BtKeyword_loeschen", QStringLiteral("löschen"), QRect(100, 100, 90, 24));
    EditSuchKeyword = Feld_neu(this, "EditSuchKeyword", QRect(195, 100, 200, 24));
    DBGrid_Suchworte = Baustein<DatenGrid>(this, "DBGrid_Suchworte", QRect(5, 128, 390, 230));
    DBGrid_Suchworte->setSpalten({{"rw_key", QStringLiteral("Suchbegriff"), 360}});
    // Rows are not edited in place; entries change through the insert and delete routines, which
    // also keep the list free of duplicates.
    DBGrid_Suchworte->setEditTriggers(QAbstractItemView::NoEditTriggers);

    Label8 = Beschriftung_neu(this, "Label8", QStringLiteral("Logische Verknüpfung:"), QRect(5, 362, 390, 18));
    // Makes one row of the logic search: a frame with the word "oder" in the gaps between its
    // fields. The field count passed here must match the one given to feld, because both derive
    // their positions from 390 / felder.
    auto panel = [this](const char* name, int oben, int felder) {
        auto* p = Baustein<QFrame>(this, name, QRect(5, oben, 390, 26));
        // Starting at 1 gives one label fewer than there are fields. With 4 fields the step is 97,
        // so the labels stand at 66, 163 and 260.
        for (int i = 1; i < felder; ++i)
            Baustein<QLabel>(p, "", QRect(i * (390 / felder) - 31, 4, 30, 18), QStringLiteral("oder"));
        return p;
    };
    // Places field i, counted from 0, in its share of the row and leaves 34 pixels for the label
    // behind it. With 4 fields each is 63 wide, at 2, 99, 196 and 293; with 2 fields each is 161
    // wide, at 2 and 197.
    auto feld = [](QWidget* p, const char* name, int i, int felder) {
        const int breite = 390 / felder;
        return Feld_neu(p, name, QRect(i * breite + 2, 2, breite - 34, 22));
    };
    Pn_Und = panel("Pn_Und", 382, 4);
    Ed_SuWo1 = feld(Pn_Und, "Ed_SuWo1", 0, 4);
    Ed_SuWo2 = feld(Pn_Und, "Ed_SuWo2", 1, 4);
    Ed_SuWo3 = feld(Pn_Und, "Ed_SuWo3", 2, 4);
    Ed_SuWo4 = feld(Pn_Und, "Ed_SuWo4", 3, 4);
    Beschriftung_neu(this, "Label_UND", "U N D", QRect(5, 410, 100, 18));
    Pn_Und1 = panel("Pn_Und1", 428, 2);
    Ed_SuWo_und_5 = feld(Pn_Und1, "Ed_SuWo_und_5", 0, 2);
    Ed_SuWo_und_6 = feld(Pn_Und1, "Ed_SuWo_und_6", 1, 2);
    auto* nicht = Beschriftung_neu(this, "Label_NICHT", "N I C H T", QRect(5, 456, 100, 18));
    Schriftfarbe_setzen(nicht, Farbe_Rot);
    Pn_Und2 = panel("Pn_Und2", 474, 2);
    Ed_SuWo_nicht_7 = feld(Pn_Und2, "Ed_SuWo_nicht_7", 0, 2);
    Ed_SuWo_nicht_8 = feld(Pn_Und2, "Ed_SuWo_nicht_8", 1, 2);

    // The table holds the addresses of the member pointers, so the loop below can store each new
    // label in its member.
    const struct {
        QLabel** label;
        const char* name;
        const char* text;
    } labels[] = {
        {&Label13, "Label13", "Ein Doppelklick füllt das Feld ein zweiter leert das Feld wieder"},
        {&Label15, "Label15", "[Ctrl]+[li. Maustaste] : nur nach diesem einen Wort suchen"},
        {&Label16, "Label16", "Alle Menüpunkte auch über Funktionstasten erreichbar [F1 usw.]"},
        {&Label18, "Label18", ""},
    };
    int oben = 506;
    for (const auto& l : labels) {
        *l.label = Beschriftung_neu(this, l.name, QString::fromUtf8(l.text), QRect(5, oben, 426, 18));
        // The rows start at 506, 528, 550 and 572; the last one ends at 590, above the button at
        // 610.
        oben += 22;
    }
    Bt_KeyForm_inDBsichern = Knopf_neu(this, "Bt_KeyForm_inDBsichern",
                                       QStringLiteral("Blätter in der Datenbank sichern"), QRect(5, 610, 390, 28));
    Bt_Key_schliessen =
        Knopf_neu(this, "Bt_Key_schliessen", QStringLiteral("Fenster schließen  [Esc]"), QRect(5, 645, 390, 28));

    PageControl1 = Baustein<QTabWidget>(this, "PageControl1", QRect(440, 30, 470, 630));
    // Addresses again, since the members are still unset here and the loop fills them. The order
    // has to match Blaetter().
    QPlainTextEdit** blaetter[] = {&M_Key1, &M_Key2, &M_Key3, &M_Key4, &M_Key5, &M_Key6, &M_Key7, &M_Key8, &M_Key9};
    int nummer = 1;
    for (QPlainTextEdit** blatt : blaetter) {
        auto* seite = new QWidget;
        seite->setObjectName("TabSheet" + QString::number(nummer));
        // The page is created without a parent; addTab makes it a child of the tab widget, which
        // then deletes it. Names count from 1 while page indexes count from 0, so "Blatt 1" is
        // index 0.
        PageControl1->addTab(seite, "Blatt " + QString::number(nummer));
        *blatt = Baustein<QPlainTextEdit>(seite, ("M_Key" + std::to_string(nummer)).c_str(), QRect(5, 5, 450, 580));
        ++nummer;
    }
    // The lambda looks up DSWords_3 when it runs, not here, so after a change of the word database
    // the grid is bound to the source that is valid then.
    Datenhalter_verbinden(&TForm_DB_Init::Wortdatenbank_gewechselt, this, "Suchwortliste binden",
                          [this] { DBGrid_Suchworte->setDatenquelle(Form_DB_Init->DSWords_3); });
    Beschriftung_neu(this, "Label_Blatt1",
                     "Wort anwählen: Cursor auf das Wort setzen -> [Doppelklick]    [TAB]-Taste:  Menü",
                     QRect(440, 665, 490, 18));
    Beschriftung_neu(this, "Label_Blatt2", "Ein Doppelklick sucht das Wort in der gesamten Datenbank",
                     QRect(440, 685, 490, 18));
}

void TForm_Haeufige_Suchworte::Menues_aufbauen()
{
    // A plain QWidget has no menu bar area of its own, so the bar is an ordinary child 24 pixels
    // high; the other controls start at y = 30 to stay clear of it.
    MainMenu = Baustein<QMenuBar>(this, "MainMenu", QRect(0, 0, Breite, 24));
    // The textChanged handler in Verbinden restores this same title when the word field is
    // emptied, so both places must be changed together.
    Mn_Main_Wortsuche = MainMenu->addMenu(QStringLiteral("|          Wortsuche: '"));
    Mn_Main_Wortsuche->setObjectName("Mn_Main_Wortsuche");
    Mn_gesamte_DB = Eintrag_neu(Mn_Main_Wortsuche, "Mn_gesamte_DB", "Wortsuche in der gesamten Datenbank [F4]");
    MN_aktuelle_Textselektion =
        Eintrag_neu(Mn_Main_Wortsuche, "MN_aktuelle_Textselektion", "Wortsuche in der aktuellen Textselektion [F5]");
    MN_Gesamt_Hinweisfelder = Eintrag_neu(Mn_Main_Wortsuche, "MN_Gesamt_Hinweisfelder",
                                          "Wortsuche in den Hinweisfeldern in der gesamten Datenbank [F6]");
    MN_Selektion_Hinweisfelder = Eintrag_neu(Mn_Main_Wortsuche, "MN_Selektion_Hinweisfelder",
                                             "Wortsuche in den Hinweisfeldern in der aktuellen Selektion [F7]");
    Mn_Main_Wortsuche->addSeparator();
    MN_Wort_in_alle_Hinweisfelder = Eintrag_neu(Mn_Main_Wortsuche, "MN_Wort_in_alle_Hinweisfelder",
                                                "Dieses Wort in ALLE Hinweisfelder der AKTUELLEN Selektion eintragen");
    Mn_Main_Wort_Logik =
        MainMenu->addMenu(QStringLiteral("|                 Logische Verknüpfungen                 |"));
    Mn_Main_Wort_Logik->setObjectName("Mn_Main_Wort_Logik");
    MN_Logik_gesamte_DB =
        Eintrag_neu(Mn_Main_Wort_Logik, "MN_Logik_gesamte_DB", "Abfrage starten in der GESAMTEN Datenbank  [F2]");
    MN_Logik_aktuelle_Selektion = Eintrag_neu(Mn_Main_Wort_Logik, "MN_Logik_aktuelle_Selektion",
                                              "Abfrage starten in der AKTUELLEN Selektion  [F3]");
    MN_Logik_Felder_leeren = Eintrag_neu(Mn_Main_Wort_Logik, "MN_Logik_Felder_leeren", "Logik-Felder Leeren  [F9]");
    MN____Hilfe = MainMenu->addAction(QStringLiteral("|     Hilfe     |"));
    MN____Hilfe->setObjectName("MN____Hilfe");
    // All fields are empty at the start, so neither menu has anything to search for. Disabling the
    // menuAction greys out the whole menu; the textChanged handlers in Verbinden switch it on
    // again.
    Mn_Main_Wortsuche->menuAction()->setEnabled(false);
    Mn_Main_Wort_Logik->menuAction()->setEnabled(false);

    Popup_Keywords = Popup_neu(this, "Popup_Keywords");
    // Serves as the heading of the popup: Zu_Key_PopUp writes the chosen word into it before
    // opening, and no action is connected to it.
    Mn_Key_zeigen_Keywort = Eintrag_neu(Popup_Keywords, "Mn_Key_zeigen_Keywort", QString());
    Popup_Keywords->addSeparator();
    Mn_Key_mitte = Eintrag_neu(Popup_Keywords, "Mn_Key_mitte",
                               "[F1]:  Texte in der gesamten DB suchen, die dieses Wort enthalten");
    Mn_Key_mitte_Selektion =
        Eintrag_neu(Popup_Keywords, "Mn_Key_mitte_Selektion",
                    "[F2]:  Texte in der AKTUELLEN(!) Titelselektion suchen, die dieses Wort enthalten");
    Popup_Keywords->addSeparator();
    Mn_Key_gespeicherte_Selektion_abrufen = Eintrag_neu(Popup_Keywords, "Mn_Key_gespeicherte_Selektion_abrufen",
                                                        "[F5]:   Ihre \"gemerkten Titel\" abrufen und anzeigen");
    Mn_Key_Clipboard =
        Eintrag_neu(Popup_Keywords, "Mn_Key_Clipboard", "[F6]:   Dieses Wort in der Zwischenablage speichern");
    Mn_Key_haeufige_Suchbegriffe = Eintrag_neu(Popup_Keywords, "Mn_Key_haeufige_Suchbegriffe",
                                               "[F7]:   Dieses Wort in Liste \"häufige Suchbegriffe\" eintragen");
}

void TForm_Haeufige_Suchworte::Verbinden()
{
    Esc_verbinden(this, "Fenster schließen", [this] { Bt_Key_schliessenClick(); });
    auto aktion = [this](QAction* a, const QString& operation, auto wirkung) {
        verbinden(a, &QAction::triggered, this, operation, wirkung);
    };
    // Reads the word field each time it is called. The lambdas below copy this helper, not the
    // text, so they work with the word present at the click and not with the one present when the
    // window was built.
    auto wort = [this] { return Ed_Zwischenspeicher->text(); };
    aktion(Mn_gesamte_DB, "Wortsuche", [wort] { Wortsuche(wort()); });
    aktion(MN_aktuelle_Textselektion, "Wortsuche in der Auswahl",
           [wort] { Differenzierte_Wortsuche(wort(), Suchfelder::Alle); });
    aktion(MN_Gesamt_Hinweisfelder, "Hinweissuche", [wort] { Hinweissuche(wort()); });
    aktion(MN_Selektion_Hinweisfelder, "Hinweissuche in der Auswahl",
           [wort] { Differenzierte_Wortsuche(wort(), Suchfelder::Hinweis); });
    aktion(MN_Wort_in_alle_Hinweisfelder, "Wort in die Hinweise", [wort] { Wort_in_Hinweise(wort()); });
    aktion(MN_Logik_gesamte_DB, "Logische Suche", [this] { Haeufige_Suchworte_suchen(Suchbereich::Alle_Texte); });
    aktion(MN_Logik_aktuelle_Selektion, "Logische Suche in der Auswahl",
           [this] { Haeufige_Suchworte_suchen(Suchbereich::Auswahl); });
    aktion(MN_Logik_Felder_leeren, "Logik-Felder leeren", [this] { Suchwortfelder_leeren(); });
    aktion(MN____Hilfe, "Hilfe", [] { ShowMessage(Meldung_Handbuch_Kapitel + "6"); });

    // Menuewort was set by Zu_Key_PopUp when the menu opened, so the search uses the word at the
    // caret of the sheet.
    aktion(Mn_Key_mitte, "Wortsuche", [this] { Wortsuche(Menuewort); });
    aktion(Mn_Key_mitte_Selektion, "Wortsuche in der Auswahl",
           [wort] { Differenzierte_Wortsuche(wort(), Suchfelder::Alle); });
    aktion(Mn_Key_gespeicherte_Selektion_abrufen, "Gemerkte Titel zeigen",
           [] { aufrufe().Texte_neu_abfragen(Sort_Gemerkt, 0, "0"); });
    aktion(Mn_Key_Clipboard, "Wort in die Zwischenablage", [wort] { QApplication::clipboard()->setText(wort()); });
    aktion(Mn_Key_haeufige_Suchbegriffe, "Suchwort eintragen",
           [this, wort] { Wort_in_die_KeywortListe_eintragen(wort()); });

    // textChanged also fires for setText, so words that arrive from the grid, a sheet or another
    // window update the menu just like typed ones. "Haus" puts "Wortsuche: Haus" between the bars
    // of the title.
    verbinden(Ed_Zwischenspeicher, &QLineEdit::textChanged, this, "Wortfeld", [this](const QString& w) {
        Mn_Main_Wortsuche->menuAction()->setEnabled(!w.isEmpty());
        Mn_Main_Wortsuche->setTitle(w.isEmpty() ? QStringLiteral("|          Wortsuche: '")
                                                : "|          Wortsuche: " + w + "          |");
    });
    for (QLineEdit* f : Logikfelder()) {
        verbinden(f, &QLineEdit::textChanged, this, "Logik-Felder", [this] { Logikmenue_Aktivieren(); });
        // Needed for the double click and the Ctrl+click, which QLineEdit has no signals for;
        // Ereignis handles both.
        f->installEventFilter(this);
    }
    auto klick = [this](QPushButton* b, const QString& operation, auto wirkung) {
        verbinden(b, &QPushButton::clicked, this, operation, wirkung);
    };
    klick(Bt_Wort_in_Liste_einfuegen, "Suchwort eintragen", [this, wort] {
        Wort_in_die_KeywortListe_eintragen(wort());
        // Runs even when the insert refused the word for being shorter than 3 characters. The grid
        // then goes to a matching entry, or to the first row if Locate finds none.
        ZuZeileWordsKeyspringen(wort());
    });
    klick(Bt_Wort_in_Blatt_einfuegen, "Wort ins Blatt", [this, wort] { Wort_ins_Keywort_Blatt_eintragen(wort()); });
    klick(BtNeusKeyword, "Suchwort eintragen", [this] { BtNeusKeywordClick(); });
    klick(BtKeyword_loeschen, "Suchwort löschen", [this] { BtKeyword_loeschenClick(); });
    klick(Bt_Key_schliessen, "Fenster schließen", [this] { Bt_Key_schliessenClick(); });
    klick(Bt_KeyForm_inDBsichern, "Blätter in der Datenbank sichern", [this] { Keyword_Blatt_in_DB_sichern(); });
    // Taking a word from the list fills the word field, which in turn enables the search menu
    // through its textChanged handler.
    verbinden(DBGrid_Suchworte, &QAbstractItemView::clicked, this, "Suchwort wählen", [this](const QModelIndex& i) {
        const QString w = Trimmen(DBGrid_Suchworte->model()->data(i).toString());
        Ed_Zwischenspeicher->setText(w);
        // The clipboard copy gets a space on each side, "Haus" becoming " Haus ", so it stays
        // separate from its neighbours when pasted into running text.
        QApplication::clipboard()->setText(" " + w + " ");
    });
    // Lets Ereignis see the key releases that drive the search while typing and the Enter that
    // adds the word.
    EditSuchKeyword->installEventFilter(this);
    for (QPlainTextEdit* m : Blaetter()) {
        // Both objects need the filter: key events go to the text edit itself, mouse events to its
        // viewport. Ereignis tells the two apart by comparing the sender with the sheet.
        m->installEventFilter(this);
        m->viewport()->installEventFilter(this);
    }
}
