// The fold-out strips at the list window's left edge and the panels shown
// over the lists: recall choice, remembered-list help, about, control sizes.
#include "lists/FGrd.h"

#include "datastore/Globale_Routinen.h"
#include "lists/FGrd_Bedienelemente.h"
#include "lists/FGrd_Leisten.h"
#include "lists/Listen_Aufrufe.h"
#include "lists/Sortmarker.h"
#include "platform/Bausteine.h"
#include "platform/DatenGrid.h"
#include "platform/Fehlergrenze.h"
#include "platform/Komponente.h"
#include "platform/Tafel.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <stdexcept>
#include <utility>

namespace {

// Hands the events of the corner panels, sort panels and the about panel to
// the list window.
class Klapp_Filter : public QObject {
public:
    Klapp_Filter(QObject* eltern, std::function<bool(QObject*, QEvent*)> ereignis)
        : QObject(eltern), ereignis(std::move(ereignis))
    {
    }
    // Klapp_Filter holds no logic of its own. It passes each event to the callback given at
    // construction and returns the callback's answer to Qt, where true means the event goes no
    // further.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The callback runs through Fehlergrenze_Filter instead of being called directly, because
        // Qt does not support exceptions that leave an event handler.
        return Fehlergrenze_Filter("Listenfenster", [&] { return ereignis(o, e); });
    }

private:
    std::function<bool(QObject*, QEvent*)> ereignis;
};

// Left edge and height are fixed at 8 and 26. The callers place their buttons 30 apart, for
// example at 32, 62, 92 and 122, which leaves a gap of 4 pixels between them.
QPushButton* knopf(QWidget* eltern, const char* name, const QString& text, int oben, int breite)
{
    return Knopf_neu(eltern, name, text, QRect(8, oben, breite, 26));
}

} // namespace

// Builds the strips, the three panels and the corner panels once, and connects them. Klient, the
// three lists, the sort panels and Pn_Demo_DB must exist before the call, because it uses them as
// parents or installs the filter on them.
void TFGrd::Klappleisten_aufbauen()
{
    // The filter is a child of the window, so it is deleted with it. MI_ueberZettora1Click also
    // finds it again among the window's children, so it must keep this parent.
    auto* filter = new Klapp_Filter(this, [this](QObject* o, QEvent* e) { return Klappleisten_Ereignis(o, e); });
    auto klick = [this](QPushButton* b, const QString& operation, auto wirkung) {
        verbinden(b, &QPushButton::clicked, this, operation, wirkung);
    };

    // The strips belong to FGrd_Leisten. The window only copies the three pointers, so both
    // objects refer to the same panels.
    Klappleisten = new FGrd_Leisten(this);
    Pn_Recall_erstellen_Klapp = Klappleisten->Pn_Recall_erstellen_Klapp;
    Pn_gemerkteTitel_zeigen = Klappleisten->Pn_gemerkteTitel_zeigen;
    Pn__Arbeitsblatt_oeffnen = Klappleisten->Pn__Arbeitsblatt_oeffnen;
    verbinden(Pn_Recall_erstellen_Klapp, &Tafel::geklickt, this, "Meine Recalls", [this] { Recall_Wahl_zeigen(); });
    verbinden(Pn_gemerkteTitel_zeigen, &Tafel::geklickt, this, "gemerkte Liste",
              [this] { Hilfe_gemerkte_Liste_zeigen(225); });
    verbinden(Pn__Arbeitsblatt_oeffnen, &Tafel::geklickt, this, "Arbeitsblatt", [this] { Arbeitsblatt_aufrufen(); });

    // Recall choice.
    Pn___Recall_Wahl = Panel_neu(Klient, "Pn___Recall_Wahl", QRect(50, 30, 360, 160), Farbe_Recall_Wahl);
    // Strong focus lets the panel take the keyboard by Tab and by click, besides the setFocus call
    // made when it is shown.
    Pn___Recall_Wahl->setFocusPolicy(Qt::StrongFocus);
    QLabel* titel = Beschriftung_neu(Pn___Recall_Wahl, "Lb_Meine_Recalls", "Meine Recalls", QRect(8, 2, 340, 26));
    QFont f = titel->font();
    f.setPixelSize(21);
    f.setBold(true);
    titel->setFont(f);
    Schriftfarbe_setzen(titel, Farbe_Recall_Wahl_Titel);
    // This does more than the F3 entry of the function key menu, which only runs the query. Here
    // the recall window is raised and its list put to the start as well, after the query.
    klick(knopf(Pn___Recall_Wahl, "Bt_Recall__aufrufen", "Alle Recalls aufrufen     [F3]", 32, 344), "Recalls", [] {
        aufrufe().Texte_neu_abfragen(Sort_Recall, 0, "0");
        aufrufe().Recall_Fenster_heben();
        aufrufe().Recall_Liste_zu_Beginn_zeigen_n();
    });
    klick(
        knopf(Pn___Recall_Wahl, "Bt_Recall_festlegen", "Aktuell aufgerufenen Text mit einem Recall versehen", 62, 344),
        "Recall setzen", [] { aufrufe().Recall_setzen(); });
    klick(knopf(Pn___Recall_Wahl, "Bt_Recall_loeschen", "Recall beim aktuell aufgerufenen Text entfernen", 92, 344),
          "Recall löschen", [] { aufrufe().Recall_loeschen(); });
    // Among the handlers of this panel only this one hides it. The other three just pass their
    // work on to aufrufe().
    klick(knopf(Pn___Recall_Wahl, "Bt_gem_Liste_Ende1", "Fenster schließen", 122, 344), "Fenster schließen",
          [this] { Pn___Recall_Wahl->hide(); });
    // A child widget appears together with its parent unless it was hidden explicitly, so each of
    // the three panels is hidden as soon as it is built.
    Pn___Recall_Wahl->hide();

    // Remembered-list help.
    Pn_Hilfe_gemerkte_Liste =
        Panel_neu(Klient, "Pn_Hilfe_gemerkte_Liste", QRect(225, 75, 360, 376), Farbe_Hilfe_gemerkt);
    Pn_Hilfe_gemerkte_Liste->setFocusPolicy(Qt::StrongFocus);
    MM_Hilfe_gemerkte_Liste = Memo_neu(
        Pn_Hilfe_gemerkte_Liste, "MM_Hilfe_gemerkte_Liste",
        QStringList{"", "       Die \"gemerkte Liste\" dient dazu, \"mal eben\"",
                    "       schnell eine Selektion von Texten zu erstellen.", "",
                    "       Diese Selektion können Sie dann durch", "       einen einfachen Mausklick mit einem ",
                    "       Schlagwort oder einer Rubrik verbinden oder",
                    "       auch mit einem Suchwort kennzeichnen.", "", "       Nutzen Sie die angebotenen Shortcuts!"}
            .join('\n'),
        QRect(8, 8, 344, 170), Farbe_Hilfe_gemerkt_Memo);
    // The user may write into it; nothing stores what he writes.
    MM_Hilfe_gemerkte_Liste->setReadOnly(false);
    // The table takes operations without arguments or result. The button that calls the list needs
    // arguments for its query, so it is built separately below and is not a row here.
    const struct {
        const char* name;
        const char* text;
        void (Listen_Aufrufe::*operation)();
    } gemerkt[] = {
        {"Bt_selekt_hinzufuegen", "Nur den aktuell selektierten Titel hinzufügen          [Alt+Z]",
         &Listen_Aufrufe::Text_merken},
        {"Bt_ges_selekt_hinzufuegen", "Gesamte aktuelle Selektion hinzufügen                    [Alt+G]",
         &Listen_Aufrufe::Auswahl_merken},
        {"Bt_akt_slelekt_Titel_loeschen", "Aktuellen Titel aus der gemerkten Liste löschen    [Alt+L]",
         &Listen_Aufrufe::Text_nicht_mehr_merken},
        {"Bt_gem_Liste_loeschen", "Liste Ihrer \"gemerkten Titel\" initialisieren/Leeren [Alt+D]",
         &Listen_Aufrufe::Gemerkte_zuruecksetzen},
    };
    klick(knopf(Pn_Hilfe_gemerkte_Liste, "Bt_gem_aufrufen",
                "Ihre \"gemerkten Titel\" aufrufen und zeigen                [F9]", 184, 344),
          "gemerkte Titel", [] { aufrufe().Texte_neu_abfragen(Sort_Gemerkt, 0, "0"); });
    // The rows continue 30 below the button at 184. Four rows stand at 214, 244, 274 and 304,
    // which leaves oben at 334 for the close button. That one ends at 360, inside the panel's
    // height of 376. A further row needs a higher panel.
    int oben = 214;
    for (const auto& g : gemerkt) {
        // The member pointer is copied into the handler, because g refers to a local table that no
        // longer exists when the button is clicked.
        const auto op = g.operation;
        klick(knopf(Pn_Hilfe_gemerkte_Liste, g.name, QString::fromUtf8(g.text), oben, 344), QString::fromUtf8(g.text),
              [op] { (aufrufe().*op)(); });
        oben += 30;
    }
    klick(knopf(Pn_Hilfe_gemerkte_Liste, "Bt_gem_Liste_Ende", "Fenster schließen", oben, 344), "Fenster schließen",
          [this] { Pn_Hilfe_gemerkte_Liste->hide(); });
    Pn_Hilfe_gemerkte_Liste->hide();

    // About.
    Pn_About_Zettora = Panel_neu(Klient, "Pn_About_Zettora", QRect(5, 5, 456, 488), Farbe_About);
    Pn_About_Zettora->setFocusPolicy(Qt::StrongFocus);
    MemAboutZtt = Memo_neu(Pn_About_Zettora, "MemAboutZtt",
                           QStringLiteral("\n  \"Zettora\"\n\n"
                                          "  Ihre persönliche Wissensdatenbank:\n"
                                          "  Texte mit Titeln, Schlagworten, Rubriken und Links,\n"
                                          "  schnell gefunden und wieder aufgerufen.\n\n"
                                          "  Die Datenbank ist eine SQLite-Datei auf Ihrem Rechner.\n"
                                          "  Verschlüsselt wird mit dem externen Programm GnuPG (gpg).\n\n"
                                          "  Nutzungsbedingungen:\n"
                                          "  Sie dürfen \"Zettora\" frei nutzen und weitergeben.\n"
                                          "  Die Nutzung erfolgt auf eigene Gefahr; für Datenverlust\n"
                                          "  wird keine Haftung übernommen. Legen Sie regelmäßig\n"
                                          "  Sicherungskopien an."),
                           QRect(8, 8, 440, 436), Farbe_About_Memo);
    MemAboutZtt->setReadOnly(true);
    klick(Knopf_neu(Pn_About_Zettora, "Bt_About_Ende", "Fenster_schließen", QRect(8, 452, 440, 28)),
          "Fenster schließen", [this] { Pn_About_Zettora->hide(); });
    Pn_About_Zettora->hide();
    // An event filter sees only events sent to the object it is installed on. The memo covers most
    // of the panel and gets its own focus and pointer events, so it needs the filter as well as
    // the panel.
    for (QObject* o :
         {static_cast<QObject*>(Pn_About_Zettora), static_cast<QObject*>(MemAboutZtt), static_cast<QObject*>(this)})
        o->installEventFilter(filter);

    // Corner panels that open the popups.
    const struct {
        // A pointer to the window's member lets the loop store each new panel in the right field.
        // Klappleisten_Ereignis later compares against these fields to tell which corner was
        // entered.
        QWidget* TFGrd::*panel;
        const char* name;
        DatenGrid* liste;
    } ecken[] = {{&TFGrd::Pn_Text_Anwahl_MOuse_control, "Pn_Text_Anwahl_MOuse_control", DBGridTitel},
                 {&TFGrd::Pn_Schlagwort_Anwahl_MOuse_control, "Pn_Schlagwort_Anwahl_MOuse_control", DBGridSchlagwort},
                 {&TFGrd::Pn_Rubrik_Anwahl_MOuse_control, "Pn_Rubrik_Anwahl_MOuse_control", DBGridRubrik}};
    // The panel sits in a strip above the rows, so that it covers none of them.
    for (const auto& e : ecken) {
        // The corner panel is a child of its list, so its position counts from the list's top left
        // corner and it moves along with the list.
        QWidget* p = Panel_neu(e.liste, e.name, QRect(0, 0, 30, 24), Farbe_Popup_Ecke);
        p->installEventFilter(filter);
        e.liste->Kopfraum_setzen(p->height());
        this->*e.panel = p;
    }

    // The panel half of each sort pair and the demonstration notice.
    for (const Sortmarker& s : Sortmarker_Liste())
        Komponente<QWidget>(this, s.panel)->installEventFilter(filter);
    Pn_Demo_DB->installEventFilter(filter);
}

// Sorts events by the object they came from: corner panels, about panel, windows, demonstration
// notice, and last the sort panels. It returns false nearly everywhere, so the object still
// handles the event itself. Only a release turned into a button click returns true.
bool TFGrd::Klappleisten_Ereignis(QObject* o, QEvent* e)
{
    const QEvent::Type typ = e->type();
    if (o == Pn_Text_Anwahl_MOuse_control || o == Pn_Schlagwort_Anwahl_MOuse_control
        || o == Pn_Rubrik_Anwahl_MOuse_control) {
        // Only a pointer over the panel itself opens the popup.
        const bool darueber =
            !e->isSinglePointEvent()
            || static_cast<QWidget*>(o)->rect().contains(static_cast<QEnterEvent*>(e)->position().toPoint());
        // At the built size of 30 by 24, an Enter at (12, 10) opens the popup, while one reported
        // at (40, 10) does not. The object then decides which of the three popups it is.
        if (typ == QEvent::Enter && darueber)
            aufrufe().Popup_oeffnen(o == Pn_Text_Anwahl_MOuse_control         ? PoM_Titel
                                    : o == Pn_Schlagwort_Anwahl_MOuse_control ? PoM_Schlagw
                                                                              : PoM_Rubrik);
        return false;
    }
    if (o == Pn_About_Zettora || o == MemAboutZtt) {
        if (typ == QEvent::FocusOut || typ == QEvent::Leave)
            Pn_About_Zettora->hide();
        return false;
    }
    // The list window itself or the text window, the one other window the filter watches.
    if (o == this || (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())) {
        // Other events of a window pass through untouched. Link_speichern runs only for the list
        // window; entering the text window just hides the about panel.
        if (typ == QEvent::Enter) {
            if (o == this)
                aufrufe().Link_speichern();
            // Here only the pointer on the window's own surface counts, not on
            // a control (as when a menu closes over the panel).
            auto* eintritt = dynamic_cast<QEnterEvent*>(e);
            // For the text window darunter stays null, so the panel is hidden on each Enter. In
            // the list window childAt gives null or Klient on a bare surface, which hides the
            // panel too. If the pointer comes in on a button, a list or the about panel itself,
            // that widget is returned and the panel stays.
            QWidget* darunter = o == this && eintritt ? childAt(eintritt->position().toPoint()) : nullptr;
            if (!darunter || darunter == Klient)
                Pn_About_Zettora->hide();
        }
        return false;
    }
    if (o == Pn_Demo_DB) {
        if (typ == QEvent::MouseButtonPress)
            PN_Demo_ausblenden();
        return false;
    }
    // The panel of a sort pair runs its button's click.
    if (typ == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        for (const Sortmarker& s : Sortmarker_Liste())
            if (o->objectName() == QLatin1String(s.panel)) {
                // The sort table holds object names, so the panel is matched by name and its
                // button looked up the same way. click() sends the button's own clicked signal, so
                // panel and button share one handler.
                Komponente<QPushButton>(this, s.knopf)->click();
                return true;
            }
    return false;
}

void TFGrd::Alles_einklappen() { Klappleisten->Alles_einklappen(); }

// The panel is built once and reused. Each call puts it back to its starting place and above its
// siblings, and the focus comes after show(), since a hidden widget cannot hold it yet.
void TFGrd::Recall_Wahl_zeigen()
{
    Pn___Recall_Wahl->move(50, 30);
    Pn___Recall_Wahl->show();
    Pn___Recall_Wahl->raise();
    Pn___Recall_Wahl->setFocus();
}

// Only the left edge is up to the caller; the top stays at 75. The strip passes 225, the place
// where the panel was built.
void TFGrd::Hilfe_gemerkte_Liste_zeigen(int links)
{
    Pn_Hilfe_gemerkte_Liste->move(links, 75);
    Pn_Hilfe_gemerkte_Liste->show();
    Pn_Hilfe_gemerkte_Liste->raise();
    Pn_Hilfe_gemerkte_Liste->setFocus();
}

// No member holds the filter, so it is searched by type. Klapp_Filter has no Q_OBJECT macro, hence
// dynamic_cast and not qobject_cast.
void TFGrd::MI_ueberZettora1Click()
{
    // The pointer entering the text window hides the panel too.
    for (QObject* c : children())
        if (auto* filter = dynamic_cast<Klapp_Filter*>(c))
            aufrufe().Textfenster_Filter_setzen(filter);
    // Unlike the two other panels, this one is not given the focus here. It goes away through the
    // pointer and focus events in Klappleisten_Ereignis or by its close button.
    Pn_About_Zettora->move(5, 5);
    Pn_About_Zettora->show();
    Pn_About_Zettora->raise();
}

void TFGrd::Mn__BedienelementeClick() { Bedienelemente->Zeigen(); }
void TFGrd::Default_uebernehmen_Text_und_Buttongroessen() { Bedienelemente->Standard_uebernehmen(); }
void TFGrd::Bt_Neue_Groessen_uebernehmenClick() { Bedienelemente->Neue_uebernehmen(); }
