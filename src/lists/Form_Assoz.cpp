/*
 * Creates the widgets of the associative search window at fixed pixel positions and holds its help
 * text. The constructor first builds everything and then wires it, and the building ends by making
 * the left list active, which also fills in the captions left empty until then. The statistics
 * rows come from a small table that stores each new label in its member. Searching and input
 * handling use these members without null checks, so each one must be set before the constructor
 * returns.
 */
#include "lists/Form_Assoz.h"

#include "platform/Bausteine.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

// Null at the start, and the constructor does not set it: whoever creates the window has to assign
// it.
TForm_Assoz* Form_Assoz = nullptr;

namespace {

// Contains umlauts as UTF-8 and is therefore converted with fromUtf8 where it is shown. The keys
// named here are handled in Fenstertaste, Listentaste and Eingabe; a change there has to be
// repeated in this text.
const char* const Hilfetext =
    "Assoziative Suche\n\n"
    "Im oberen Textfeld stehen Ihre Wortgruppen: eine Gruppe je Zeile, die Worte durch Kommas getrennt "
    "(z.B. \"Reise,Fahrt,Ausflug,\"). Leerzeichen gehören zum Wort: \"Reise \" findet \"Reise\" nur, "
    "wenn ein Leerzeichen folgt.\n\n"
    "Ein Klick auf eine Zeile (oder [Alt+Leertaste]) überträgt ihre Worte in die aktive Auswahlliste. "
    "Mit den Pfeiltasten [<-] und [->] oder mit der Maus wählen Sie die linke oder die rechte Liste.\n\n"
    "In der aktiven Liste:\n"
    "  [Return] / linke Maus: das hervorgehobene Wort suchen\n"
    "  [Leertaste] / rechte Maus: alle Worte der Liste \"ODER-verknüpft\" suchen\n"
    "  [\"+\"] / mittlere Maus: nur Texte, die alle Worte der Liste enthalten (\"UND\")\n"
    "  [Entf]: die Liste leeren\n\n"
    "Beide Listen verknüpfen:\n"
    "  [Strg-O] ODER: Texte mit einem Wort der linken oder der rechten Liste\n"
    "  [Strg-U] UND: Texte mit einem Wort der linken und einem der rechten Liste\n"
    "  [Strg-N] NICHT: Texte mit einem Wort der linken, aber keinem der rechten Liste\n\n"
    "Gesucht wird in Titel, Text und Hinweis, ohne Unterschied von Groß- und Kleinschreibung. "
    "Die Wortgruppen werden bei jeder Suche und beim Schließen [Esc] in der Datei \"Assoz.txt\" gespeichert.\n\n"
    "Mehr dazu im Handbuch [F1 im Textfenster].";

} // namespace

TForm_Assoz::TForm_Assoz(QWidget* parent) : QWidget(parent)
{
    // The order is fixed: Verbinden reads the button pointers and installs the event filter on the
    // children that exist at that moment. A widget added after it would get no filter.
    Aufbauen();
    Verbinden();
}

void TForm_Assoz::Aufbauen()
{
    setObjectName("Form_Assoz");
    setWindowTitle(QStringLiteral("Eingabemaske \"assoziatives Suchen\""));
    resize(Breite, 560);

    Memo_Assoz_Worteingabe = Baustein<QPlainTextEdit>(this, "Memo_Assoz_Worteingabe", QRect(5, 5, 490, 150));
    // Without wrapping, one word group is one visible line, so the arrow keys and clicks step from
    // group to group.
    Memo_Assoz_Worteingabe->setLineWrapMode(QPlainTextEdit::NoWrap);
    Label7 = Baustein<QLabel>(this, "Label7", QRect(5, 160, 490, 18), "[<-]    Wahl der Auswahlliste    [->]");
    // Two lists of 240 with a gap of 10 fill the same span as the memo: 5 to 245 and 255 to 495,
    // leaving 5 at the right edge of the 500 wide window.
    Assoz_Liste_li = Baustein<QListWidget>(this, "Assoz_Liste_li", QRect(5, 180, 240, 124));
    Assoz_Liste_re = Baustein<QListWidget>(this, "Assoz_Liste_re", QRect(255, 180, 240, 124));
    // Strips 5 pixels high, just below the lists, which end at 180 + 124 = 304. Anzeiger colours
    // them during a search.
    Pn_li = Panel_neu(this, "Pn_li", QRect(5, 306, 240, 5), Farbe_Assoz_Ruhe);
    Pn_re = Panel_neu(this, "Pn_re", QRect(255, 306, 240, 5), Farbe_Assoz_Ruhe);

    auto knopf = [this](const char* name, const QString& text, int oben) {
        return Baustein<QPushButton>(this, name, QRect(5, oben, 490, 22), text);
    };
    // These four get no caption here because it depends on the active list; Liste_Focus writes it
    // on each change of side.
    Bt_Liste_alle_oder = knopf("Bt_Liste_alle_oder", QString(), 315);
    Bt_Liste_alle_und = knopf("Bt_Liste_alle_und", QString(), 339);
    Bt_Liste_einzeln_suchen = knopf("Bt_Liste_einzeln_suchen", QString(), 363);
    Bt_Liste_leeren = knopf("Bt_Liste_leeren", QString(), 387);
    Bt_assoz_ODER = knopf("Bt_assoz_ODER", QStringLiteral("<-  ODER - Verknüpfung [Strg-O]  ->"), 415);
    Bt_assoz_UND = knopf("Bt_assoz_UND", QStringLiteral("<-  UND - Verknüpfung    [Strg-U]  ->"), 439);
    Bt_assoz_NICHT = knopf("Bt_assoz_NICHT", QStringLiteral("<-  NICHT - Verknüpfung  [Strg-N]  ->"), 463);
    Bt_Assoz_sortieren_leere_loeschen =
        Baustein<QPushButton>(this, "Bt_Assoz_sortieren_leere_loeschen", QRect(5, 491, 160, 24), "Texte sortieren");
    Bt_Assoz_Tooltips = Baustein<QPushButton>(this, "Bt_Assoz_Tooltips", QRect(170, 491, 160, 24), "Tooltips ein/aus");
    Bt_Assoz__Hilfe = Baustein<QPushButton>(this, "Bt_Assoz__Hilfe", QRect(335, 491, 160, 24), "Hilfe");
    Bt_Assoz_Ende = Baustein<QPushButton>(this, "Bt_Assoz_Ende", QRect(5, 525, 490, 28),
                                          QStringLiteral("Fenster schließen   [Esc]"));
    // Outside the visible area.
    Bt_Laden = Baustein<QPushButton>(this, "Bt_Laden", QRect(5, 2700, 150, 24), "Datei laden");
    // Like its neighbour it lies at y 2700 in a window 560 high, yet it is wired like the visible
    // buttons.
    Bt_Speichern = Baustein<QPushButton>(this, "Bt_Speichern", QRect(160, 2700, 150, 24), "Datei_Speichern");

    Pn_Assoz_Meldung = Baustein<QFrame>(this, "Pn_Assoz_Meldung", QRect(55, 180, 390, 160));
    // The panel lies over the lists and buttons; without a filled background they would show
    // through.
    Pn_Assoz_Meldung->setAutoFillBackground(true);
    // titel and wert hold the addresses of the pointer members, so the loop can store each new
    // label in its member. A further row needs only a line here and the two members.
    const struct {
        QLabel** titel;
        const char* titel_name;
        const char* text;
        QLabel** wert;
        const char* wert_name;
    } zeilen[] = {
        {&Label4, "Label4", "durchsuchte Datensätze: ", &Lb_DS_assoz_gesamt, "Lb_DS_assoz_gesamt"},
        {&Label6, "Label6", "durchsuchte Textfelder:", &Lb_durchs_Textfelder, "Lb_durchs_Textfelder"},
        {&Label5, "Label5", "Suchvorgänge :", &Lb_Assoz_Textfelder, "Lb_Assoz_Textfelder"},
        {&Label2, "Label2", "Suchworte:", &Lb_Suchstrings, "Lb_Suchstrings"},
        {&Label1, "Label1", "Gefunden: ", &Lb_Assoz_gefunden, "Lb_Assoz_gefunden"},
        {&Label3, "Label3", "Zeit:", &Lb_Suchzeit, "Lb_Suchzeit"},
    };
    int oben = 8;
    for (const auto& z : zeilen) {
        *z.titel =
            Baustein<QLabel>(Pn_Assoz_Meldung, z.titel_name, QRect(10, oben, 200, 20), QString::fromUtf8(z.text));
        *z.wert = Baustein<QLabel>(Pn_Assoz_Meldung, z.wert_name, QRect(220, oben, 160, 20), QString());
        // The rows start at y 8, 32, 56 and so on up to 128; the last ends at 148, inside the
        // panel height of 160. A seventh would start at 152 and be cut off.
        oben += 24;
    }

    Pn_Assoz_Hilfe = Baustein<QFrame>(this, "Pn_Assoz_Hilfe", QRect(35, 20, 430, 400));
    Pn_Assoz_Hilfe->setAutoFillBackground(true);
    Mm_Assoz_Hilfe_Text = Baustein<QPlainTextEdit>(Pn_Assoz_Hilfe, "Mm_Assoz_Hilfe_Text", QRect(5, 5, 420, 355));
    Mm_Assoz_Hilfe_Text->setReadOnly(true);
    Mm_Assoz_Hilfe_Text->setPlainText(QString::fromUtf8(Hilfetext));
    Bt_Assoz_Hilfe_Ende = Baustein<QPushButton>(Pn_Assoz_Hilfe, "Bt_Assoz_Hilfe_Ende", QRect(5, 367, 420, 26), "Ok");
    Pn_Assoz_Hilfe->hide();
    // Has to come last: it colours the memo and both lists and writes to four buttons, all of
    // which must exist by now.
    Liste_li_Focus();
}
