// What other windows ask of the list window: a few narrow routines instead of its widgets.
#include "lists/FGrd.h"

#include "lists/FGrd_Bedienelemente.h"
#include "lists/FGrd_Titelspalte.h"
#include "lists/FGrd_Wortspalte.h"
#include "lists/FGrd_Zuordnung.h"
#include "lists/Listen_Aufrufe.h"
#include "lists/logik/Platz_neben.h"
#include "platform/Bildschirm.h"
#include "platform/DatenGrid.h"
#include "platform/Farben.h"
#include "platform/Tafel.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// The focus routine runs first and the caller's colours are laid on afterwards, so a colour the
// routine sets on the grid itself gives way to the given one. g starts as the title grid, which is
// why the first case leaves it alone while the other two redirect it.
void TFGrd::Liste_fokussieren(Hauptliste l, quint32 hintergrund, quint32 schrift)
{
    DatenGrid* g = DBGridTitel;
    switch (l) {
    case Hauptliste::Titel:
        GridTitel_Focus_geben();
        break;
    case Hauptliste::Schlagwort:
        GridSchlagwort_Focus_geben();
        g = DBGridSchlagwort;
        break;
    case Hauptliste::Rubrik:
        GridRubrik_Focus_geben();
        g = DBGridRubrik;
        break;
    }
    Hintergrund_setzen(g, hintergrund);
    Schriftfarbe_setzen(g, schrift);
}

void TFGrd::Listenpopup_oeffnen(Hauptliste l) const
{
    // Two tests, then a fallback: a value that is neither keyword nor category list opens the
    // title popup.
    aufrufe().Popup_oeffnen(l == Hauptliste::Schlagwort ? PoM_Schlagw
                            : l == Hauptliste::Rubrik   ? PoM_Rubrik
                                                        : PoM_Titel);
}

void TFGrd::Nach_vorn()
{
    // raise() changes just the stacking order and activateWindow() asks for the keyboard, so
    // bringing the window up for typing takes both.
    raise();
    activateWindow();
}

// The title grid is the one place the list font is read from and written to here; the keyword and
// category grids are not touched.
QFont TFGrd::Listenschrift() const { return DBGridTitel->font(); }
void TFGrd::Listenschrift_setzen(const QFont& f) { DBGridTitel->setFont(f); }

void TFGrd::Standardgroessen_zeigen(int button, int texte) { Bedienelemente->Standardgroessen_zeigen(button, texte); }

Neue_Groessen TFGrd::Groessenfelder() const
{
    // Both entries go out as the raw text of the fields. Nothing is checked or converted here, so
    // an empty or non-numeric entry reaches the caller as typed.
    return Neue_Groessen{Ed_Neue_Button_Groesse->text(), Ed_Neue_Texte_Groesse->text()};
}

void TFGrd::Groessenfelder_setzen(const QString& button, const QString& texte)
{
    Ed_Neue_Button_Groesse->setText(button);
    Ed_Neue_Texte_Groesse->setText(texte);
}

// The caption names what a click would do next, not the present state: with an = true it reads
// "aus".
void TFGrd::Tooltip_Menue_beschriften(bool an) { MI_TTips1->setText(an ? "| Tooltips aus |" : "| Tooltips ein |"); }

void TFGrd::Klein_machen()
{
    // The minimum goes down first because Qt clamps resize() to the minimum size. Pending layout
    // events are handled before the resize and again after it; handlers of other waiting events
    // may run in between.
    setMinimumSize(1, 1);
    QApplication::processEvents();
    resize(1, 1);
    QApplication::processEvents();
}

void TFGrd::Bedienelemente_Hinweis_ausblenden() { Bedienelemente->Ausblenden(); }

void TFGrd::Demo_Hinweis_zeigen()
{
    // The panel shares its parent with other widgets, and raise() puts it above those it overlaps.
    Pn_Demo_DB->setVisible(true);
    Pn_Demo_DB->raise();
}

void TFGrd::Warnung_ausblenden() { Pn_Warnung->hide(); }

void TFGrd::Warnung_zuruecknehmen(const QString& text)
{
    // The panel goes only if it still carries this very text. If warning A was meanwhile replaced
    // by B, withdrawing A leaves B standing. isHidden() looks at the panel's own state, whereas
    // isVisible() would also be false while the whole window is hidden.
    if (!Pn_Warnung->isHidden() && warnung_text == text)
        Pn_Warnung->hide();
}

void TFGrd::Gruppenliste_zeigen(bool zeigen) { Titelspalte->Gruppenliste_zeigen(zeigen); }

void TFGrd::SW_fehlt_zeigen(bool zeigen) { Zuordnung->SW_fehlt_zeigen(zeigen); }

void TFGrd::Erstes_Suchwort_setzen(const QString& wort) { Titelspalte->Erstes_Suchwort_setzen(wort); }
void TFGrd::Suchwort_eintragen(const QString& wort) { Titelspalte->Suchwort_eintragen(wort); }

void TFGrd::Titelsuche_leeren() { Titelspalte->Titelsuche_leeren(); }
void TFGrd::Auswahlleiste_zeigen(bool zeigen) { Titelspalte->Auswahlleiste_zeigen(zeigen); }
void TFGrd::Schlagwortsuche_leeren() { Schlagwortspalte->Suche_leeren(); }
void TFGrd::Rubriksuche_leeren() { Rubrikspalte->Suche_leeren(); }

void TFGrd::Schlagwort_verknuepfbar(bool ja) { Schlagwortspalte->Verknuepfbar(ja); }
void TFGrd::Rubrik_verknuepfbar(bool ja) { Rubrikspalte->Verknuepfbar(ja); }

void TFGrd::Anzahlen_zeigen(int titel, int schlagworte, int rubriken)
{
    Titelspalte->Anzahl_zeigen(titel);
    Schlagwortspalte->Anzahl_zeigen(schlagworte);
    Rubrikspalte->Anzahl_zeigen(rubriken);
}

void TFGrd::Suchfelder_faerben(quint32 bbggrr)
{
    // The colour has blue in the highest byte and red in the lowest, so 0x0000FF is red.
    for (QWidget* e : {Ed_SuchSchlagw, EditSuchTitel, Ed_SuchRubrik})
        Hintergrund_setzen(e, bbggrr);
}

void TFGrd::Listenfilter_pruefen()
{
    Check_Schlagwort_gibts_ned();
    Check_Rubrik_gibts_ned();
}

void TFGrd::Speicheranzeige_faerben(quint32 bbggrr) { Hintergrund_setzen(Pn_Gespeichert, bbggrr); }

void Aufrufstatistik_ein()
{
    // Callable before the window or its timer exists; then nothing happens. The isActive() test
    // matters because starting a running Qt timer begins its interval anew, and repeated calls
    // would keep pushing the timeout back.
    if (FGrd && FGrd->Timer_Aufruf_Zaehler_und_Historie && !FGrd->Timer_Aufruf_Zaehler_und_Historie->isActive())
        FGrd->Timer_Aufruf_Zaehler_und_Historie->start();
}

// The list window becomes the parent and deletes the given window along with itself. Qt::Tool
// keeps it a top-level window instead of embedding it. setParent() hides a widget, so the caller
// has to show it afterwards.
void TFGrd::Werkzeugfenster_aufnehmen(QWidget* fenster) { fenster->setParent(this, Qt::Tool); }

QPoint TFGrd::Platz_neben_Schlagwortliste(const QWidget* fenster, const QPoint& wunsch, Im_Blick im_blick) const
{
    const auto auf_dem_Schirm = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    QRect schlagworte, titel;
    // While the keyword grid is not visible both rectangles stay empty, and the placement below
    // gets no list to keep clear of.
    if (DBGridSchlagwort->isVisible()) {
        schlagworte = auf_dem_Schirm(DBGridSchlagwort);
        titel = auf_dem_Schirm(Panel_Links);
    }
    // The group list shows once the keyword has members.
    if (im_blick == Im_Blick::Schlagwort_und_Gruppenliste && !schlagworte.isEmpty())
        schlagworte |= auf_dem_Schirm(DBGridGruppe_B);
    // size() leaves out the window frame, so its margins are added before the fit is judged.
    const QSize aussen = fenster->size().grownBy(Fensterrahmen(fenster));
    // The screen area is asked for at the centre of this window's frame, which settles the case of
    // a window lying across two screens.
    const QRect bereich = Bildschirmbereich(frameGeometry().center());
    // Candidates in order of preference: titles and keywords together, then the titles alone. The
    // union is the bounding rectangle, so lists covering x 0 to 299 and 300 to 499 count as one
    // block from 0 to 499.
    if (im_blick == Im_Blick::Titel_und_Schlagwortliste)
        return Platz_neben_erstem(aussen, {titel | schlagworte, titel}, bereich, wunsch);
    return Platz_neben(aussen, schlagworte, bereich, wunsch);
}

Spalten_Einstellungen TFGrd::Spalteneinstellungen() const { return {zustand.Spaltenmodus, zustand.Spaltenfarbe}; }

void TFGrd::Spalteneinstellungen_uebernehmen(const Spalten_Einstellungen& e)
{
    // The values are only stored; no column is redrawn here.
    zustand.Spaltenmodus = e.spaltenmodus;
    zustand.Spaltenfarbe = e.spaltenfarbe;
}

// The reference points into zustand. After Zustand_zuruecksetzen it reads as the empty default, so
// a caller that needs the old folder beyond that must copy it.
const QString& TFGrd::Startordner_Dateidialog() const { return zustand.Startordner_Dateidialog; }

void TFGrd::Titelsperre_und_Rubrikspalte_zuruecksetzen()
{
    zustand.Titelok_gesperrt = false;
    zustand.Rubrikspalte_aus = false;
}

// A fresh struct brings back the initialisers of FGrd_Zustand, such as column mode 2 and divisor
// 260. A field added there with an initialiser is reset here without further work.
void TFGrd::Zustand_zuruecksetzen() { zustand = FGrd_Zustand{}; }

void TFGrd::Handbuch_oeffnen() { MI_ReadMe1Click(); }
