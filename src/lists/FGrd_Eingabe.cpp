// The keyboard and mouse model of the six lists and the sort buttons.
#include "lists/FGrd.h"

#include "datastore/Angezeigter_Text.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Kleine_Routinen.h"
#include "datastore/Textzeile.h"
#include "lists/Form_Vorschau.h"
#include "lists/Listen_Aufrufe.h"
#include "lists/Sortmarker.h"
#include "lists/Texte_neu_abfragen.h"
#include "lists/logik/Listenmodus.h"
#include "platform/DatenGrid.h"
#include "platform/Fehlergrenze.h"
#include "platform/Komponente.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QWheelEvent>

namespace {

// The three hints are shown by Maus_rein while the mouse is over the list in question. They are
// raw UTF-8 and have to go through QString::fromUtf8 because of the umlauts.
const char* const Hinweis_SWok = "Ein \"passendes\" Popup-Menü öffnet sich [re. Maustaste]oder[TAB]    [Doppelklick]: "
                                 "zugehörige Texte werden aufgerufen";
const char* const Hinweis_Titelok = "Ein \"passendes\" Popup-Menü öffnet sich   [re. Maustaste]oder[TAB]   "
                                    "[Doppelklick]: dieser Text wird aufgerufen";
const char* const Hinweis_gelb = "Zu dieser Liste finden Sie sehr wichtige Hinweise in den Tooltips!! [F5]  "
                                 "[re.Maustaste]oder[TAB]: Popup-Menü öffnet sich";

// Null if there is no grid or the grid has no data source, so callers must check the result.
Abfrage* Abfrage_von(DatenGrid* g) { return g && g->DataSource() ? g->DataSource()->DataSet() : nullptr; }

// Reads the field from the row that is current in the list's query at the moment of the call, and
// gives an empty string without a query. After a reload the same call can return another row's
// value, so a caller that needs the old value has to copy it first.
QString Feld(DatenGrid* g, const QString& feld)
{
    Abfrage* q = Abfrage_von(g);
    return q ? q->AsString(feld) : QString();
}

// Qt reports the main Return key and the Enter key of the number block as two different keys.
bool Ist_Return(int k) { return k == Qt::Key_Return || k == Qt::Key_Enter; }

// Replaces the whole contents with the one character and puts the cursor behind it, so that the
// next typed letter is appended.
void Text_in_Edit(QLineEdit* e, QChar c)
{
    e->setText(QString(c));
    e->setCursorPosition(1);
}

} // namespace

// Connects the lists and buttons with their effects. It needs the widgets from Aufbauen. Keys,
// focus and hover are handled through the event filter, clicks and context menus through signals.
void TFGrd::Eingaben_verbinden()
{
    for (DatenGrid* g : {DBGridTitel, DBGridSchlagwort, DBGridRubrik, DBGridSchlagok, DBGridTitelok, DBGridGruppe_B}) {
        // Both the grid and its viewport need the filter: key and focus events arrive at the grid,
        // mouse buttons and the wheel at the viewport.
        g->installEventFilter(this);
        g->viewport()->installEventFilter(this);
        verbinden(g, &QAbstractItemView::clicked, this, "Zeile anklicken", [this, g] { Zelle_klick(g); });
        verbinden(g, &QWidget::customContextMenuRequested, this, "Kontextmenü öffnen", [this, g] {
            // The last case stands for the yellow list. Taste_runter repeats this choice for the
            // Tab key, so a change of menu has to be made in both places.
            QMenu* menue = g == DBGridTitel        ? PoM_Titel
                           : g == DBGridSchlagwort ? PoM_Schlagw
                           : g == DBGridRubrik     ? PoM_Rubrik
                           : g == DBGridSchlagok   ? PoM_SW_ok
                           : g == DBGridTitelok    ? PoM_Titel_in_Arbeitsblatt
                                                   : PoM_GelbeListe;
            aufrufe().Popup_oeffnen(menue);
        });
    }
    for (const Sortmarker& s : Sortmarker_Liste())
        for (const char* n : {s.panel, s.knopf}) {
            QWidget* w = Komponente<QWidget>(this, n);
            // Eingabe_filtern recognises the sort buttons by this property. Panel and button both
            // carry it, so the explanation also appears when the mouse is on the part of the panel
            // that the button leaves free.
            w->setProperty("sortcode", s.code);
            w->installEventFilter(this);
        }

    auto klick = [this](QPushButton* b, const QString& operation, auto wirkung) {
        verbinden(b, &QPushButton::clicked, this, operation, wirkung);
    };
    klick(Bt_alle_Texte_wieder_anzeigen, "Alle Titel zeigen",
          [] { aufrufe().Texte_neu_abfragen(Sort_Alphabet, 0, "0"); });
    const struct {
        QPushButton* knopf;
        Listenmodus modus;
    } sortierungen[] = {{Bt_SortBuchstaben_Titel_F2, Sort_Alphabet},   {Bt_SortAlter_Titel_F2, Sort_Erstellung},
                        {Bt_SortChange_Titel_F2, Sort_Aenderung},      {Bt_SortMarker_Titel_F2, Sort_Recall},
                        {Bt_Sort_Wiedervorstellung__F2, Sort_Wichtig}, {Bt_Sort_Letzte_Nutzung, Sort_Historie},
                        {Bt_Sort_Liste_gemerkt, Sort_Gemerkt},         {Bt_Sort_Aufrufhaeufigkeit, Sort_Haeufigkeit}};
    for (const auto& s : sortierungen) {
        // The lambda needs a copy of its own, because the table is a local variable and no longer
        // exists when the button is clicked.
        const Listenmodus modus = s.modus;
        klick(s.knopf, "Titel sortieren", [modus] { aufrufe().Texte_neu_abfragen(modus, 0, "0"); });
    }
    const struct {
        QPushButton* knopf;
        Listenmodus modus;
    } selektion[] = {{Bt_SortBuchstaben_Titel_F3, Sort_Alphabet},
                     {Bt_Selektion_Sort_nach_Alter2, Sort_Erstellung},
                     {Bt_Selektion_Sort_nach_Aenderung1, Sort_Aenderung}};
    for (const auto& s : selektion) {
        const Listenmodus modus = s.modus;
        klick(s.knopf, "Auswahl sortieren", [modus] {
            // Read at the click and not while connecting, so the sorting applies to the selection
            // as it is then. In contrast to the buttons above, which pass 0 and "0", the current
            // text's ID and the list of IDs go along.
            const QString liste = Auswahl_ID_Liste();
            aufrufe().Texte_neu_abfragen(modus, Form_DB_Init->QText->AsString(Textspalte::rID).toInt(), liste);
        });
    }
    // Passes the name of the current keyword so that it can be found again after the reload; the
    // categories below are reloaded with an empty name.
    klick(Bt_SortBuchstaben_Schlagworte_F2, "Schlagworte sortieren",
          [] { aufrufe().Schlagworte_laden_und_finden(Form_DB_Init->QSchlag->AsString("rSchlagw")); });
    klick(Bt_SortBuchstaben_Rubriken_F2, "Rubriken sortieren", [] { aufrufe().Rubriken_laden_und_finden(""); });
    klick(BtSchlagwortVerknuepfungLoeschen, "Schlagwort vom Text lösen", [] {
        Abfrage* ok = Form_DB_Init->QSchlagok;
        aufrufe().Schlagwort_vom_Text_loesen(ok->AsString("rId"), ok->AsString("rSchlagw"));
    });
}

// Qt does not support exceptions that leave an event handler, so everything the filter does has to
// stay inside this call.
bool TFGrd::eventFilter(QObject* o, QEvent* e)
{
    return Fehlergrenze_Filter("Eingabe in der Liste", [&] { return Eingabe_filtern(o, e); });
}

// Returns true if the event is used up and the widget must not see it, false to let the widget
// handle it as well. The sort buttons are dealt with first, then the notice, then the lists;
// events of other objects pass through.
bool TFGrd::Eingabe_filtern(QObject* o, QEvent* e)
{
    const QVariant code = o->property("sortcode");
    // The test is for the presence of the property and not for its value, because 0 is a valid
    // sort code and toInt would also give 0 for a widget without one.
    if (code.isValid()) {
        if (e->type() == QEvent::Enter)
            SortMarker_betreten(code.toInt());
        else if (e->type() == QEvent::Leave)
            SortMarker_verlassen();
        return false;
    }
    if (o->objectName() == "Label4" || (o->parent() && o->parent()->objectName() == "Memo8")) {
        if (e->type() == QEvent::MouseButtonPress)
            PN_Demo_ausblenden();
        return false;
    }

    auto* g = qobject_cast<DatenGrid*>(o);
    // If the object is not a grid itself, its parent is tried, and g is set in the same step. An
    // event of the viewport ends with viewport = true and g = its grid, an event of the grid with
    // viewport = false.
    const bool viewport = !g && o->parent() && (g = qobject_cast<DatenGrid*>(o->parent()));
    if (!g)
        return false;
    const bool haupt = g == DBGridTitel || g == DBGridSchlagwort || g == DBGridRubrik;

    switch (e->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        Gedrueckte_Tasten.Gedrueckt(g, k->key());
        if (haupt) {
            Pn_Warnung->hide();
            // The filter runs before the grid handles the key, so this is the row before any
            // movement. Taste_hoch compares it with the row after the key. While a key is held,
            // each repeated press overwrites it, so it belongs to the last press.
            Zeilen_ID_vor_Taste = Feld(g, "rId");
            if (g == DBGridTitel)
                FGrd_Resizen();
        }
        // Has to come before Zeichen: the space and the minus of the number block are printable
        // too and would otherwise be treated as typed characters.
        if (Taste_runter(g, k))
            return true;
        if (!k->text().isEmpty() && k->text()[0].isPrint())
            return Zeichen(g, k);
        return false;
    }
    case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(e);
        // A held key sends releases with its repeats. Only the real release counts, and only if
        // Gedrueckte_Tasten confirms the press for this same list, so a key pressed elsewhere and
        // released here has no effect.
        if (!k->isAutoRepeat() && Gedrueckte_Tasten.Losgelassen(g, k->key()))
            Taste_hoch(g, k);
        return false;
    }
    case QEvent::MouseButtonPress:
        if (viewport && haupt)
            Pn_Warnung->hide();
        return false;
    case QEvent::MouseButtonRelease:
        if (viewport)
            Maus_hoch(g, static_cast<QMouseEvent*>(e));
        return false;
    case QEvent::MouseButtonDblClick:
        if (viewport)
            Doppelklick(g);
        return false;
    case QEvent::Wheel:
        if (viewport && g == DBGridTitel) {
            // The grid moves one row per notch, as the data-aware grid does;
            // the text window follows once the wheel rests.
            const int schritte = static_cast<QWheelEvent*>(e)->angleDelta().y() / 120;
            if (Abfrage* q = Abfrage_von(g))
                q->MoveBy(-schritte);
            // Each wheel event starts the waiting time again, so quick turning over many rows does
            // not load each text on the way.
            Timer_Aufruf_Mouse_Wheel->stop();
            Timer_Aufruf_Mouse_Wheel->start();
            // Used up, or the grid would scroll in addition to the move of the row.
            return true;
        }
        return false;
    case QEvent::Enter:
        // The viewport gets Enter and Leave events of its own. Only those of the grid are used, so
        // each hover counts once.
        if (!viewport)
            Maus_rein(g);
        return false;
    case QEvent::Leave:
        if (!viewport)
            Maus_raus(g);
        return false;
    case QEvent::FocusIn:
        if (!viewport) {
            // Presses noted for this list from an earlier visit are dropped, so that a later
            // release is not matched with them.
            Gedrueckte_Tasten.Vergessen(g);
            Fokus_rein(g);
        }
        return false;
    case QEvent::FocusOut:
        // The preview stays when it took the focus (a window manager activates it).
        if (!viewport && g == DBGridTitelok && Form_Vorschau && !Form_Vorschau->Ist_aktiv())
            Form_Vorschau->hide();
        return false;
    default:
        return false;
    }
}

// Handles the command keys at the press and returns true if the key is used up. Right leads from
// the titles to the keywords, the categories, the keywords of the text, its further titles and
// back to the titles. Left goes the other way, except that it leads from the titles to the main
// text and from the keywords first to the yellow list if that is visible.
bool TFGrd::Taste_runter(DatenGrid* g, QKeyEvent* e)
{
    const int k = e->key();
    // Only the minus of the number block deletes. The minus of the main keyboard goes on to
    // Zeichen as a normal character.
    const bool minus_block = k == Qt::Key_Minus && (e->modifiers() & Qt::KeypadModifier);
    Listen_Aufrufe& a = aufrufe();
    // Must be used up, because Qt would otherwise use Tab to move on within the grid or to another
    // widget.
    if (k == Qt::Key_Tab) {
        a.Popup_oeffnen(g == DBGridTitel        ? PoM_Titel
                        : g == DBGridSchlagwort ? PoM_Schlagw
                        : g == DBGridRubrik     ? PoM_Rubrik
                        : g == DBGridSchlagok   ? PoM_SW_ok
                        : g == DBGridTitelok    ? PoM_Titel_in_Arbeitsblatt
                                                : PoM_GelbeListe);
        return true;
    }
    if (g == DBGridTitel) {
        if (Ist_Return(k)) {
            a.Datensatz_anzeigen(Anzeige::Teilweise);
            return true;
        }
        if (k == Qt::Key_Space) {
            // Copied before all texts are loaded, because the reload can change the current row.
            // The text is then selected again by this ID.
            const QString id = Feld(g, Textspalte::rID);
            a.Alle_Texte_laden();
            a.Text_finden_ID(id, Fehlmeldung::Melden);
            return true;
        }
        if (k == Qt::Key_Right) {
            GridSchlagwort_Focus_geben();
            return true;
        }
        if (k == Qt::Key_Left) {
            a.Haupttext_Focus_geben();
            return true;
        }
        return false;
    }
    if (g == DBGridSchlagwort) {
        // The minus key deletes at the press. The Delete key does the same for this list and the
        // categories at the release, in Taste_hoch.
        if (minus_block) {
            a.Schlagwort_loeschen(Feld(g, "rId"), Feld(g, "rSchlagw"));
            return true;
        }
        if (k == Qt::Key_Space) {
            // Same pattern as with the titles, but the keyword is found again by its name and not
            // by its ID.
            const QString name = Feld(g, "rSchlagw");
            a.Schlagworte_laden();
            a.Schlagwort_finden(name);
            return true;
        }
        if (Ist_Return(k)) {
            // The ID of the keyword is read before its texts are loaded; only then is the text of
            // the new list shown.
            a.Texte_zum_Schlagwort(Feld(g, "rId"));
            a.Datensatz_anzeigen(Anzeige::Teilweise);
            return true;
        }
        if (k == Qt::Key_Right) {
            GridRubrik_Focus_geben();
            return true;
        }
        if (k == Qt::Key_Left) {
            if (DBGridGruppe_B->isVisible())
                Grid_Schlag_gelb_Focus_geben();
            else
                GridTitel_Focus_geben();
            return true;
        }
        return false;
    }
    if (g == DBGridRubrik) {
        if (minus_block) {
            a.Rubrik_loeschen(Feld(g, "rId"), Feld(g, "rRubrik"));
            return true;
        }
        if (k == Qt::Key_Space) {
            const QString name = Feld(g, "rRubrik");
            a.Rubriken_laden();
            a.Rubrik_finden(name);
            return true;
        }
        if (Ist_Return(k)) {
            a.Texte_zur_Rubrik();
            a.Datensatz_anzeigen(Anzeige::Teilweise);
            return true;
        }
        if (k == Qt::Key_Right) {
            GridSchlagok_Focus_geben();
            return true;
        }
        if (k == Qt::Key_Left) {
            GridSchlagwort_Focus_geben();
            return true;
        }
        return false;
    }
    if (g == DBGridSchlagok) {
        if (Ist_Return(k)) {
            Alle_Texte_zu_diesem_SWok();
            return true;
        }
        if (k == Qt::Key_Right) {
            GridTitelok_Focus_geben();
            return true;
        }
        if (k == Qt::Key_Left) {
            GridRubrik_Focus_geben();
            return true;
        }
        return false;
    }
    // Return has no branch here, since Taste_hoch opens the chosen title at the release.
    if (g == DBGridTitelok) {
        if (k == Qt::Key_Right) {
            GridTitel_Focus_geben();
            return true;
        }
        if (k == Qt::Key_Left) {
            GridSchlagok_Focus_geben();
            return true;
        }
        return false;
    }
    // Yellow list.
    if (minus_block || k == Qt::Key_Delete) {
        a.SchlagwortvonGruppeloesen_n();
        return true;
    }
    if (k == Qt::Key_Space) {
        a.Texte_der_Gruppe();
        return true;
    }
    if (Ist_Return(k)) {
        a.Texte_zum_Schlagwort(Feld(g, "rID"));
        a.Datensatz_anzeigen(Anzeige::Teilweise);
        return true;
    }
    if (k == Qt::Key_Right) {
        GridSchlagwort_Focus_geben();
        return true;
    }
    if (k == Qt::Key_Left) {
        GridTitel_Focus_geben();
        return true;
    }
    return false;
}

// Handles the printable characters that Taste_runter left over; the caller makes sure that the
// text is not empty. A plus assigns the keyword or category to the current text, after a query in
// the case of keywords. Other characters start a search in the three main lists.
bool TFGrd::Zeichen(DatenGrid* g, QKeyEvent* e)
{
    const QChar c = e->text()[0];
    Listen_Aufrufe& a = aufrufe();
    Abfrage* schlag = Form_DB_Init->QSchlag;
    const QString titel = Form_DB_Init->QText->AsString(Textspalte::rTitel);
    if (g == DBGridTitel) {
        if (c == '+') {
            // From the title list, the plus takes the current row of the keyword list. The name is
            // kept so that this keyword can be selected again after the assignment.
            const QString name = schlag->AsString("rSchlagw");
            a.Schlagwort_zuordnen(schlag->AsString("rId"), name, Aktuelle_Text_ID, titel, SW_Herkunft::Schlagwortliste,
                                  Rueckfrage::Mit, Textschlagworte::Neu_zeigen);
            a.Schlagwort_finden(name);
            return true;
        }
        // The letter is only noted here; Taste_hoch writes it into the search edit at the release
        // and starts the search. A second press before that replaces the first, and a character
        // that is not allowed leaves the buffer empty.
        Buchstaben_Puffer.clear();
        const QChar erlaubt = Zeichen_erlaubt(c);
        if (!erlaubt.isNull())
            Buchstaben_Puffer = QString(erlaubt);
        return true;
    }
    if (g == DBGridSchlagwort) {
        if (c == '>') {
            GridRubrik_Focus_geben();
        } else if (c == '<') {
            // The yellow list lies between keywords and titles, so it is the next stop when it is
            // visible, just as with the Left key.
            if (DBGridGruppe_B->isVisible()) {
                Grid_und_Memo_Farben_reset();
                Grid_Schlag_gelb_Focus_geben();
            } else {
                GridTitel_Focus_geben();
            }
            QApplication::processEvents();
        } else if (c == '+') {
            a.Schlagwort_zuordnen(Feld(g, "rId"), Feld(g, "rSchlagw"), Aktuelle_Text_ID, titel,
                                  SW_Herkunft::Schlagwortliste, Rueckfrage::Mit, Textschlagworte::Neu_zeigen);
        } else {
            const QChar erlaubt = Zeichen_erlaubt(c);
            if (!erlaubt.isNull()) {
                // In contrast to the titles, the focus moves to the search edit already at the
                // press. The release then goes to the edit and no longer to the list, and the next
                // letters are typed there directly.
                Ed_SuchSchlagw_Focus_setzen();
                Text_in_Edit(Ed_SuchSchlagw, erlaubt);
            }
        }
        return true;
    }
    if (g == DBGridRubrik) {
        if (c == '+') {
            a.Rubrik_zuordnen(Feld(g, "rId"), Feld(g, "rRubrik"));
        } else {
            const QChar erlaubt = Zeichen_erlaubt(c);
            if (!erlaubt.isNull()) {
                EditSuchRubrik_Focus_setzen();
                Text_in_Edit(Ed_SuchRubrik, erlaubt);
            }
        }
        return true;
    }
    // The yellow list knows only the plus. Other characters are not used up and go on to the grid.
    if (g == DBGridGruppe_B && c == '+') {
        a.Schlagwort_zuordnen(Feld(g, "rID"), Feld(g, "rSchlagw"), Aktuelle_Text_ID, titel, SW_Herkunft::Gelbe_Liste,
                              Rueckfrage::Mit, Textschlagworte::Neu_zeigen);
        return true;
    }
    return false;
}

// Runs at the release, when the grid has already moved to the new row, so Feld gives the row after
// the key. This also means that holding an arrow key down loads the text only once, at the end.
void TFGrd::Taste_hoch(DatenGrid* g, QKeyEvent* e)
{
    const int k = e->key();
    Listen_Aufrufe& a = aufrufe();
    // True if Up did not change the row, which means the list was already at its top. With the IDs
    // 7 and 9 from the top, Up on 9 leads to 7 and differs from the saved 9; Up on 7 stays at 7
    // and moves the focus to the search edit above. The saved ID is set only for the three main
    // lists, and only their branches use this value.
    const bool oben_geblieben = k == Qt::Key_Up && Feld(g, "rId") == Zeilen_ID_vor_Taste;
    if (g == DBGridTitel) {
        if (oben_geblieben) {
            EditSuchTitel_Focus_setzen();
            return;
        }
        if (k == Qt::Key_Delete) {
            a.Text_loeschen(Feld(g, Textspalte::rID));
            return;
        }
        // A letter noted by Zeichen: the edit gets it first, then the search runs on the edit, and
        // the text that was found is shown below. Clearing the buffer keeps the next arrow key
        // from repeating the search.
        if (!Buchstaben_Puffer.isEmpty()) {
            Text_in_Edit(EditSuchTitel, Buchstaben_Puffer[0]);
            EditSuchTitel_Focus_setzen();
            a.TitelvonBuchstabensuchen_n();
            Buchstaben_Puffer.clear();
        }
        a.Datensatz_anzeigen(Anzeige::Teilweise);
        return;
    }
    if (g == DBGridSchlagwort) {
        if (oben_geblieben)
            Ed_SuchSchlagw_Focus_setzen();
        else if (k == Qt::Key_Delete)
            a.Schlagwort_loeschen(Feld(g, "rId"), Feld(g, "rSchlagw"));
        // Runs in each case, also after a deletion. The ID is read again here and not taken from
        // above, so it belongs to the row that is current now.
        a.Gruppe_zeigen(Feld(g, "rId"));
        return;
    }
    if (g == DBGridRubrik) {
        if (oben_geblieben)
            EditSuchRubrik_Focus_setzen();
        else if (k == Qt::Key_Delete)
            a.Rubrik_loeschen(Feld(g, "rId"), Feld(g, "rRubrik"));
        a.Texte_zum_Schlagwort_ok();
        a.Schlagworte_des_Textes(Aktuelle_Text_ID);
        return;
    }
    if (g == DBGridSchlagok) {
        if (k == Qt::Key_Delete)
            a.Schlagwort_vom_Text_loesen(Feld(g, "rId"), Feld(g, "rSchlagw"));
        return;
    }
    if (g == DBGridTitelok) {
        if (Ist_Return(k))
            Titelok_oeffnen();
        // The preview follows each released key, Return included, so it matches the row that the
        // arrow keys have reached.
        Preview_zeigen();
    }
}

// Runs before the grid itself handles the release, and so before Zelle_klick. In the keyword,
// category and yellow lists Ctrl is tested before the middle button, so Ctrl with a middle click
// assigns and does not reload.
void TFGrd::Maus_hoch(DatenGrid* g, QMouseEvent* e)
{
    Listen_Aufrufe& a = aufrufe();
    const bool strg = e->modifiers() & Qt::ControlModifier;
    const bool mitte = e->button() == Qt::MiddleButton;
    const QString titel = Form_DB_Init->QText->AsString(Textspalte::rTitel);
    if (g == DBGridTitel) {
        if (mitte) {
            a.Texte_neu_abfragen(Sort_Alphabet, 0, "0");
        } else {
            raise();
            GridTitel_Focus_geben();
            a.Datensatz_anzeigen(Anzeige::Teilweise);
        }
    } else if (g == DBGridSchlagwort) {
        // Ctrl and click assigns like the plus key, but with Rueckfrage::Ohne, so without the
        // query.
        if (strg)
            a.Schlagwort_zuordnen(Feld(g, "rId"), Feld(g, "rSchlagw"), Aktuelle_Text_ID, titel,
                                  SW_Herkunft::Schlagwortliste, Rueckfrage::Ohne, Textschlagworte::Neu_zeigen);
        else if (mitte)
            a.Schlagworte_laden_und_finden("");
        else
            a.Gruppe_zeigen(Feld(g, "rId"));
    } else if (g == DBGridRubrik) {
        if (strg)
            a.Rubrik_zuordnen(Feld(g, "rId"), Feld(g, "rRubrik"));
        else if (mitte)
            a.Rubriken_laden_und_finden("");
    } else if (g == DBGridSchlagok) {
        DBGridGruppe_B->hide();
    } else if (g == DBGridTitelok) {
        DBGridGruppe_B->hide();
        Preview_zeigen();
    } else {
        if (strg) {
            // Passes Textschlagworte::Lassen, while the same click in the keyword list and the
            // plus key in this list pass Neu_zeigen.
            a.Schlagwort_zuordnen(Feld(g, "rID"), Feld(g, "rSchlagw"), Aktuelle_Text_ID, titel,
                                  SW_Herkunft::Gelbe_Liste, Rueckfrage::Ohne, Textschlagworte::Lassen);
        } else if (mitte) {
            a.Datensatz_anzeigen(Anzeige::Teilweise);
            a.Texte_der_Gruppe();
            a.Textbuttons_ein();
        } else {
            a.Datensatz_anzeigen(Anzeige::Teilweise);
        }
    }
}

// The title list has no branch because a single click already shows its text. Qt sends a release
// before and after the double click, so Maus_hoch runs on both sides of this method.
void TFGrd::Doppelklick(DatenGrid* g)
{
    Listen_Aufrufe& a = aufrufe();
    if (g == DBGridSchlagwort || g == DBGridGruppe_B) {
        a.Texte_zum_Schlagwort(Feld(g, "rId"));
        a.Datensatz_anzeigen(Anzeige::Teilweise);
    } else if (g == DBGridRubrik) {
        a.Texte_zur_Rubrik();
        a.Datensatz_anzeigen(Anzeige::Teilweise);
    } else if (g == DBGridSchlagok) {
        Alle_Texte_zu_diesem_SWok();
    } else if (g == DBGridTitelok) {
        Titelok_oeffnen();
    }
}

// Qt sends clicked only for a click on a real cell, whereas Maus_hoch also runs for a release in
// the empty part of a list. The two lists for the shown text, DBGridSchlagok and DBGridTitelok,
// need nothing here.
void TFGrd::Zelle_klick(DatenGrid* g)
{
    if (g == DBGridTitel) {
        Grid_Liste_anklicken();
        GridTitel_Focus_geben();
    } else if (g == DBGridSchlagwort) {
        Grid_Liste_anklicken();
        GridSchlagwort_Focus_geben();
    } else if (g == DBGridRubrik) {
        Grid_Liste_anklicken();
        GridRubrik_Focus_geben();
    } else if (g == DBGridGruppe_B) {
        Grid_und_Memo_Farben_reset();
    }
}

void TFGrd::Maus_rein(DatenGrid* g)
{
    Listen_Aufrufe& a = aufrufe();
    if (g == DBGridGruppe_B) {
        a.Zeige_Pfad("", QString::fromUtf8(Hinweis_gelb));
        // Uses the current row of the keyword list, not the row under the mouse, so the yellow
        // list shows the group that belongs to the selected keyword.
        a.Gruppe_zeigen(Form_DB_Init->QSchlag->AsString("rId"));
        return;
    }
    if (g == DBGridTitel)
        a.Link_speichern();
    const QString hinweis = g == DBGridSchlagok  ? QString::fromUtf8(Hinweis_SWok)
                            : g == DBGridTitelok ? QString::fromUtf8(Hinweis_Titelok)
                                                 : Meldung_Tooltips_Hinweis;
    a.Zeige_Pfad("", hinweis);
    // Entering one of the other five lists is enough to save a changed text, even without a click.
    // Fokus_rein does the same for the keyboard.
    a.Speichern_wenn_geaendert();
}

void TFGrd::Fokus_rein(DatenGrid* g)
{
    Listen_Aufrufe& a = aufrufe();
    // The yellow list leaves early, so gaining the focus there neither saves the text nor touches
    // the text buttons.
    if (g == DBGridGruppe_B) {
        Pn_Warnung->hide();
        return;
    }
    a.Textbuttons_ein();
    // The yellow list belongs to the keywords, so it goes away as soon as the categories get the
    // focus.
    if (g == DBGridRubrik)
        DBGridGruppe_B->hide();
    if (g == DBGridSchlagok || g == DBGridTitelok)
        Grid_und_Memo_Farben_reset();
    a.Speichern_wenn_geaendert();
}

void TFGrd::Maus_raus(DatenGrid* g)
{
    aufrufe().Zeige_Pfad("", "");
    // The preview stays open while the mouse is over it, so one can move from the list into it.
    // The null check comes first because the preview window may not exist.
    if (g == DBGridTitelok && Form_Vorschau && !Form_Vorschau->Unter_Zeiger())
        Form_Vorschau->hide();
}
