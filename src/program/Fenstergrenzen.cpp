/*
 * Holds two tables, one of layout steps for windows and controls and one of font size rules, and
 * the functions that run them. A layout step names a window, perhaps a control in it, and an
 * action; Fenstergrenzen_anwenden looks up the target and runs the steps in table order, because
 * later steps read geometry set by earlier ones. Textgroessen_anwenden sets font sizes by the
 * rules of the second table. The last two functions collect the window and control names that the
 * tables use, so the names can be compared with the real forms.
 */
#include "program/Fenstergrenzen.h"

#include "crypto/Form_HD_Saeubern.h"
#include "crypto/Form_cry_Maske.h"
#include "crypto/Form_decry.h"
#include "lists/Form_Assoz.h"
#include "lists/Form_Haeufige_Suchworte.h"
#include "lists/Sortmarker.h"
#include "lists/logik/FGrd_Layout.h"
#include "platform/Komponente.h"
#include "program/Schriften.h"
#include "texts/F_Text.h"
#include "texts/Form_Arbbla.h"
#include "texts/Links_Form.h"
#include "texts/ZttUnitdb4a.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace {

// Gives null for a null pointer and for an object that is no widget. The helpers below test for
// this and then do nothing, so a step with the wrong kind of target has no effect and raises no
// error.
QWidget* W(QObject* o) { return qobject_cast<QWidget*>(o); }

// Reads the geometry at the moment of the call, so the result depends on which steps have already
// run.
QRect Rechteck(const char* fenster) { return Fenster_nach_Name(QString::fromLatin1(fenster))->geometry(); }

QSize Bildschirm()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    // This is the whole primary screen, including space a taskbar covers. Without a screen, 1920 x
    // 1080 stands in so that the position sums still work.
    return s ? s->size() : QSize(1920, 1080);
}

void lage(QObject* o, int links, int oben)
{
    // setGeometry wants all four values, so the current size is passed back to move the control
    // without resizing it. The helpers for left, top and width build on this in the same way.
    if (QWidget* w = W(o))
        w->setGeometry(links, oben, w->width(), w->height());
}
void links_setzen(QObject* o, int links)
{
    if (QWidget* w = W(o))
        lage(w, links, w->y());
}
void oben_setzen(QObject* o, int oben)
{
    if (QWidget* w = W(o))
        lage(w, w->x(), oben);
}
void groesse(QObject* o, int breite, int hoehe)
{
    if (QWidget* w = W(o))
        w->setGeometry(w->x(), w->y(), breite, hoehe);
}
void fest(QObject* o, int breite, int hoehe)
{
    if (QWidget* w = W(o)) {
        // Equal minimum and maximum sizes keep the user from resizing the window. They are set
        // before the size itself, since old limits would otherwise clamp the new size.
        w->setMinimumSize(breite, hoehe);
        w->setMaximumSize(breite, hoehe);
        groesse(w, breite, hoehe);
    }
}
void grenzen(QObject* o, int min_b, int min_h, int max_b, int max_h)
{
    // Only the limits change here. Qt forces a size that lies outside them to the nearest limit,
    // so steps that want a certain size call groesse afterwards.
    if (QWidget* w = W(o)) {
        w->setMinimumSize(min_b, min_h);
        w->setMaximumSize(max_b, max_h);
    }
}
void verbergen(QObject* o)
{
    if (QWidget* w = W(o))
        w->hide();
}
// An edit or a memo.
void leeren(QObject* o)
{
    // Unlike the other helpers, this one throws for a wrong kind of target, so a misspelt or
    // changed field is noticed at once.
    if (auto* e = qobject_cast<QLineEdit*>(o))
        e->clear();
    else if (auto* m = qobject_cast<QPlainTextEdit*>(o))
        m->clear();
    else
        throw Komponente_fehlt("\"" + o->objectName().toStdString() + "\" ist kein Textfeld");
}
void textschrift(QObject* o)
{
    // The font is fetched when the step runs, not when the table is built, so the step uses the
    // text font set by then.
    if (QWidget* w = W(o))
        w->setFont(Textschrift());
}
void breite(QObject* o, int b)
{
    if (QWidget* w = W(o))
        groesse(w, b, w->height());
}

QObject* Ziel(const char* fenster, const char* komponente)
{
    QWidget* f = Fenster_nach_Name(QString::fromLatin1(fenster));
    // A null component means that the step acts on the window itself.
    if (!komponente)
        return f;
    // The lookup asks for a QObject and not a QWidget, so components that are no widgets can be
    // targets as well; the action does its own cast.
    return Komponente<QObject>(f, QString::fromLatin1(komponente));
}

const char* const Notizfelder[] = {"MemoNotizenTextA", "EdNotizenTitelA", "MemoNotizenHinweisA"};
// These nine sheets are used by two groups of steps, one for their width and a later one for their
// position.
const char* const Blaetter[] = {"M_Key1", "M_Key2", "M_Key3", "M_Key4", "M_Key5",
                                "M_Key6", "M_Key7", "M_Key8", "M_Key9"};
const char* const Arbbla_Felder[] = {"Ed_Arbla_Titel", "Mm_Arbla_Text", "Mm_Arbbla_Hinweise"};

// The order of the entries is the order of execution, and a window may appear several times. The
// actions capture nothing and look up windows only when they run, so the table can be built before
// any window exists. Before moving an entry, check whether its action reads the geometry of
// another window.
std::vector<Fenster_Schritt> Tabelle_bauen()
{
    std::vector<Fenster_Schritt> t = {
        {"Form_cry_Maske", nullptr, [](QObject* o) { fest(o, TForm_cry_Maske::Breite, TForm_cry_Maske::Hoehe); }},
        {"FGrd", "Pn_Demo_DB", [](QObject* o) { lage(o, 240, 8); }},
        {"Form_SW_verbinden", nullptr,
         [](QObject* o) {
             // Placed relative to the list window: with FGrd at 100, 50 it goes to 400, 90.
             const QRect g = Rechteck("FGrd");
             lage(o, g.x() + 300, g.y() + 40);
             groesse(o, 600, 125);
         }},
        {"Form_DB_wechseln", nullptr,
         [](QObject* o) {
             lage(o, 40, 40);
             fest(o, 772, 517);
         }},
        {"Form_Pfade", nullptr,
         [](QObject* o) {
             lage(o, 100, 70);
             fest(o, 860, 373);
         }},
        {"Form_HD_Saeubern", nullptr,
         [](QObject* o) {
             lage(o, 50, 50);
             fest(o, TForm_HD_Saeubern::Breite, TForm_HD_Saeubern::Hoehe);
         }},
        {"Form_Assoz", nullptr,
         [](QObject* o) {
             fest(o, TForm_Assoz::Breite, 560);
             Form_Assoz->Assoz_Button_En_Dis_abeln();
         }},
        {"Form_Assoz", "Pn_Assoz_Meldung", verbergen},
        {"ZttUnitdb4a", nullptr,
         [](QObject* o) {
             // As wide as the text window, but never narrower than its controls.
             const int breit = TZttUnitdb4a::Mindestbreite;
             // Both limits are raised to the minimum width where needed, so the minimum cannot end
             // up above the maximum. With text window limits of 400 to 500 and a minimum width of
             // 600, both limits become 600. The height may vary only between 672 and 674, so it is
             // practically fixed at 673.
             grenzen(o, std::max(F_Text->minimumWidth(), breit), 672, std::max(F_Text->maximumWidth(), breit), 674);
             lage(o, 80, 80);
             groesse(o, std::max(Rechteck("F_Text").width(), breit), 673);
         }},
    };
    for (const char* feld : Notizfelder)
        t.push_back({"ZttUnitdb4a", feld, textschrift});
    // Hiding is a step of its own and comes after the window and its note fields have been set up.
    t.push_back({"ZttUnitdb4a", nullptr, verbergen});
    // The title is set by property name, which works on any QObject, so the target need not be a
    // widget.
    t.push_back({"F_Text", "Kalender",
                 [](QObject* o) { o->setProperty("windowTitle", QStringLiteral("Datum Wiedervorlage")); }});
    t.push_back({"Form_Import", nullptr, [](QObject* o) {
                     const QRect g = Rechteck("F_Text");
                     lage(o, g.x() + 100, g.y() - 40);
                     fest(o, 600, 560);
                 }});
    // Repeats the first step of the table; fest gives the same result however often it runs.
    t.push_back(
        {"Form_cry_Maske", nullptr, [](QObject* o) { fest(o, TForm_cry_Maske::Breite, TForm_cry_Maske::Hoehe); }});
    t.push_back({"Form_Recall_exist", nullptr, [](QObject* o) { fest(o, 476, 226); }});
    t.push_back({"F_Autokeys", nullptr, [](QObject* o) {
                     lage(o, 70, 70);
                     fest(o, 347, 705);
                 }});
    // Needs the F_Autokeys step before it: that window then starts at 70 and is 347 wide, so this
    // one starts at 70 + 347 + 15 = 432.
    t.push_back({"Form_Haeufige_Suchworte", nullptr, [](QObject* o) {
                     const QRect g = Rechteck("F_Autokeys");
                     lage(o, g.x() + g.width() + 15, 80);
                     fest(o, TForm_Haeufige_Suchworte::Breite, 710);
                     if (QWidget* w = W(o))
                         w->raise();
                 }});
    // The width must be set before the sheets' steps that follow, because they derive theirs from
    // it.
    t.push_back({"Form_Haeufige_Suchworte", "PageControl1", [](QObject* o) { breite(o, 470); }});
    for (const char* blatt : Blaetter)
        t.push_back({"Form_Haeufige_Suchworte", blatt, [](QObject* o) {
                         // Each sheet is 20 narrower than the tab control, which gives 470 - 20 =
                         // 450 after the step above.
                         breite(o, Komponente<QWidget>(Form_Haeufige_Suchworte, "PageControl1")->width() - 20);
                     }});
    t.push_back({"Form_Haeufige_Suchworte", "Ed_SuWo1", [](QObject* o) {
                     if (QWidget* w = W(o))
                         w->setToolTip(QStringLiteral("test"));
                 }});
    t.push_back({"Form_Suchlogik_Schlagwort", nullptr, [](QObject* o) { fest(o, 456, 606); }});
    t.push_back({"Links_Form", nullptr, [](QObject* o) {
                     // The starting size set below equals the minimum, so the user can only
                     // enlarge the window, up to 880 x 930.
                     grenzen(o, 635, 636, 880, 930);
                     lage(o, 250, 80);
                     groesse(o, 635, 636);
                 }});
    t.push_back({"Links_Form", "Pn_Links", [](QObject* o) { lage(o, 0, 0); }});
    // The panel and the memo are positioned first; Groesse_resize then sizes the contents from
    // there.
    t.push_back({"Links_Form", "Mm_Links", [](QObject* o) {
                     lage(o, 10, 10);
                     Links_Form->Groesse_resize();
                 }});
    // The size was fixed in earlier steps, so only the place is set here, relative to the list
    // window, before the window is hidden.
    t.push_back({"Form_cry_Maske", nullptr, [](QObject* o) {
                     const QRect g = Rechteck("FGrd");
                     lage(o, g.x() + 330, g.y() + 30);
                     verbergen(o);
                 }});
    // Puts the window 50 short of the right screen edge if it is as wide as Arbeitsblatt: with a
    // screen of 1920 and a width of 800, the left edge is 1920 - 800 - 50 = 1070. The width is the
    // one Arbeitsblatt has at this step; its own step, which fixes 800, follows further down.
    t.push_back({"Form_Arbbla", nullptr,
                 [](QObject* o) { lage(o, Bildschirm().width() - Rechteck("Arbeitsblatt").width() - 50, 70); }});
    // Empties the three fields each time the table is run, whatever they contain.
    for (const char* feld : Arbbla_Felder)
        t.push_back({"Form_Arbbla", feld, leeren});
    t.push_back({"Form_Arbbla", nullptr, [](QObject* o) {
                     verbergen(o);
                     // The limits come before the size, and 744 x 780 lies inside them, so it is
                     // taken over unchanged.
                     grenzen(o, 510, 500, 1500, 1030);
                     groesse(o, 744, 780);
                 }});
    t.push_back({"Form_Arbbla", "Ed_Arbla_Titel", [](QObject* o) { lage(o, 65, 8); }});
    t.push_back({"Form_Arbbla", "Mm_Arbla_Text", [](QObject* o) { lage(o, 5, 70); }});
    t.push_back({"Form_Arbbla", "Mm_Arbbla_Hinweise", [](QObject* o) {
                     // Left edge and height are set, while top and width stay as they are.
                     // Arbbla_Felder_Groesse comes last because the title and text fields must
                     // already be in place.
                     links_setzen(o, 5);
                     if (QWidget* w = W(o))
                         groesse(w, w->width(), 90);
                     Form_Arbbla->Arbbla_Felder_Groesse();
                 }});
    // Centres the window on the primary screen: 1920 x 1080 gives (1920 - 800) / 2 = 560 and (1080
    // - 742) / 2 = 169. The same 800 and 742 are used in fest below, so change them together.
    t.push_back({"Arbeitsblatt", nullptr, [](QObject* o) {
                     const QSize s = Bildschirm();
                     lage(o, (s.width() - 800) / 2, (s.height() - 742) / 2);
                     fest(o, 800, 742);
                 }});
    // This panel leaves a margin of 10 on each side of the 800 x 742 window, hence 780 x 722; the
    // next one leaves 20, hence 760 x 702. A new window size needs new numbers in both.
    t.push_back({"Arbeitsblatt", "Pn_ErsterStart_Leerfeld", [](QObject* o) {
                     if (QWidget* w = W(o))
                         w->setGeometry(10, 10, 780, 722);
                 }});
    t.push_back({"Arbeitsblatt", "Pn_ErsterStart_Zustimmung", [](QObject* o) {
                     if (QWidget* w = W(o))
                         w->setGeometry(20, 20, 760, 702);
                 }});
    // An x of 4322 is far beyond the window's fixed width of 800, which keeps the panel out of
    // view without hiding it.
    t.push_back({"Arbeitsblatt", "Pn_Windows10", [](QObject* o) { links_setzen(o, 4322); }});
    t.push_back({"Form_Shortcut_Beispiel", nullptr, [](QObject* o) { fest(o, 657, 508); }});
    for (const char* blatt : Blaetter)
        t.push_back({"Form_Haeufige_Suchworte", blatt, [](QObject* o) { lage(o, 5, 5); }});
    // Brings the first tab to the front. Setting it by property name needs no cast to the tab
    // control's class.
    t.push_back({"Form_Haeufige_Suchworte", "PageControl1", [](QObject* o) { o->setProperty("currentIndex", 0); }});
    t.push_back({"Form_Wort_austauschen", nullptr, [](QObject* o) {
                     const QRect g = Rechteck("F_Text");
                     // The left edge lies 500 inside the right edge of the text window. Being 630
                     // wide, the window reaches 130 beyond it.
                     lage(o, g.x() + g.width() - 500, g.y() + 40);
                     fest(o, 630, 418);
                 }});
    t.push_back({"Form_Datensicherung", nullptr, [](QObject* o) {
                     const QRect g = Rechteck("F_Text");
                     lage(o, g.x() + 20, g.y() + 40);
                     fest(o, 763, 640);
                 }});
    // Runs after the window has been fixed at 763 x 640, so the panel gets exactly that size.
    t.push_back({"Form_Datensicherung", "Pn_DaSi", [](QObject* o) {
                     const QRect g = Rechteck("Form_Datensicherung");
                     groesse(o, g.width(), g.height());
                 }});
    t.push_back({"Form_decry", nullptr, [](QObject* o) {
                     const QRect g = Rechteck("F_Text");
                     lage(o, g.x() + 50, g.y() + 50);
                     // Width and height can be changed within these limits, so the contents are
                     // arranged by Decry_Groesse_aendern and not by fixed sizes alone.
                     grenzen(o, TForm_decry::Mindestbreite, 560, 800, 900);
                     groesse(o, 700, 800);
                 }});
    t.push_back({"Form_decry", "Panel_CryMemo", [](QObject* o) { lage(o, 5, 5); }});
    t.push_back({"Form_decry", "Ed_Decry_Titel", [](QObject* o) { lage(o, 8, 2); }});
    t.push_back({"Form_decry", "Pn_decry_Einleitungstext", [](QObject* o) { oben_setzen(o, 40); }});
    t.push_back({"Form_decry", "Mm_decry2", [](QObject* o) {
                     // The memo starts 8 below the introduction, whose top the step before has set
                     // to 40: with a height of 60 there, y is 40 + 60 + 8 = 108.
                     const QWidget* p = Komponente<QWidget>(Form_decry, "Pn_decry_Einleitungstext");
                     lage(o, 8, p->y() + p->height() + 8);
                 }});
    for (const char* name : {"Pn_decry_Hinweistext", "Mm_Dec_Hinweis_Text"})
        t.push_back({"Form_decry", name, [](QObject* o) { links_setzen(o, 8); }});
    for (const char* name : {"Pn_cry_decry_Modi", "Pn_Buttons_decry"})
        t.push_back({"Form_decry", name, [](QObject* o) { links_setzen(o, 5); }});
    t.push_back({"Form_decry", "Bt_cry_sichern_neu_verschluesseln_und_verlassen", [](QObject* o) { lage(o, 8, 8); }});
    t.push_back({"Form_decry", "Bt_cry_entschluesseln_verlassen1", [](QObject* o) { lage(o, 8, 40); }});
    t.push_back({"FGrd", "Pn_Warnung", [](QObject* o) { lage(o, 50, 100); }});
    // Stays last so that the window's size and the places of its controls are final when its
    // contents are arranged. The target is looked up but not used.
    t.push_back({"Form_decry", nullptr, [](QObject*) { Form_decry->Decry_Groesse_aendern(); }});
    return t;
}

} // namespace

const std::vector<Fenster_Schritt>& Fenstergrenzen_Tabelle()
{
    // Built at the first call and then kept, so references to the table stay valid until the
    // program ends.
    static const std::vector<Fenster_Schritt> t = Tabelle_bauen();
    return t;
}

void Fenstergrenzen_anwenden()
{
    // Each target is looked up just before its action. Running the table again moves windows back,
    // hides some of them and empties the fields of Form_Arbbla, so it must not run while the user
    // has input there.
    for (const Fenster_Schritt& s : Fenstergrenzen_Tabelle())
        s.aktion(Ziel(s.fenster, s.komponente));
}

// Each rule holds a window, the unit (true for pixels, false for points), an offset to the base
// size and the controls it applies to. Controls that need a slightly larger or smaller font than
// the rest get a rule of their own with another offset.
const std::vector<Groessen_Regel>& Textgroessen_Tabelle()
{
    static const std::vector<Groessen_Regel> t = {
        {"F_Text",
         true,
         0,
         {"BtKlein3", "Bt_Normgr3", "Bt_Recall", "Bt_Text_mark", "Bt_PinMe", "Bt_Un_PinMe", "BtNeuerTextA1",
          "BtText_loeschen1"}},
        {"F_Text", true, -1, {"BtAndereRubrik", "Bt__ursprung_Undo", "Sich__Kopie"}},
        {"F_Text", true, 2, {"Bt_Liste_vorher", "Bt_Liste_hinterher"}},
        {"F_Text", true, 1, {"BTEnde", "BT__HIlfe"}},
        {"F_Text",
         false,
         0,
         {"Ed_Rubrik", "Hinweise1", "LbAktZeit", "Ed_Wort_suchen", "Ed_PinMe", "Label32", "Label27", "Label33",
          "LB_X2_Haeufigkeit", "Lb_akt_Aufrufe", "Lb_Font_Anzeige", "PnTooltipsanzeige"}},
        {"F_Text", false, -1, {"Pn__Historie", "Lb_Shaped", "Ed_Maus_Hinweis", "Pn_Dat_erstellt", "Pn_Dat_geaendert"}},
        {"FGrd", true, 0, {"Bt_Neue_Groessen_uebernehmen", "Bt_Textgroesse_Ende", "Bt_Default_uebernehmen"}},
        {"FGrd", false, 0, {"Memo1", "Lb_Bedien6", "Lb_Bedien7", "Lb_Bedien8", "Lb_Bedien9"}},
        {"Form_Start_Deckblatt", true, 0, {"Bt_ganz_neue_DB", "Bt_DB_neu_Abbruch"}},
        {"Form_Start_Deckblatt", false, 0, {"Edit_neueDB", "Memo1"}},
        {"Arbeitsblatt",
         true,
         0,
         {"Bt____ja_einverstanden", "Bt____nein", "Bt_aufgehts", "Bt_Web_SQLite", "Bt_Web_SQLite_Doku", "Bt_Web_GnuPG",
          "Bt_Web_GnuPG_Handbuch"}},
        {"Arbeitsblatt", false, 0, {"Mm_Zustimmung_Begruessung", "Mm_Zustimmung_Info", "Mm_aufgehts", "Mm_Windows10"}},
        {"Form_Arbbla",
         true,
         0,
         {"Bt_ArbBla_speichern_beenden", "Bt_ArbBla_abbrechen", "Bt_Arbbla_Schrift_groesser",
          "Bt_Arbbla_Schrift_kleiner", "Bt_Hilfe_Arbeitsblatt"}},
        {"Form_Assoz",
         true,
         0,
         {"Bt_Assoz_sortieren_leere_loeschen", "Bt_Assoz_Tooltips", "Bt_Assoz__Hilfe", "Bt_assoz_ODER", "Bt_assoz_UND",
          "Bt_assoz_NICHT", "Bt_Liste_alle_oder", "Bt_Liste_alle_und", "Bt_Liste_einzeln_suchen", "Bt_Liste_leeren",
          "Bt_Assoz_Ende"}},
        {"Form_Assoz",
         false,
         0,
         {"Memo_Assoz_Worteingabe", "Assoz_Liste_li", "Assoz_Liste_re", "Mm_Assoz_Hilfe_Text", "Label4",
          "Lb_DS_assoz_gesamt", "Label6", "Lb_durchs_Textfelder", "Label5", "Lb_Assoz_Textfelder", "Label2",
          "Lb_Suchstrings", "Label1", "Lb_Assoz_gefunden", "Label3", "Lb_Suchzeit"}},
        {"Form_cry_Maske",
         true,
         0,
         {"Bt_Text_ver_ent_schluesseln", "Bt_Datei_verschluesseln_Ascii", "Bt_Datei_entschluesseln",
          "Bt_Datei_verschluesseln_binaer", "Bt_Session_PW_merken", "Bt_Session_PW_loeschen", "Bt_Krypto_Ende",
          "Bt_Krypto_Hilfe"}},
        {"Form_cry_Maske", true, -1, {"Bt_Text_Schluesseldatei"}},
        {"Form_cry_Maske",
         false,
         1,
         {"Label1", "Label2", "RB_Cry_classic", "RB_Cry_paranoid", "CB_Pin_zusaetzlich", "CB_schluesseldatei"}},
        {"Form_cry_Maske", false, 0, {"Lb_Cry_Modus_ZCode", "Pn_PW_ist_gemerkt", "Label4", "Memo1"}},
        {"Form_cry_Maske", false, -1, {"Label38"}},
        {"Form_Haeufige_Suchworte",
         true,
         0,
         {"BtNeusKeyword", "BtKeyword_loeschen", "Bt_KeyForm_inDBsichern", "Bt_Key_schliessen",
          "Bt_Wort_in_Liste_einfuegen", "Bt_Wort_in_Blatt_einfuegen", "Label8", "Label13", "Label15", "Label16",
          "Label18"}},
        {"F_Autokeys",
         true,
         0,
         {"Bt_Wort_zufuegen", "Bt_Haeufige_Suchw_oeffnen", "Bt_Wort_loeschen", "Bt_Worte_auflisten", "BT__Hilfe",
          "Bt_Key_Fenster_schliessen"}},
        {"Form_Wort_austauschen",
         true,
         0,
         {"Bt_Wort_tauschen_Titelfeld", "Bt_Wort_tauschen_Haupttextfeld", "Bt_Wort_tauschen_Hinweisfeld",
          "Bt_Dasi_zeit", "Bt_Ende"}},
        {"Form_Import",
         true,
         0,
         {"Bt_Importverzeichnis_waehlen", "BT_Datei_Liste_leeren", "Bt_Nur_ein_File_in_DB_einlesen",
          "Bt_Alle_Files_in_DB_einlesen", "Bt_sel_Import", "Bt_sel_loeschen", "Bt_ImpExp_Hilfe", "Bt_impexp"}},
        {"Form_Datensicherung",
         true,
         0,
         {"BTSicherungDB3", "Bt_Sich_3", "Bt_DB_Ordner", "Bt_DaSi_Ordner", "Bt_Dasi_Ende"}},
        {"Form_Datensicherung", false, 0, {"Memo4", "Memo6", "Memo7", "Memo9", "Memo20"}},
        {"Form_DB_wechseln", true, 0, {"Bt_Open_DB", "Bt_Open_PersDB", "Bt_DBUrsprung", "Bt_Ende_DB_Wechsel"}},
        {"Form_DB_wechseln", false, 0, {"Mm_DB1", "Label16", "Label23", "Label17"}},
        {"FGrd",
         true,
         0,
         {"Bt_alle_Texte_wieder_anzeigen", "BtUndverkn", "BtODERVerkn", "Bt_Diff_Wortsuche_Menue", "BtNeuSchlagw",
          "BtSchlagwverknuepfen1", "BtNeuRubrik", "Bt_Rubrik_verknuepfen", "BtSchlagwortVerknuepfungLoeschen"}},
        {"FGrd", false, 3, {"Label2", "Lb_Schlagw", "LbRubriktop"}},
        {"FGrd",
         false,
         0,
         {"Memo8", "Label4", "EditSuchTitel", "Ed_SuchSchlagw", "Ed_SuchRubrik", "EdSuch1_n", "EdSuch2_n",
          "Lb_SW_Zuordnung", "Label32", "Lb_SW_weitere_Titel"}},
    };
    return t;
}

void Textgroessen_anwenden(int buttontexte, int texte)
{
    for (const Groessen_Regel& r : Textgroessen_Tabelle()) {
        QWidget* fenster = Fenster_nach_Name(QString::fromLatin1(r.fenster));
        for (const char* name : r.namen) {
            QWidget* w = Komponente<QWidget>(fenster, QString::fromLatin1(name));
            // The font is copied and only its size replaced, so family, weight and style stay as
            // they were.
            QFont f = w->font();
            // Pixel rules start from the button size and point rules from the text size. With 12
            // and 10, an offset of 2 in a pixel rule gives 12 + 2 = 14 pixels, and 3 in a point
            // rule gives 13 points. Qt rejects sizes of zero or less, so with the offset -1 the
            // base must be at least 2.
            if (r.pixel)
                f.setPixelSize(buttontexte + r.plus);
            else
                f.setPointSize(texte + r.plus);
            w->setFont(f);
        }
    }
}

QStringList Erwartete_Komponenten(const QString& fenster)
{
    // The names are gathered from the same tables that are applied to the windows, so a control
    // added to a table is expected here without further work.
    QStringList namen;
    auto dazu = [&](const char* f, const char* k) {
        // Skips steps that act on the window itself, names from other windows and names already
        // found. The list thus has no duplicates and keeps the order of first appearance.
        if (k && fenster == QLatin1String(f) && !namen.contains(QLatin1String(k)))
            namen << QString::fromLatin1(k);
    };
    for (const Groessen_Regel& r : Textgroessen_Tabelle())
        for (const char* n : r.namen)
            dazu(r.fenster, n);
    for (const Fenster_Schritt& s : Fenstergrenzen_Tabelle())
        dazu(s.fenster, s.komponente);
    for (const Schrift_Ziel& z : Schrift_Ziele())
        dazu(z.fenster, z.name);
    // The layout names, the two menu entries and the sort markers carry no window name in their
    // own lists; they all belong to FGrd. For another window these three loops add nothing.
    for (int i = 0; i < FGrd_Layout_Anzahl; ++i)
        dazu("FGrd", FGrd_Layout_Namen[i]);
    for (const char* k : {"Mn_Spaltenbreite", "MN__Rubrik_ein_aus"})
        dazu("FGrd", k);
    // Each sort marker brings two controls, its panel and its button.
    for (const Sortmarker& s : Sortmarker_Liste()) {
        dazu("FGrd", s.panel);
        dazu("FGrd", s.knopf);
    }
    return namen;
}

QStringList Fenster_der_Tabellen()
{
    QStringList namen;
    auto dazu = [&](const char* f) {
        // A window has many steps and rules, but its name goes into the list only once.
        if (!namen.contains(QLatin1String(f)))
            namen << QString::fromLatin1(f);
    };
    for (const Groessen_Regel& r : Textgroessen_Tabelle())
        dazu(r.fenster);
    for (const Fenster_Schritt& s : Fenstergrenzen_Tabelle())
        dazu(s.fenster);
    for (const Schrift_Ziel& z : Schrift_Ziele())
        dazu(z.fenster);
    // FGrd is added by hand because Erwartete_Komponenten ties names to it that come from outside
    // the three tables above. It stays in the result even if those tables stop naming it, and the
    // duplicate check makes the call harmless while they do.
    dazu("FGrd");
    return namen;
}
