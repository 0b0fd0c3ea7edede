/*
 * Runs the list window: builds it, lays it out, colours it, moves the focus between its lists and
 * calls up texts from them. The constructor sets up four timers, has the widgets built and
 * connects the data holder's announcements, so a change of database binds the lists again. Layout,
 * colours and the preview lock meet in the shared state zustand: a menu entry changes a value
 * there, then the layout or colour routine reads it. Work outside the window, such as loading and
 * showing texts, goes through aufrufe(). Focus routines set the focus before they colour, since
 * the colouring asks which list has it.
 */
#include "lists/FGrd.h"

#include "datastore/Angezeigter_Text.h"
#include "datastore/Aufrufstatistik.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Textzeile.h"
#include "lists/FGrd_Wortspalte.h"
#include "lists/FGrd_Zuordnung.h"
#include "lists/Form_Vorschau.h"
#include "lists/Listen_Aufrufe.h"
#include "lists/Sortmarker.h"
#include "lists/logik/FGrd_Layout.h"
#include "platform/Beschriftung.h"
#include "platform/DatenGrid.h"
#include "platform/Farben.h"
#include "platform/Fehlergrenze.h"
#include "platform/Komponente.h"
#include "platform/Tastenvorschau.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

// Aufrufstatistik_aus tests this pointer, so it may be called while there is no list window.
TFGrd* FGrd = nullptr;

TFGrd::TFGrd(QWidget* parent) : QWidget(parent)
{
    setObjectName("FGrd");
    setWindowTitle(QStringLiteral("Zettora:   Datensatz-Listen"));
    setMinimumSize(556, 556);
    resize(1100, 700);

    Timer_Aufruf_Zaehler_und_Historie = new QTimer(this);
    Timer_Aufruf_Zaehler_und_Historie->setObjectName("Timer_Aufruf_Zaehler_und_Historie");
    Timer_Aufruf_Zaehler_und_Historie->setSingleShot(true);
    Timer_Aufruf_Zaehler_und_Historie->setInterval(30000);
    verbinden(Timer_Aufruf_Zaehler_und_Historie, &QTimer::timeout, this, "Aufrufe und Verlauf zählen",
              &TFGrd::Historie_aktualisieren);

    // This timer repeats by nature; its handler stops it and so makes it act once. The stop comes
    // before the text is shown, so that a slow display cannot be started again by the next 120 ms
    // tick.
    Timer_Aufruf_Mouse_Wheel = new QTimer(this);
    Timer_Aufruf_Mouse_Wheel->setObjectName("Timer_Aufruf_Mouse_Wheel");
    Timer_Aufruf_Mouse_Wheel->setInterval(120);
    verbinden(Timer_Aufruf_Mouse_Wheel, &QTimer::timeout, this, "Text zur Listenzeile zeigen", [this] {
        Timer_Aufruf_Mouse_Wheel->stop();
        aufrufe().Datensatz_anzeigen(Anzeige::Teilweise);
    });

    // Ends the preview lock that Titelok_oeffnen sets. While zustand.Titelok_gesperrt is true,
    // Preview_zeigen leaves the preview window alone.
    Timer_Gridok_gesperrt = new QTimer(this);
    Timer_Gridok_gesperrt->setObjectName("Timer_Gridok_gesperrt");
    Timer_Gridok_gesperrt->setInterval(500);
    verbinden(Timer_Gridok_gesperrt, &QTimer::timeout, this, "Titelliste ok freigeben", [this] {
        zustand.Titelok_gesperrt = false;
        Timer_Gridok_gesperrt->stop();
    });

    // resizeEvent restarts this timer with each new size, so the handler runs once the size has
    // been unchanged for 300 ms.
    Timer_Resize = new QTimer(this);
    Timer_Resize->setObjectName("Timer_Resize");
    Timer_Resize->setInterval(300);
    verbinden(Timer_Resize, &QTimer::timeout, this, "Listenfenster anordnen", [this] {
        FGrd_Resizen();
        Timer_Resize->stop();
    });

    Aufbauen();
    System_Menue_fuellen();
    Eingaben_verbinden();
    Datenhalter_folgen();
    Titelliste_folgen();
    Schlagwortfelder_verbinden();
    Suchfelder_verbinden();
    Extras_Menue_fuellen();
    Ansicht_Menue_fuellen();
    Popups_fuellen();
    Klappleisten_aufbauen();
    // Key preview: the window's keys reach the hot-key dispatcher first.
    new Tastenvorschau(this, "Tastenbefehl", [this](QKeyEvent* k) { return FormKeyDown(k); });
}

void TFGrd::Datenhalter_folgen()
{
    // The handlers read Form_DB_Init when an announcement arrives, not when they are connected, so
    // they work with the data holder of that moment.
    Datenhalter_verbinden(&TForm_DB_Init::Datenbank_gewechselt, this, "Listen binden", [this] {
        const TForm_DB_Init* db = Form_DB_Init;
        DBGridTitel->setDatenquelle(db->DSText);
        DBGridSchlagwort->setDatenquelle(db->DSSchlag);
        DBGridGruppe_B->setDatenquelle(db->DSESw_gelbe_Liste);
        DBGridRubrik->setDatenquelle(db->DSRubrik);
        DBGridSchlagok->setDatenquelle(db->DSSchlagok);
        DBGridTitelok->setDatenquelle(db->DSTextok);
    });
    Datenhalter_verbinden(&TForm_DB_Init::Alle_Texte_geladen, this, "Titelsuche leeren",
                          [this] { EditSuchTitel->clear(); });
    Datenhalter_verbinden(&TForm_DB_Init::Titel_ok_gewechselt, this, "Titelliste ok aktualisieren",
                          [this] { Zuordnung->Titelanzahl_zeigen(Form_DB_Init->QTextok->RecordCount()); });
    // The rename panel closes when the keyword or category list moves; its
    // "...zuordnen" button is enabled exactly while the list has a row.
    Datenhalter_verbinden(&TForm_DB_Init::Schlagwortliste_gewechselt, this, "Schlagwortliste aktualisieren", [this] {
        Pn_Schlagw_und_Rubrik_aendern->hide();
        Schlagwortspalte->Verknuepfbar(Form_DB_Init->QSchlag->RecordCount() > 0);
    });
    Datenhalter_verbinden(&TForm_DB_Init::Rubrikenliste_gewechselt, this, "Rubrikenliste aktualisieren", [this] {
        Pn_Schlagw_und_Rubrik_aendern->hide();
        Rubrikspalte->Verknuepfbar(Form_DB_Init->QRubrik->RecordCount() > 0);
    });
}

bool TFGrd::FormKeyDown(QKeyEvent* e)
{
    const bool verbraucht = aufrufe().FormKeyDown(e);
    // The keys held with a hot key belong to it: their release is no key-up of a control.
    if (verbraucht)
        Gedrueckte_Tasten.Alle_vergessen();
    return verbraucht;
}

// Lays the window out at once, so that the lists follow the dragging, and once more when the size
// has come to rest.
void TFGrd::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (!Klient)
        return;
    // The menu bar takes the top 24 pixels and Klient the rest: a window 700 high leaves 676. Both
    // must be set before FGrd_Resizen, which takes the available space from Klient.
    MainMenu->setGeometry(0, 0, width(), 24);
    Klient->setGeometry(0, 24, width(), height() - 24);
    Fehlergrenze("Listenfenster anordnen", [this] { FGrd_Resizen(); });
    // Begins the 300 ms anew, so a running drag keeps putting off the final layout.
    Timer_Resize->stop();
    Timer_Resize->start();
}

// Closing the list window ends the program in order; the window is not hidden:
// the end either quits the application or the program stays with both main
// windows shown.
void TFGrd::closeEvent(QCloseEvent* e)
{
    e->ignore();
    Fehlergrenze("Programm beenden", [] { aufrufe().Programm_beenden(); });
}

// ---- layout ----

void TFGrd::FGrd_Festgelegt()
{
    // A negative coordinate means "keep the present one": ("DBGridTitel", -1, 120) moves only the
    // top edge, ("DBGridTitel", 3, -1) only the left one.
    auto setzen = [this](const char* name, int links, int oben) {
        QWidget* w = Komponente<QWidget>(this, name);
        w->move(links < 0 ? w->x() : links, oben < 0 ? w->y() : oben);
    };
    setzen("Panel_Links", 3, 3);
    for (const char* n : {"Panel_Mitte", "Panel_Rechts", "Pn_SW_Zuordnung"})
        setzen(n, -1, 3);
    setzen("DBGridTitel", -1, 120);
    setzen("DBGridSchlagwort", -1, 120);
    setzen("DBGridTitelok", -1, 48);
    // Takes over the top edge the title list was given just above (120), so this line has to stay
    // below that one.
    setzen("DBGridRubrik", -1, DBGridTitel->y());
    for (const char* n : {"Pn_liun", "Pn_miun", "Pn_reun"})
        setzen(n, 3, 36);
    setzen("DBGridSchlagok", -1, 30);
    for (const char* n :
         {"DBGridTitel", "DBGridSchlagwort", "DBGridRubrik", "DBGridSchlagok", "BtSchlagwortVerknuepfungLoeschen"})
        setzen(n, 3, -1);
    for (const char* n : {"BtNeuSchlagw", "BtNeuRubrik", "Bt_Rubrik_verknuepfen", "Ed_SuchRubrik", "EditSuchTitel"})
        setzen(n, 6, -1);
}

// Copies the geometry of the widgets named in FGrd_Layout_Namen into a plain structure, has the
// layout calculated there and writes the result back. The old positions are input to the
// calculation, so a pass builds on what the pass before it left.
void TFGrd::FGrd_Resizen()
{
    FGrd_Geometrie g;
    for (int i = 0; i < FGrd_Layout_Anzahl; ++i)
        g.r.insert(FGrd_Layout_Namen[i], Komponente<QWidget>(this, FGrd_Layout_Namen[i])->geometry());
    g.Spaltenmodus = zustand.Spaltenmodus;
    g.Spaltenbreite_Mitte = zustand.Spaltenbreite_Mitte;
    g.Rubrikspalte_aus = zustand.Rubrikspalte_aus;
    // Space at the right edge of the title list that its columns cannot use: the frame and a
    // vertical scroll bar, counted whether or not the bar is showing.
    g.Titelliste_Rand_rechts = DBGridTitel->frameWidth() + DBGridTitel->verticalScrollBar()->sizeHint().width();

    FGrd_Layout_berechnen(g, Klient->width(), Klient->height(), minimumWidth());

    // The calculation may correct the column mode and the middle width, so both go back into the
    // state. Rubrikspalte_aus is input only.
    zustand.Spaltenmodus = g.Spaltenmodus;
    zustand.Spaltenbreite_Mitte = g.Spaltenbreite_Mitte;
    // A column with no room can come out negative; a width of -12 is set as 0.
    for (auto it = g.r.cbegin(); it != g.r.cend(); ++it)
        Komponente<QWidget>(this, it.key())->setGeometry(it->x(), it->y(), qMax(0, it->width()), qMax(0, it->height()));
    // Relies on the width set in the loop above; a right column squeezed to 0 is hidden
    // altogether.
    Panel_Rechts->setVisible(Panel_Rechts->width() > 0);
    for (auto it = g.beschriftung.cbegin(); it != g.beschriftung.cend(); ++it)
        Beschriftung_setzen(Komponente<QObject>(this, it.key()), it.value());
    aufrufe().Andere_Rubrik_freigeben(g.BtAndereRubrik_an);
    // The keyword head is arranged for the caption the layout has chosen, the category head for
    // the text its label has now.
    Schlagwortspalte->Kopf_anordnen(g.beschriftung.value("Lb_Schlagw"));
    Rubrikspalte->Kopf_anordnen(Rubrikspalte->Beschriftung->text());
    update();
}

// Steps through the column modes 1, 2, 3, 4 and back to 1. Mode 0 counts as 2, so the first click
// leads to 3; a value outside 0 to 4 stays as it is and nothing is laid out.
void TFGrd::Mn_SpaltenbreiteClick()
{
    int& modus = zustand.Spaltenmodus;
    if (modus == 0)
        modus = 2;
    if (modus < 1 || modus > 4)
        return;
    // Remainder first, then plus one: 3 gives 4, and 4 gives 0 + 1 = 1. modus is a reference, so
    // the new value is already in the state when FGrd_Resizen reads it.
    modus = modus % 4 + 1;
    // Two passes on purpose: the second starts from the positions the first one set for the new
    // mode.
    FGrd_Resizen();
    FGrd_Resizen();
}

void TFGrd::MN__Rubrik_ein_ausClick()
{
    zustand.Rubrikspalte_aus = !zustand.Rubrikspalte_aus;
    // Twice for the same reason as in Mn_SpaltenbreiteClick.
    FGrd_Resizen();
    FGrd_Resizen();
}

namespace {

// The row height of the table, unless the list's font needs more: a row holds
// its text and the grid line below it. The hidden row header would otherwise
// keep a minimum of its own that follows the font.
void Zeilenhoehe_setzen(DatenGrid* g, int hoehe)
{
    // With a font 19 pixels high and the grid shown, 20 are needed, so a wished height of 17
    // becomes 20, while 24 stays 24.
    const int noetig = g->fontMetrics().height() + (g->showGrid() ? 1 : 0);
    const int h = qMax(hoehe, noetig);
    g->verticalHeader()->setMinimumSectionSize(h);
    g->verticalHeader()->setDefaultSectionSize(h);
}

} // namespace

// The yellow list has a height of its own, which the three sizes below set smaller than that of
// the other five lists.
void TFGrd::Zeilenhoehe(int listen, int gelb)
{
    for (DatenGrid* g : {DBGridTitel, DBGridSchlagwort, DBGridRubrik, DBGridSchlagok, DBGridTitelok})
        Zeilenhoehe_setzen(g, listen);
    Zeilenhoehe_setzen(DBGridGruppe_B, gelb);
}

// The first number is for the five lists, the second for the yellow one. Both are lower limits
// that a larger font raises.
void TFGrd::Zeile_klein() { Zeilenhoehe(17, 15); }
void TFGrd::Zeile_mittel() { Zeilenhoehe(21, 19); }
void TFGrd::Zeile_gross() { Zeilenhoehe(24, 20); }

// The title list's font decides for all six lists: 10 points give the small rows, 11 and 12 the
// middle ones, 13 the large ones. A font set in pixels reports -1 and so gets the small rows.
void TFGrd::Zeilenhoehe_anpassen()
{
    const int groesse = DBGridTitel->font().pointSize();
    if (groesse < 11)
        Zeile_klein();
    else if (groesse <= 12)
        Zeile_mittel();
    else
        Zeile_gross();
}

// ---- colours ----

void TFGrd::Spaltenfarbe_aendern()
{
    // Switches between 0 and 1; another value is left unchanged.
    if (zustand.Spaltenfarbe == 0)
        zustand.Spaltenfarbe = 1;
    else if (zustand.Spaltenfarbe == 1)
        zustand.Spaltenfarbe = 0;
}

void TFGrd::Spaltenfarbe_einstellen()
{
    // With choice 0 the focused list gets a background of its own. Otherwise it keeps the normal
    // list background and only its text colour marks the focus. This only updates the state;
    // Grid_und_Memo_Farben_reset brings it to the screen.
    zustand.Fokusfarbe = zustand.Spaltenfarbe == 0 ? Farbe_Liste_Fokus : Farbe_Liste;
}

void TFGrd::MN_SpaltenfarbeClick()
{
    Spaltenfarbe_aendern();
    Spaltenfarbe_einstellen();
    Grid_und_Memo_Farben_reset();
}

// Gives the lists their resting colours first and then recolours the one with the focus. Callers
// that move the focus must do so beforehand, or the wrong list is highlighted.
void TFGrd::Grid_und_Memo_Farben_reset()
{
    // A different focus text colour set earlier is lost here, whereas Fokusfarbe keeps the value
    // last chosen.
    zustand.Fokus_Schriftfarbe = Farbe_Liste_Fokus_Schrift;
    for (DatenGrid* g : {DBGridTitel, DBGridSchlagwort, DBGridRubrik, DBGridSchlagok, DBGridTitelok}) {
        Hintergrund_setzen(g, Farbe_Liste);
        Schriftfarbe_setzen(g, Farbe_Schwarz);
    }
    Hintergrund_setzen(DBGridGruppe_B, Farbe_Gelbe_Liste);
    Schriftfarbe_setzen(DBGridGruppe_B, Farbe_Schwarz);
    for (DatenGrid* g : {DBGridTitel, DBGridSchlagwort, DBGridRubrik, DBGridSchlagok, DBGridTitelok, DBGridGruppe_B}) {
        if (g->hasFocus()) {
            Hintergrund_setzen(g, zustand.Fokusfarbe);
            Schriftfarbe_setzen(g, zustand.Fokus_Schriftfarbe);
            // Only one widget can have the focus, so the search ends at the first hit.
            break;
        }
    }
    aufrufe().Recall_Farben();
    aufrufe().Textfeld_Farben();
}

// ---- warning line and sort explanations ----

void TFGrd::Lb_Warnung_betreten(const QString& text, Warnart art)
{
    Pn_Warnung->show();
    Pn_Warnung->raise();
    Hintergrund_setzen(Pn_Warnung, art == Warnart::Hinweis ? Farbe_Gruen : Farbe_Rot);
    // Kept without the blanks added for display, so that it can be compared with the text a caller
    // passes.
    warnung_text = text;
    const QString beschriftung = " " + text + " ";
    LbWarnung->setText(beschriftung);
    // The panel fits the measured caption and the label stays 10 pixels narrower: a panel of 200
    // holds a label of 190.
    Pn_Warnung->resize(Beschriftungsbreite(beschriftung), Pn_Warnung->height());
    LbWarnung->resize(Pn_Warnung->width() - 10, LbWarnung->height());
}

void TFGrd::SortMarker_betreten(int code)
{
    const Sortmarker* s = Sortmarker_zu(code);
    // A code without an entry in the table changes nothing.
    if (!s)
        return;
    PnSort_2->raise();
    // The button to be marked red may belong to another entry than the one pointed at. The result
    // is used without a test, so each rot_code in the table must itself be a code that
    // Sortmarker_zu finds.
    const Sortmarker* rot = Sortmarker_zu(s->rot_code);
    for (const char* n : {rot->panel, rot->knopf})
        Hintergrund_setzen(Komponente<QWidget>(this, n), Farbe_Rot);
    LbSort_2->setText(QString::fromUtf8(s->erklaerung));
    Hintergrund_setzen(LbSort_2, s->labelfarbe);
    aufrufe().Zeige_Pfad(QString::fromUtf8(s->tastenhinweis), QString::fromUtf8(s->statustext));
    PnSort_2->resize(Beschriftungsbreite(LbSort_2->text()), PnSort_2->height());
    LbSort_2->setGeometry(5, LbSort_2->y(), PnSort_2->width() - 10, LbSort_2->height());
    LbSort_2->setText(" " + LbSort_2->text());
    // Beside the pointer, never under it, where the panel lies (below the menu
    // bar): below it, above it in the selection bar at the bottom of the list,
    // and at the category head to its left, inside the window all the same.
    const QWidget* flaeche = PnSort_2->parentWidget();
    // move() counts from the panel's parent, so the screen position of the pointer is converted to
    // that widget's coordinates.
    const QPoint maus = flaeche->mapFromGlobal(QCursor::pos());
    int links = maus.x() + 10;
    int oben = (code >= 20 && code <= 22) ? maus.y() - 42 : maus.y() + 8;
    if (code == 32)
        links = maus.x() - 140;
    // Keeps the panel between the side edges: in an area 1100 wide, a panel of 300 wished at 910
    // goes to 800. A panel wider than the area starts at 0, so that the beginning of its text
    // stays visible.
    links = qMax(0, qMin(links, flaeche->width() - PnSort_2->width()));
    // A panel that would run past the lower edge goes above the pointer: in an area 676 high,
    // pointer at 600 and panel 100 high, 608 + 100 is too much, so it goes to 600 - 8 - 100 = 492.
    if (oben + PnSort_2->height() > flaeche->height())
        oben = maus.y() - 8 - PnSort_2->height();
    PnSort_2->move(links, qMax(0, oben));
}

void TFGrd::SortMarker_verlassen()
{
    for (const Sortmarker& s : Sortmarker_Liste()) {
        // Entries marked this way have no resting colour of their own to go back to.
        if (s.ruhefarbe == Keine_Ruhefarbe)
            continue;
        for (const char* n : {s.panel, s.knopf})
            Hintergrund_setzen(Komponente<QWidget>(this, n), s.ruhefarbe);
    }
    // The panel is moved out of view, not hidden. SortMarker_betreten raises and moves it but does
    // not call show(), so after a hide() the explanations would stay invisible.
    PnSort_2->move(PnSort_2->x(), 2032);
}

// ---- call statistics ----

void Aufrufstatistik_aus()
{
    if (FGrd)
        FGrd->Timer_Aufruf_Zaehler_und_Historie->stop();
}

void TFGrd::Historie_aktualisieren()
{
    // The method can also be called directly while the timer is running; without the stop, the
    // pending timeout would count the same call again.
    Timer_Aufruf_Zaehler_und_Historie->stop();
    // A call that could not be written is not shown as counted either.
    if (Aufruf_zaehlen(Aktuelle_Text_ID))
        aufrufe().Haeufigkeit_hochzaehlen();
}

// ---- focus ----

namespace {

// Common path of the list focus routines. The colouring comes last because it looks for the list
// that has the focus.
void Grid_fokussieren(TFGrd* f, QWidget* g)
{
    f->raise();
    f->activateWindow();
    aufrufe().Top_Info(Titelart::Datenbank);
    g->setFocus();
    f->Grid_und_Memo_Farben_reset();
}

} // namespace

void TFGrd::GridTitel_Focus_geben()
{
    Grid_fokussieren(this, DBGridTitel);
    // Takes back the focus colour that EditSuchTitel_Focus_setzen gives the search edit.
    Hintergrund_setzen(EditSuchTitel, Farbe_Suchfeld);
}
void TFGrd::GridSchlagwort_Focus_geben() { Grid_fokussieren(this, DBGridSchlagwort); }
void TFGrd::GridRubrik_Focus_geben() { Grid_fokussieren(this, DBGridRubrik); }
void TFGrd::GridSchlagok_Focus_geben() { Grid_fokussieren(this, DBGridSchlagok); }
void TFGrd::GridTitelok_Focus_geben() { Grid_fokussieren(this, DBGridTitelok); }
void TFGrd::Grid_Schlag_gelb_Focus_geben() { Grid_fokussieren(this, DBGridGruppe_B); }

void TFGrd::EditSuchTitel_Focus_setzen()
{
    EditSuchTitel->setFocus();
    // With the focus in the edit, the reset finds no focused list and leaves all six in resting
    // colours. The edit is coloured afterwards so that the reset cannot overwrite it.
    Grid_und_Memo_Farben_reset();
    Hintergrund_setzen(EditSuchTitel, Farbe_Suchfeld_Fokus);
    // Puts the cursor behind the text without selecting it, so further typing adds to the search
    // word and does not replace it.
    EditSuchTitel->end(false);
}
void TFGrd::Ed_SuchSchlagw_Focus_setzen()
{
    Ed_SuchSchlagw->setFocus();
    Grid_und_Memo_Farben_reset();
    Hintergrund_setzen(Ed_SuchSchlagw, Farbe_Suchfeld_Fokus);
}
void TFGrd::EditSuchRubrik_Focus_setzen()
{
    Ed_SuchRubrik->setFocus();
    Grid_und_Memo_Farben_reset();
    Hintergrund_setzen(Ed_SuchRubrik, Farbe_Suchfeld_Fokus);
}

void TFGrd::PN_Demo_ausblenden()
{
    // Besides being hidden, the panel is moved far down; a show() alone would leave it out of
    // sight until something moves it back.
    Pn_Demo_DB->move(Pn_Demo_DB->x(), 2300);
    Pn_Demo_DB->hide();
}

void TFGrd::Grid_Liste_anklicken()
{
    FGrd_Resizen();
    PN_Demo_ausblenden();
    SortMarker_verlassen();
    // The text window is raised first and the list window after it, so the list window ends up in
    // front.
    aufrufe().Textfenster_heben();
    raise();
    for (QLineEdit* e : {EdSuch1_n, EdSuch2_n, EditSuchTitel, Ed_SuchSchlagw, Ed_SuchRubrik})
        e->clear();
}

// ---- keywords of the shown text and the titles of a keyword ----

void TFGrd::Alle_Texte_zu_diesem_SWok()
{
    // Goes from a keyword of the shown text to all texts that have it. Id and name are read first,
    // because the calls below reload lists and show another text, after which this query may stand
    // on a different row.
    Abfrage* ok = Form_DB_Init->QSchlagok;
    const QString id = ok->AsString("rId");
    const QString name = ok->AsString("rSchlagw");
    aufrufe().Schlagworte_laden_und_finden("");
    aufrufe().Texte_zum_Schlagwort(id);
    aufrufe().Schlagwort_finden(name);
    // Reads the current row of the keyword list, so it must follow Schlagwort_finden, which is
    // asked to go to the keyword.
    aufrufe().Gruppe_zeigen(Form_DB_Init->QSchlag->AsString("rId"));
    aufrufe().Datensatz_anzeigen(Anzeige::Teilweise);
    aufrufe().Anzahlen_zeigen();
}

// While the lock is on, or when there is no preview window, only the focus is set.
void TFGrd::Preview_zeigen()
{
    if (!zustand.Titelok_gesperrt && Form_Vorschau) {
        Abfrage* q = Form_DB_Init->QTextok;
        Form_Vorschau->Vorschau_zeigen("\n" + q->AsString(Textspalte::rTitel)
                                       + "           erstellt:  " + q->AsString(Textspalte::rDatumerstellt) + "\r\n\r\n"
                                       + q->AsString(Textspalte::rText));
    }
    DBGridTitelok->setFocus();
}

void TFGrd::Titel_von_ok_aufrufen()
{
    // Preview and id both come from the current row of QTextok, so they are taken before the full
    // title list is loaded and another text is shown.
    Preview_zeigen();
    const QString id = Form_DB_Init->QTextok->AsString(Textspalte::rID);
    // The full list is loaded before the search, since a filtered title list need not contain the
    // wanted text.
    aufrufe().Alle_Texte_laden();
    aufrufe().Text_finden_ID(id, Fehlmeldung::Melden);
    aufrufe().Datensatz_anzeigen(Anzeige::Teilweise);
    DBGridTitelok->setFocus();
}

void TFGrd::Titelok_oeffnen()
{
    // The lock must be on before the call, because Titel_von_ok_aufrufen begins with
    // Preview_zeigen, which would otherwise bring up the preview. The timer starts only
    // afterwards, so the 500 ms count from the end of the opening, however long that took.
    zustand.Titelok_gesperrt = true;
    Titel_von_ok_aufrufen();
    Timer_Gridok_gesperrt->start();
}
