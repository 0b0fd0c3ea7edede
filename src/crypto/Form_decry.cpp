// Composition, layout and input of the decrypted-text window.
#include "crypto/Form_decry.h"

#include "platform/Bausteine.h"
#include "platform/Farben.h"
#include "platform/Fehlergrenze.h"
#include "platform/Komponente.h"
#include "texts/F_Text.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// Builds the decrypted-text window, lays it out by hand for its size and routes its keys. Buttons
// and keys lead to the same methods: a key pressed in a child passes eventFilter first, one
// reaching the window itself passes keyPressEvent, and both end in Taste. The mode line shows
// values from zustand, the state the text was decrypted with. Closing by the window frame is
// refused, so the text is left through the buttons or keys.
TForm_decry* Form_decry = nullptr;

namespace {

// Left edges of the help panel. It is moved and not hidden, and 4048 lies far to the right of the
// window's start width of 657.
constexpr int Hilfe_versteckt = 4048;
constexpr int Hilfe_sichtbar = 48;

} // namespace

// Creates the controls at start positions, connects the buttons and installs the key filter last,
// when the children exist. Positions inside Panel_CryMemo are relative to that panel, which itself
// starts at 5, 5.
TForm_decry::TForm_decry(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_decry"));
    setWindowTitle(QStringLiteral("Zettora --- entschlüsselter Text"));
    Hintergrund_setzen(this, Farbe_Rot);
    // Qt holds back the resize event of a window not yet visible until it is shown.
    // Decry_Groesse_aendern therefore finds the child pointers set, although they are assigned
    // only below.
    resize(657, 710);

    Panel_CryMemo = Baustein<QFrame>(this, "Panel_CryMemo", QRect(5, 5, 647, 700));
    Hintergrund_setzen(Panel_CryMemo, Farbe_Decry_Memo);
    Ed_Decry_Titel = Baustein<QLineEdit>(Panel_CryMemo, "Ed_Decry_Titel", QRect(8, 2, 630, 26));
    Pn_decry_Einleitungstext = Baustein<QFrame>(Panel_CryMemo, "Pn_decry_Einleitungstext", QRect(8, 40, 630, 40));
    Baustein<QLabel>(Pn_decry_Einleitungstext, "Label1", QRect(2, 2, 626, 18),
                     " Dieser Text liegt nur in verschlüsselter Form in der Datenbank. Ein Zugriff durch Dritte ist "
                     "ohne");
    Baustein<QLabel>(Pn_decry_Einleitungstext, "Label2", QRect(2, 20, 626, 18),
                     " Passwort nicht möglich; auch nicht im Netzwerk und auch nicht mit Datenbank-Editoren.");
    Mm_decry2 = Baustein<QPlainTextEdit>(Panel_CryMemo, "Mm_decry2", QRect(8, 88, 630, 360));
    Hintergrund_setzen(Mm_decry2, Farbe_Weiss);
    Mm_decry2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Mm_decry2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Pn_decry_Hinweistext = Baustein<QFrame>(Panel_CryMemo, "Pn_decry_Hinweistext", QRect(8, 454, 630, 22));
    Baustein<QLabel>(Pn_decry_Hinweistext, "Label3", QRect(2, 2, 626, 18),
                     "Der folgende Hinweis-Text bleibt UNverschlüsselt!!!");
    Mm_Dec_Hinweis_Text = Baustein<QPlainTextEdit>(Panel_CryMemo, "Mm_Dec_Hinweis_Text", QRect(8, 480, 630, 80));
    Pn_Buttons_decry = Baustein<QFrame>(Panel_CryMemo, "Pn_Buttons_decry", QRect(5, 566, 630, 76));
    Bt_cry_sichern_neu_verschluesseln_und_verlassen =
        Baustein<QPushButton>(Pn_Buttons_decry, "Bt_cry_sichern_neu_verschluesseln_und_verlassen", QRect(8, 8, 500, 28),
                              "Verschlüsseln, in der DB speichern und verlassen    [F8] oder [CTRL/Shift]+[F8]");
    Bt_cry_sichern_neu_verschluesseln_und_verlassen->setToolTip(
        "Der Text wird mit demselben Passwort wieder verschlüsselt und nie unverschlüsselt gespeichert.");
    // This button ends at 514 + 140 = 654, so its panel must be at least that wide. The layout
    // makes the panel 26 narrower than the window: Mindestbreite 690 gives 664.
    Bt_Cry_Abbruch = Knopf_neu(Pn_Buttons_decry, "Bt_Cry_Abbruch", "Abbruch [Esc]", QRect(514, 8, 140, 28));
    Bt_cry_entschluesseln_verlassen1 =
        Baustein<QPushButton>(Pn_Buttons_decry, "Bt_cry_entschluesseln_verlassen1", QRect(8, 40, 400, 28),
                              "Diesen Text unverschlüsselt(!!) in der DB speichern [Strg+X]");
    Bt_cry_Hilfe = Knopf_neu(Pn_Buttons_decry, "Bt_cry_Hilfe", "Hilfe [F1]", QRect(414, 40, 100, 28));
    Bt_Cry_Wortsuche = Knopf_neu(Pn_Buttons_decry, "Bt_Cry_Wortsuche", "Wortsuche [Strg+F]", QRect(520, 40, 134, 28));

    // Lies over the top left of the memo, at the same 8, 88, and takes no room in the layout;
    // Wortsuche_zeigen raises it above the text.
    Pn_Wortsuche_cry = Panel_neu(Panel_CryMemo, "Pn_Wortsuche_cry", QRect(8, 88, 380, 34), Farbe_Suchfeld);
    Ed_Wort_suchen_cry = Feld_neu(Pn_Wortsuche_cry, "Ed_Wort_suchen_cry", QRect(4, 4, 200, 26));
    Bt_Wort__suchen = Knopf_neu(Pn_Wortsuche_cry, "Bt_Wort__suchen", "Wort suchen", QRect(210, 4, 100, 26));
    Bt_Wort__suchen_Ende = Knopf_neu(Pn_Wortsuche_cry, "Bt_Wort__suchen_Ende", "Ende", QRect(314, 4, 60, 26));
    Pn_Wortsuche_cry->hide();
    // A strip 6 wide at the left edge, beside the memo that starts at 8. Moving the mouse onto it
    // opens the word search through eventFilter.
    Pn_Wortsuche = Panel_neu(Panel_CryMemo, "Pn_Wortsuche", QRect(0, 88, 6, 360), Farbe_Decry_Memo);

    Pn_cry_decry_Modi = Baustein<QFrame>(Panel_CryMemo, "Pn_cry_decry_Modi", QRect(5, 646, 630, 48));
    Beschriftung_neu(Pn_cry_decry_Modi, "Label4", "PW-Hash:", QRect(4, 4, 70, 18));
    Lb_Cry_PW_Hash = Beschriftung_neu(Pn_cry_decry_Modi, "Lb_Cry_PW_Hash", "*", QRect(78, 4, 70, 18));
    Beschriftung_neu(Pn_cry_decry_Modi, "Label5", "paranoid:", QRect(160, 4, 70, 18));
    Lb_Paranoid_1_oder_0 = Beschriftung_neu(Pn_cry_decry_Modi, "Lb_Paranoid_1_oder_0", "*", QRect(234, 4, 30, 18));
    Beschriftung_neu(Pn_cry_decry_Modi, "Label6", "Cry-Modus:", QRect(4, 24, 70, 18));
    Lb_Cry_Modus = Beschriftung_neu(Pn_cry_decry_Modi, "Lb_Cry_Modus", "*", QRect(78, 24, 70, 18));
    Beschriftung_neu(Pn_cry_decry_Modi, "Label7", "Schlüsseldatei:", QRect(160, 24, 100, 18));
    Lb_Cry_File_Hash = Beschriftung_neu(Pn_cry_decry_Modi, "Lb_Cry_File_Hash", "*", QRect(264, 24, 70, 18));

    Pn_erklaerung_cry = Panel_neu(this, "Pn_erklaerung_cry", QRect(Hilfe_versteckt, 48, 540, 420), Farbe_Decry_Memo);
    Mm_erklaerung_cry =
        Memo_neu(Pn_erklaerung_cry, "Mm_erklaerung_cry",
                 "Dieser Text ist nur hier in diesem Fenster entschlüsselt. In der Datenbank liegt er weiterhin "
                 "ausschließlich verschlüsselt vor.\n\n"
                 "[F8] verschlüsselt den (auch veränderten) Text wieder mit demselben Passwort und speichert ihn.\n"
                 "[Esc] schließt das Fenster, ohne etwas zu speichern.\n"
                 "[Strg+X] speichert den Text UNverschlüsselt in der Datenbank.\n"
                 "[Strg+F] sucht ein Wort im Text.",
                 QRect(8, 8, 524, 364));
    Bt_Hilfe_ausblenden =
        Knopf_neu(Pn_erklaerung_cry, "Bt_Hilfe_ausblenden", "Hilfe-Text ausblenden", QRect(8, 380, 200, 28));

    // Top 3000 puts the field below the visible area; it is a child of the window, not of
    // Panel_CryMemo, so the layout leaves it alone.
    Ed_DeCry_Id = Baustein<QLineEdit>(this, "Ed_DeCry_Id", QRect(10, 3000, 80, 22));

    verbinden(Bt_cry_sichern_neu_verschluesseln_und_verlassen, &QPushButton::clicked, this,
              "Verschlüsseln und speichern", &TForm_decry::Rotes_Textfeld_neu_verschluesseln_und_Verlassen_neu);
    verbinden(Bt_cry_entschluesseln_verlassen1, &QPushButton::clicked, this, "Unverschlüsselt speichern",
              &TForm_decry::UNverschluesselt_abspeichern_und_verlassen);
    verbinden(Bt_Cry_Abbruch, &QPushButton::clicked, this, "Entschlüsselten Text verlassen",
              &TForm_decry::DeCry_Seite_ohne_Sicherung_verlassen);
    verbinden(Bt_cry_Hilfe, &QPushButton::clicked, this, "Hilfe", [this] { Hilfe_zeigen(true); });
    verbinden(Bt_Hilfe_ausblenden, &QPushButton::clicked, this, "Hilfe ausblenden", [this] { Hilfe_zeigen(false); });
    verbinden(Bt_Cry_Wortsuche, &QPushButton::clicked, this, "Wortsuche", &TForm_decry::Wortsuche_zeigen);
    verbinden(Bt_Wort__suchen, &QPushButton::clicked, this, "Wort suchen", &TForm_decry::Wort_suchen);
    verbinden(Ed_Wort_suchen_cry, &QLineEdit::returnPressed, this, "Wort suchen", &TForm_decry::Wort_suchen);
    verbinden(Bt_Wort__suchen_Ende, &QPushButton::clicked, this, "Wortsuche beenden", &TForm_decry::Wortsuche_beenden);

    // The window sees every key first.
    for (QWidget* w : Alle_Komponenten<QWidget>(this))
        w->installEventFilter(this);
}

void TForm_decry::Crypt_Modus_anzeigen()
{
    // Copies the values once; the labels do not follow zustand by themselves, so this must run
    // again whenever a new state is taken over.
    Lb_Cry_PW_Hash->setText(zustand.PW_Kennung);
    Lb_Paranoid_1_oder_0->setText(QString::number(zustand.Paranoid));
    Lb_Cry_Modus->setText(zustand.Cry_Modus);
    Lb_Cry_File_Hash->setText(zustand.Datei_Kennung);
}

// Fixes the widths first, then gives the memo the height left over and stacks the rest below it,
// each part placed from the one above. At the start size of 657 x 710 the panel is 647 x 700 and
// the parts are 631 wide.
void TForm_decry::Decry_Groesse_aendern()
{
    QWidget* p = Panel_CryMemo;
    p->resize(width() - 10, height() - 10);
    const int breite = p->width() - 16;
    Ed_Decry_Titel->resize(breite, Ed_Decry_Titel->height());
    // The casts give the list one element type; without them the pointers to QWidget and
    // QPlainTextEdit could not share it.
    for (QWidget* w : {Pn_decry_Einleitungstext, static_cast<QWidget*>(Mm_decry2), Pn_decry_Hinweistext,
                       static_cast<QWidget*>(Mm_Dec_Hinweis_Text), Pn_Buttons_decry, Pn_cry_decry_Modi})
        w->resize(breite, w->height());
    // The memo takes the room the hint, the buttons and the mode line leave.
    const int darunter = 8 + Pn_decry_Hinweistext->height() + 8 + Mm_Dec_Hinweis_Text->height() + 8 + 74
                         + Pn_cry_decry_Modi->height() + 4;
    // With the start heights, darunter is 8 + 22 + 8 + 80 + 8 + 74 + 48 + 4 = 252, and the memo
    // gets 700 - 88 - 252 = 360. In a very low window it keeps 40, and the parts below run past
    // the panel's edge.
    Mm_decry2->resize(breite, qMax(40, p->height() - Mm_decry2->y() - darunter));
    Pn_decry_Hinweistext->move(Pn_decry_Hinweistext->x(), Mm_decry2->y() + Mm_decry2->height() + 8);
    Mm_Dec_Hinweis_Text->move(Mm_Dec_Hinweis_Text->x(), Pn_decry_Hinweistext->y() + Pn_decry_Hinweistext->height() + 8);
    Pn_Buttons_decry->move(Pn_Buttons_decry->x(), Mm_Dec_Hinweis_Text->y() + Mm_Dec_Hinweis_Text->height() + 8);
    // 74 is the step from the button panel's top to the mode line and must equal the 74 in
    // darunter. At the start size the tops are 456, 486, 574 and 648, so the mode line ends at
    // 696, 4 above the panel's edge.
    Pn_cry_decry_Modi->move(Pn_cry_decry_Modi->x(), Pn_Buttons_decry->y() + 74);
}

void TForm_decry::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Fehlergrenze("Fenstergröße", [this] { Decry_Groesse_aendern(); });
}

void TForm_decry::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Qt sends ActivationChange when the window gains and when it loses activation; only gaining
    // it lays the window out again.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        Fehlergrenze("Fenstergröße", [this] { Decry_Groesse_aendern(); });
}

void TForm_decry::closeEvent(QCloseEvent* e)
{
    // Only the window's own ways out close it.
    e->ignore();
}

bool TForm_decry::Taste(QKeyEvent* e)
{
    // F1, F8 and Escape work with any modifier, as the button text promises for Ctrl and Shift
    // with F8. X and F count only with Ctrl; otherwise they return false and are typed as letters.
    const bool strg = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_F1:
        Hilfe_zeigen(true);
        return true;
    case Qt::Key_F8:
        Rotes_Textfeld_neu_verschluesseln_und_Verlassen_neu();
        return true;
    case Qt::Key_Escape:
        DeCry_Seite_ohne_Sicherung_verlassen();
        return true;
    case Qt::Key_X:
        if (strg && isVisible()) {
            UNverschluesselt_abspeichern_und_verlassen();
            return true;
        }
        return false;
    case Qt::Key_F:
        if (strg && isVisible()) {
            Wortsuche_zeigen();
            return true;
        }
        return false;
    default:
        return false;
    }
}

void TForm_decry::keyPressEvent(QKeyEvent* e)
{
    bool eigene = false;
    Fehlergrenze("Entschlüsselter Text: Taste", [&] { eigene = Taste(e); });
    // A key that is not the window's own goes on to QWidget, which handles it as usual or lets it
    // pass to the parent.
    if (!eigene)
        QWidget::keyPressEvent(e);
}

bool TForm_decry::eventFilter(QObject* o, QEvent* e)
{
    // Returning false lets the panel still receive its Enter event after the search has opened.
    if (e->type() == QEvent::Enter && o == Pn_Wortsuche)
        return Fehlergrenze_Filter("Wortsuche", [this] {
            Wortsuche_zeigen();
            return false;
        });
    if (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool strg = k->modifiers() & Qt::ControlModifier;
        // Has to name the same keys as Taste. A key missing here would reach the focused child
        // first, and a memo could use it up.
        const bool eigene = k->key() == Qt::Key_F1 || k->key() == Qt::Key_F8 || k->key() == Qt::Key_Escape
                            || (strg && (k->key() == Qt::Key_X || k->key() == Qt::Key_F));
        if (!eigene)
            return QWidget::eventFilter(o, e);
        // The memos claim Ctrl+X as a shortcut: the window takes it first.
        if (e->type() == QEvent::ShortcutOverride) {
            // Accepting the override makes Qt deliver the key as a normal KeyPress, and returning
            // true keeps the memo from seeing the override. Nothing is carried out yet; the
            // KeyPress that follows comes through this filter again and runs Taste once.
            e->accept();
            return true;
        }
        return Fehlergrenze_Filter("Entschlüsselter Text: Taste", [&] { return Taste(k); });
    }
    return QWidget::eventFilter(o, e);
}

void TForm_decry::Hilfe_zeigen(bool an)
{
    // Raised when shown because the panel overlaps Panel_CryMemo, its sibling. The top stays as it
    // is, so only the left edge tells shown from parked.
    Pn_erklaerung_cry->move(an ? Hilfe_sichtbar : Hilfe_versteckt, Pn_erklaerung_cry->y());
    if (an)
        Pn_erklaerung_cry->raise();
}

void TForm_decry::Wortsuche_zeigen()
{
    Pn_Wortsuche_cry->show();
    Pn_Wortsuche_cry->raise();
    // The focus moves to the field so that the word can be typed at once, and Enter there starts
    // the search.
    Ed_Wort_suchen_cry->setFocus();
}

// Searches the memo as it stands, including changes not yet stored; the panel stays open for a
// further search.
void TForm_decry::Wort_suchen() { F_Text->Wort_Such_Prozedur(Mm_decry2, Ed_Wort_suchen_cry->text()); }

void TForm_decry::Wortsuche_beenden()
{
    // Cleared so that the next search starts with an empty field.
    Ed_Wort_suchen_cry->clear();
    Pn_Wortsuche_cry->hide();
}
