// The text window's buttons, list shortcuts, keys, focus moves, clicks and
// hover texts.
#include "datastore/Angezeigter_Text.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Kleine_Routinen.h"
#include "lists/FGrd.h"
#include "lists/Form_Haeufige_Suchworte.h"
#include "lists/Texte_neu_abfragen.h"
#include "platform/DatenGrid.h"
#include "platform/Desktop.h"
#include "platform/Fehlergrenze.h"
#include "platform/Komponente.h"
#include "platform/Tastenvorschau.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/F_Text.h"
#include "texts/Form_Arbbla.h"
#include "texts/Programm_Aufrufe.h"
#include "texts/Rubriken.h"
#include "texts/Text_loeschen.h"
#include "texts/Textexport_Operationen.h"
#include "texts/Textfenster_Nachbarn.h"
#include "texts/ZttUnitdb4a.h"
#include "texts/logik/Textfenster_Texte.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>

// Connects what aufbauen and Menues_aufbauen have created, so both must have run. It belongs to
// the one-time setup: a second call would create a second Tastenvorschau and thus a second key
// preview.
void TF_Text::Bedienung_verbinden()
{
    // The mode is captured by value, because the inner lambda runs long after this method and its
    // parameters are gone.
    auto liste = [this](QAction* a, Listenmodus modus) {
        ::verbinden(a, &QAction::triggered, this, "Liste zeigen", [modus] { Texte_neu_abfragen(modus, 0, "0"); });
    };
    liste(MN__Text_chronologisch, Sort_Historie);
    liste(MN__wichtige_Texte, Sort_Wichtig);
    liste(MN_Termine_Recalls, Sort_Recall);
    // Opens the same list as MN__Text_chronologisch above; both entries use Sort_Historie.
    liste(MN__Historie, Sort_Historie);
    liste(MN__Textaenderung_chronologisch, Sort_Aenderung);
    liste(MN__Alle_Texte_zeigen, Sort_Alphabet);
    ::verbinden(MN_Wortfragment_Suche, &QAction::triggered, this, "Wortfragment-Suche",
                [this] { Wortfragmentsuche(Wort_extrahieren(NMemoText, NMemoText->textCursor().position())); });
    ::verbinden(MN_Arbeitsblatt, &QAction::triggered, this, "Arbeitsblatt",
                [this] { Form_Arbbla->Arbeitsblatt_oeffnen_nn(Eingabe(), Aktuelle_Text_ID); });
    ::verbinden(MN_Crypto, &QAction::triggered, this, "VER/ENTschlüsseln",
                [] { programm_aufrufe().Verschluesselung_zeigen(); });
    ::verbinden(MN_Keywords_Suchworte, &QAction::triggered, this, "Suchworte/Keywords",
                [] { Form_Haeufige_Suchworte->Wort_ins_Keywort_Textfeld_eintragen(QString()); });

    ::verbinden(BtNeuerTextA1, &QPushButton::clicked, this, "Neuer Text", [] { Neueingabe_Maske_zeigen(); });
    ::verbinden(BtText_loeschen1, &QPushButton::clicked, this, "Text löschen", [] { Text_loeschen(Aktuelle_Text_ID); });
    ::verbinden(BtAndereRubrik, &QPushButton::clicked, this, "Rubrik zuordnen", [] {
        // The rubric is read at the moment of the click, so the row on which QRubrik stands then
        // is the one assigned.
        Abfrage* rubrik = Form_DB_Init->QRubrik;
        Rubrik_zuordnen(rubrik->AsString("rId"), rubrik->AsString("rRubrik"));
    });
    ::verbinden(BT__HIlfe, &QPushButton::clicked, this, "Hilfe", &TF_Text::BT__HIlfeClick);
    ::verbinden(Bt_Normgr3, &QPushButton::clicked, this, "Fenster in Ausgangsposition",
                [] { programm_aufrufe().Fensterpositionen_initialisieren(); });
    ::verbinden(PnTooltipsanzeige, &Tafel::geklickt, this, "Tooltips umschalten",
                [] { programm_aufrufe().Tooltips_umschalten(); });
    ::verbinden(Sich__Kopie, &QPushButton::clicked, this, "Sicherungskopie", [] { Text_duplizieren(); });

    // Widgets are found by object name, so renaming one in aufbauen means changing its entry in
    // Schwebetexte too. Maus_im_Fenster compares the same names.
    for (const Schwebetext& s : Schwebetexte())
        Komponente<QWidget>(this, QString::fromLatin1(s.name))->installEventFilter(this);
    // Qt delivers the mouse events of a QPlainTextEdit to its viewport and not to the edit itself,
    // so clicks into the two text fields are seen only with a filter there. The casts give the
    // list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(NMemoText->viewport()), static_cast<QWidget*>(NMemoHinweis->viewport()),
                       static_cast<QWidget*>(Pn_Schlagwort_Anwahl_MOuse_control)})
        w->installEventFilter(this);
    // Key preview: every key of the window reaches the hot-key dispatcher first.
    new Tastenvorschau(this, "Tastenbefehl", [](QKeyEvent* k) { return programm_aufrufe().FormKeyDown(k); });
}

void TF_Text::BT__HIlfeClick() { FGrd->Handbuch_oeffnen(); }

// Takes the fonts as they are at the time of the call, so it has to be called again after either
// font changes.
void TF_Text::Font_Anzeige()
{
    const QFont text = NMemoText->font();
    const QFont liste = FGrd->Listenschrift();
    Lb_Font_Anzeige->setText(Font_Zeile(text.family(), text.pointSize(), liste.family(), liste.pointSize()));
}

// Brings the window to the front and activates it before setting the focus, since a widget gets
// keyboard input only in the active window. The record is displayed in full as the last step.
void TF_Text::Haupttext_Focus_geben()
{
    raise();
    activateWindow();
    Top_Info(Titelart::Textfeld);
    NMemoText->setFocus();
    // Lets pending events run before the colours and the display are renewed. Other handlers may
    // run here, so values read before this line may be out of date after it.
    QApplication::processEvents();
    Listenfarben_zuruecksetzen();
    Datensatz_anzeigen(Anzeige::Voll);
}

// Runs after a left click into the main text. The order matters for the windows: the own raise()
// comes after Listenfenster_heben, so that the text window ends up in front.
void TF_Text::Zum_Text_zurueckkehren()
{
    Listenfilter_pruefen();
    Pn_Bild_Link->hide();
    Demo_Hinweis_ausblenden();
    FGrd->SortMarker_verlassen();
    Listenfenster_heben();
    Listenfarben_zuruecksetzen();
    raise();
    Textbuttons_aus();
    FGrd->Bedienelemente_Hinweis_ausblenden();
    // The caller's side of the call statistics: counted at once, timer off.
    FGrd->Historie_aktualisieren();
}

namespace {

// There is no value for left, so Alt+Left yields keine and stays with the field.
enum class Richtung { keine, rechts, runter, hoch };

// Alt with or without other modifiers, or Ctrl alone.
Richtung Fokusrichtung(const QKeyEvent* e)
{
    // Qt can flag arrow keys as keypad keys. Without masking that flag, Ctrl+Down from the keypad
    // would fail the exact comparison with Ctrl below.
    const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
    // Ctrl+Shift+Down yields keine, so the field can still use it for selecting; Alt+Shift+Down
    // passes and yields runter.
    if (!(m & Qt::AltModifier) && m != Qt::ControlModifier)
        return Richtung::keine;
    switch (e->key()) {
    case Qt::Key_Right:
        return Richtung::rechts;
    case Qt::Key_Down:
        return Richtung::runter;
    case Qt::Key_Up:
        return Richtung::hoch;
    default:
        return Richtung::keine;
    }
}

} // namespace

// Moves the focus along title, main text and hint, or right to the list. True means the key is
// used up; false leaves it to the field.
bool TF_Text::Taste_im_Feld(QObject* o, QKeyEvent* e)
{
    if (o != NMemoText && o != NEditTitel && o != NMemoHinweis)
        return false;
    const Richtung r = Fokusrichtung(e);
    // Applies to each key in the main text, including those that end in false below.
    if (o == NMemoText)
        Textbuttons_aus();
    // In the title Tab keeps its usual meaning. Shift+Tab is not caught, because Qt reports it as
    // Key_Backtab. The number selects the field: 1 for the main text, 2 for the hint.
    if (e->key() == Qt::Key_Tab && o != NEditTitel) {
        Wort_selektieren_in_Memo(o == NMemoText ? 1 : 2);
        return true;
    }
    if (r == Richtung::rechts) {
        FGrd->GridTitel_Focus_geben();
        return true;
    }
    if (o == NMemoText && r == Richtung::runter) {
        NMemoHinweis->setFocus();
        Listenfarben_zuruecksetzen();
        return true;
    }
    if (o == NMemoText && r == Richtung::hoch) {
        NEditTitel->setFocus();
        Listenfarben_zuruecksetzen();
        // Puts the cursor behind the last character without selecting anything.
        NEditTitel->end(false);
        return true;
    }
    // The way back into the main text uses Haupttext_Focus_geben, which also displays the record
    // again; the two moves above merely set the focus.
    if ((o == NEditTitel && r == Richtung::runter) || (o == NMemoHinweis && r == Richtung::hoch)) {
        Haupttext_Focus_geben();
        return true;
    }
    return false;
}

// Each path returns false, so the widget still handles the event itself and the reactions here
// come on top.
bool TF_Text::Maus_im_Fenster(QObject* o, QEvent* e)
{
    // The type is tested first, because the cast is valid only for mouse events.
    const bool links_los =
        e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
    switch (e->type()) {
    case QEvent::Enter:
        // The menu opens on mere entry of the mouse, without a click.
        if (o == Pn_Schlagwort_Anwahl_MOuse_control) {
            Pop_Textfeld->popup(QCursor::pos());
            return false;
        }
        if (o == Pn__Bild_Link_oeffnen)
            Link_Hinweis_zeigen();
        for (const Schwebetext& s : Schwebetexte())
            if (o->objectName() == QLatin1String(s.name))
                Zeige_Pfad(QString(), QString::fromUtf8(s.text));
        if (o == NMemoText || o == NMemoHinweis || o == NEditTitel)
            Top_Info(Titelart::Textfeld);
        if (o == NMemoHinweis || o == NEditTitel)
            Textbuttons_ein();
        return false;
    case QEvent::Leave:
        // Clears the line only for widgets that have a hover text, so leaving another one does not
        // wipe a text on show.
        for (const Schwebetext& s : Schwebetexte())
            if (o->objectName() == QLatin1String(s.name))
                Zeige_Pfad(QString(), QString());
        return false;
    case QEvent::MouseButtonDblClick:
        // Qt sends press, release, double click, release, so the release branch below has already
        // run once by now.
        if (o == NMemoText->viewport())
            NMemoTextDblClick();
        return false;
    default:
        break;
    }
    if (!links_los)
        return false;
    if (o == NMemoText->viewport()) {
        Zum_Text_zurueckkehren();
    } else if (o == NEditTitel) {
        Listenfilter_pruefen();
        Listenfarben_zuruecksetzen();
    } else if (o == NMemoHinweis->viewport()) {
        Listenfilter_pruefen();
        Listenfenster_heben();
        raise();
        Listenfarben_zuruecksetzen();
    } else if (o == Ed_Marker) {
        Texte_neu_abfragen(Sort_Wichtig, 0, "0");
    } else if (o == Ed_Recall) {
        Texte_neu_abfragen(Sort_Recall, 0, "0");
    }
    return false;
}
