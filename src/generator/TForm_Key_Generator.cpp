/*
 * Runs the password window: a word, a length and a character pool go in, and Return in the word
 * field puts the derived password into the output field. An event filter on the child widgets
 * judges keys on the press and acts on the release, when the field already holds the new text. A
 * change of the output field, typed or set by code, redraws the grouped list, the QR code and the
 * character count. The two length fields are kept equal, and Seed_Modus remembers whether the seed
 * alphabet was the last choice.
 */
#include "generator/TForm_Key_Generator.h"

#include "generator/Ableitung.h"
#include "generator/Feldfilter.h"
#include "generator/Listendarstellung.h"
#include "generator/TBarcodeQR.h"
#include "generator/Tastenfilter.h"
#include "generator/Vardex_Fehlergrenze.h"
#include "generator/Vardex_Meldungen.h"
#include "generator/Vardex_Texte.h"
#include "generator/Zeichenfundus.h"
#include "generator/Zeichenwahl.h"
#include "platform/Farben.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <optional>

namespace {

const QString Standard_Laenge = QStringLiteral("18");
const QString Seed_Laenge = QStringLiteral("81");
const QString Meldung_Maximale_Laenge = QStringLiteral("Maximale Länge = 99");
const QString Meldung_Maximale_Passwort_Laenge = QStringLiteral("Maximale Passwort-Länge: 99 Zeichen!");
const QString Meldung_Ausgabe_zu_lang = QStringLiteral("Das Passwort darf nicht länger als 99 Zeichen sein!");
constexpr int Max_Laenge = 99;
constexpr int Ueber_sichtbar_oben = 24;
constexpr int Ueber_sichtbar_links = 120;
// Far below the window, which is 364 pixels high: the panel is put out of view by moving it, not
// by hiding it.
constexpr int Ueber_ausser_Sicht = 3424;

// The length field's value; a text that is no number counts as too large.
int Laenge_lesen(const QLineEdit* feld)
{
    bool ok = false;
    const int wert = feld->text().toInt(&ok);
    // The substitute is 100, so a single comparison with Max_Laenge catches both too large a
    // number and unreadable text. An empty field counts as 100 too, which is why the key-up
    // handlers test for it first.
    return ok ? wert : Max_Laenge + 1;
}

bool Return_Taste(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// The typed character of a key press, or nothing for keys that type none.
std::optional<char32_t> Getipptes_Zeichen(const QKeyEvent* e)
{
    const QList<uint> zeichen = e->text().toUcs4();
    if (zeichen.isEmpty())
        return std::nullopt;
    // Shortcuts such as Ctrl+V type nothing, whatever text the platform gives them.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    // Judges the first character alone; further ones that arrive with the same event are left to
    // the field's validator.
    const char32_t c = zeichen.first();
    // Backspace and Return get fixed codes for the key filters. Both tests must stand before the
    // one for codes below 32, which would report these keys as typing nothing.
    if (e->key() == Qt::Key_Backspace)
        return char32_t(8);
    if (Return_Taste(e->key()))
        return char32_t(13);
    if (c < 32 || c == 127)
        return std::nullopt; // shortcuts and navigation keys
    return c;
}

} // namespace

TForm_Key_Generator::TForm_Key_Generator(QWidget* parent) : QWidget(parent)
{
    Programmordner = QCoreApplication::applicationDirPath();
    Seed_Alphabet = Seed_Alphabet_Text;
    // The widgets have to exist before Verbinden, which searches the children and uses the
    // pointers to them.
    Aufbauen();
    Verbinden();
}

void TForm_Key_Generator::Verbinden()
{
    // Keys of the fields, clicks on the class labels, and leaving a component
    // onto the bare window (which counts as entering the window).
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    // Text that comes in otherwise than by typing passes the same filters.
    Ed_Eingabe->setValidator(new Feldfilter(Zeichen_fuer_Wort_erlaubt, Ed_Eingabe));
    for (QLineEdit* laenge : {Ed_Max_Laenge, Ed_PW_Laenge2})
        laenge->setValidator(new Feldfilter(Zeichen_fuer_Laenge_erlaubt, laenge));
    // textChanged also fires on setText, so the display follows when code sets or clears the
    // output.
    Vardex_verbinden(Ed_PW_Ausgabe, &QLineEdit::textChanged, this, "Passwort zeigen",
                     [this] { Ed_PW_AusgabeChange(); });
    Vardex_verbinden(Bt_Feld_leeren, &QPushButton::clicked, this, "Textfeld leeren", [this] { Bt_Feld_leerenClick(); });
    Vardex_verbinden(Bt_Fenster_zu, &QPushButton::clicked, this, "Wahl übernehmen", [this] { Bt_Fenster_zuClick(); });
    Vardex_verbinden(Bt_Eingabe_erlaubte_Passwort_Zeichen, &QPushButton::clicked, this, "Erlaubte Zeichen wählen",
                     [this] { Bt_Eingabe_erlaubte_Passwort_ZeichenClick(); });
    Vardex_verbinden(Bt_ZW_speichern, &QPushButton::clicked, this, "Zeichenwahl speichern",
                     [this] { Bt_ZW_speichernClick(); });
    Vardex_verbinden(Bt_ZW_abrufen, &QPushButton::clicked, this, "Zeichenwahl abrufen",
                     [this] { Bt_ZW_abrufenClick(); });
    Vardex_verbinden(Bt_Funktionsweise, &QPushButton::clicked, this, "Wie funktioniert Vardex",
                     [this] { Bt_FunktionsweiseClick(); });
    Vardex_verbinden(Bt_Funkt_Ende, &QPushButton::clicked, this, "Erklärung schließen",
                     [this] { Bt_Funkt_EndeClick(); });
    Vardex_verbinden(Bt_ueber, &QPushButton::clicked, this, "Über Vardex", [this] { Bt_ueberClick(); });
    Vardex_verbinden(Bt_exit, &QPushButton::clicked, this, "Fenster schließen", [this] { Bt_exitClick(); });
}

bool TForm_Key_Generator::eventFilter(QObject* objekt, QEvent* ereignis)
{
    return Vardex_Fehlergrenze_Filter("Eingabe", [&] { return Eingabe_filtern(objekt, ereignis); });
}

// Returning true swallows the event before the widget sees it; false lets it through. Refusals
// therefore happen on the press, while the key-up handlers run before a plain false.
bool TForm_Key_Generator::Eingabe_filtern(QObject* objekt, QEvent* ereignis)
{
    const auto typ = ereignis->type();
    // Qt sends the window no enter event when the mouse moves from a child back onto it, so the
    // child's leave event is used and the position checked.
    if (typ == QEvent::Leave && objekt->parent() == this) {
        if (Maus_ueber_dem_Fenster_selbst(mapFromGlobal(QCursor::pos())))
            FormMouseEnter();
        return false;
    }
    // A QLabel has no clicked signal, so the release of the mouse button stands in for it.
    if (typ == QEvent::MouseButtonRelease) {
        if (objekt == Lb_Grossbuchstaben)
            Klasse_Click(Lb_Grossbuchstaben, Grossbuchstaben);
        else if (objekt == Lb_KLeinbuchstaben)
            Klasse_Click(Lb_KLeinbuchstaben, Kleinbuchstaben);
        else if (objekt == Lb_Zahlen)
            Klasse_Click(Lb_Zahlen, Zahlen);
        else if (objekt == Lb_Sonderzeichen)
            Klasse_Click(Lb_Sonderzeichen, Sonderzeichen);
        else if (objekt == Lb_IOTA_81)
            Lb_IOTA_81Click();
        return false;
    }
    if (typ != QEvent::KeyPress && typ != QEvent::KeyRelease)
        return false;
    auto* e = static_cast<QKeyEvent*>(ereignis);

    if (typ == QEvent::KeyPress) {
        // Remembers the press so that its release can be matched below; it is noted even if the
        // key is refused afterwards.
        Gedrueckte_Tasten.insert(e->key());
        const auto zeichen = Getipptes_Zeichen(e);
        if (objekt == Ed_Eingabe) {
            // Qt moves the focus on the press of Tab. Let through, it would send the release to
            // the next field, and Ed_EingabeKeyUp would not see it.
            if (e->key() == Qt::Key_Tab)
                return true; // handled on release
            return zeichen && !Zeichen_fuer_Wort_erlaubt(*zeichen);
        }
        if (objekt == Ed_Max_Laenge || objekt == Ed_PW_Laenge2)
            return zeichen && !Zeichen_fuer_Laenge_erlaubt(*zeichen);
        if (objekt == Ed_KeyZeichen)
            return Ed_KeyZeichenKeyDown();
        // The filter runs before the field handles the key, so this keeps the text as it was
        // without it.
        if (objekt == Ed_PW_Ausgabe)
            Ed_PW_AusgabeKeyDown();
        return false;
    }

    // A release whose press went elsewhere (to the message box it closed)
    // is no key stroke in this window.
    if (!Gedrueckte_Tasten.remove(e->key()))
        return false;
    // By now the field has taken in the key, so the handlers read the changed text.
    if (objekt == Ed_Eingabe)
        Ed_EingabeKeyUp(e->key());
    else if (objekt == Ed_Max_Laenge)
        Ed_Max_LaengeKeyUp(e->key());
    else if (objekt == Ed_PW_Laenge2)
        Ed_PW_Laenge2KeyUp(e->key());
    else if (objekt == Ed_PW_Ausgabe)
        Ed_PW_AusgabeKeyUp();
    return false;
}

void TForm_Key_Generator::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window; they must not reset the window's state.
    if (!e->spontaneous())
        Vardex_Fehlergrenze("Vardex zeigen", [this] { FormShow(); });
}

void TForm_Key_Generator::enterEvent(QEnterEvent* e)
{
    QWidget::enterEvent(e);
    if (Maus_ueber_dem_Fenster_selbst(e->position().toPoint()))
        Vardex_Fehlergrenze("Vardex nach vorn holen", [this] { FormMouseEnter(); });
}

bool TForm_Key_Generator::Maus_ueber_dem_Fenster_selbst(const QPoint& punkt) const
{
    // childAt also gives null for a point outside the window, hence the test with rect().
    return rect().contains(punkt) && childAt(punkt) == nullptr;
}

void TForm_Key_Generator::FormShow()
{
    setGeometry(60, 30, 854, 364);
    setFixedSize(854, 364);
    Pn_Rahmen_erlZeichen->move(0, 30);
    // The demonstration code stays until the output field changes or a password is generated.
    BarcodeQR1->setText(QR_Demonstrationstext);
    Seed_Alphabet = Seed_Alphabet_Text;
    QFont fest = Mm_Iota->font();
    fest.setFamily(QStringLiteral("Courier"));
    Mm_Iota->setFont(fest);
    Seed_Modus = 0;
    Ed_Eingabe->setFocus();
}

// Moves the panel down out of view and keeps its x; Bt_ueberClick brings it back to its visible
// place.
void TForm_Key_Generator::FormMouseEnter() { Pn_ueber->move(Pn_ueber->x(), Ueber_ausser_Sicht); }

void TForm_Key_Generator::Ed_EingabeKeyUp(int key)
{
    // Any key released in the word field empties the output first, so a password made from the
    // word before the edit does not stay on display.
    Ed_PW_Ausgabe->setText(QString());
    Ed_Eingabe->setFocus();
    if (Return_Taste(key)) {
        bool ok = false;
        const int laenge = Ed_Max_Laenge->text().toInt(&ok);
        // With an empty length field, Return ends here and the output stays empty.
        if (!ok)
            return;
        // The seed retry depends on the pool text being equal to Seed_Alphabet, not on Seed_Modus.
        // Messages about a refused word or pool come through ShowMessage, and the output is then
        // empty.
        Ed_PW_Ausgabe->setText(
            Passwort_erzeugen(Ed_Eingabe->text(), laenge, Ed_KeyZeichen->text(), Seed_Alphabet, ShowMessage));
        Ed_PW_Ausgabe->setCursorPosition(0); // show the password from its start
        PW_Listendarstellung(Ed_PW_Ausgabe->text());
        BarcodeQR1->setText(Ed_PW_Ausgabe->text());
    } else if (key == Qt::Key_Tab) {
        Ed_Max_Laenge->setFocus(Qt::TabFocusReason); // selects the length, as on entering by Tab
    }
}

void TForm_Key_Generator::Laengen_setzen(const QString& laenge)
{
    Ed_Max_Laenge->setText(laenge);
    Ed_PW_Laenge2->setText(laenge);
}

void TForm_Key_Generator::Ed_Max_LaengeKeyUp(int)
{
    // "" becomes "18" without a word, "100" becomes "18" with the message, and "25" stays. The
    // copy at the end then carries a valid length to the second field.
    if (Ed_Max_Laenge->text().isEmpty()) {
        Laengen_setzen(Standard_Laenge);
        Ed_Max_Laenge->setCursorPosition(0);
    } else if (Laenge_lesen(Ed_Max_Laenge) > Max_Laenge) {
        Laengen_setzen(Standard_Laenge);
        Ed_Max_Laenge->setCursorPosition(0);
        ShowMessage(Meldung_Maximale_Laenge);
    }
    Ed_PW_Laenge2->setText(Ed_Max_Laenge->text());
}

void TForm_Key_Generator::Ed_PW_Laenge2KeyUp(int)
{
    // Mirrors Ed_Max_LaengeKeyUp for the second field, with the copy going the other way. After a
    // reset the caret goes to 2, behind both digits of "18".
    if (Ed_PW_Laenge2->text().isEmpty()) {
        Laengen_setzen(Standard_Laenge);
        Ed_PW_Laenge2->setCursorPosition(2);
    } else if (Laenge_lesen(Ed_PW_Laenge2) <= Max_Laenge) {
        Ed_Max_Laenge->setText(Ed_PW_Laenge2->text());
    } else {
        Laengen_setzen(Standard_Laenge);
        Ed_PW_Laenge2->setCursorPosition(2);
        ShowMessage(Meldung_Maximale_Laenge);
    }
}

// Returns true to refuse the key while the length is not a number up to 99. Whatever the key, the
// second length field is brought into line and the seed mode ends, since the pool may now be
// edited by hand.
bool TForm_Key_Generator::Ed_KeyZeichenKeyDown()
{
    bool verwerfen = false;
    if (Laenge_lesen(Ed_Max_Laenge) > Max_Laenge) {
        ShowMessage(Meldung_Maximale_Passwort_Laenge);
        verwerfen = true;
    }
    Ed_PW_Laenge2->setText(Ed_Max_Laenge->text());
    Seed_Modus = 0;
    return verwerfen;
}

void TForm_Key_Generator::Ed_PW_AusgabeKeyDown() { Letzte_Ausgabe = Ed_PW_Ausgabe->text(); }

void TForm_Key_Generator::Ed_PW_AusgabeKeyUp()
{
    if (Zeichen_Anzahl(Ed_PW_Ausgabe->text()) > Max_Laenge) {
        ShowMessage(Meldung_Ausgabe_zu_lang);
        // Goes back to the text saved at the last key press; as a change of text, this redraws the
        // list, the QR code and the count.
        Ed_PW_Ausgabe->setText(Letzte_Ausgabe);
    }
}

void TForm_Key_Generator::Ed_PW_AusgabeChange()
{
    PW_Listendarstellung(Ed_PW_Ausgabe->text());
    Lb_PW_Laenge->setText(QString::number(Zeichen_Anzahl(Ed_PW_Ausgabe->text())));
}

void TForm_Key_Generator::PW_Listendarstellung(const QString& t)
{
    BarcodeQR1->setText(t);
    Mm_Iota->setPlainText(QStringLiteral(" "));
    // Handles pending events, repainting included, between emptying the box and filling it, so
    // other handlers of this window can run at this point.
    QCoreApplication::processEvents();
    Mm_Iota->appendPlainText(QStringLiteral(" "));
    for (const QString& zeile : Gruppenzeilen(t))
        Mm_Iota->appendPlainText(zeile);
}

void TForm_Key_Generator::Klassenfarben_zuruecksetzen()
{
    for (QLabel* l : {Lb_Grossbuchstaben, Lb_KLeinbuchstaben, Lb_Zahlen, Lb_Sonderzeichen, Lb_IOTA_81})
        Hintergrund_setzen(l, Farbe_Vardex_Klasse);
}

void TForm_Key_Generator::Klasse_Click(QLabel* label, const QString& klassentext)
{
    Laengen_setzen(Standard_Laenge);
    // The seed alphabet is not to be mixed with classes, so the first class chosen after it starts
    // from an empty field; otherwise classes add up.
    if (Seed_Modus == 1)
        Ed_erlaubte_Zeichen->clear();
    // The new class goes in front: Zahlen and then Grossbuchstaben gives the capitals followed by
    // the digits. Passwort_generieren hashes the pool as it stands, so the order of the clicks
    // affects the password.
    Ed_erlaubte_Zeichen->setText(klassentext + Ed_erlaubte_Zeichen->text());
    Klassenfarben_zuruecksetzen();
    Hintergrund_setzen(label, Farbe_Vardex_Klasse_gewaehlt);
    Seed_Modus = 0;
}

void TForm_Key_Generator::Lb_IOTA_81Click()
{
    Laengen_setzen(Seed_Laenge);
    // Replaces the field instead of adding to it. Accepted unchanged, the text equals
    // Seed_Alphabet, and this is what allows the retry in Passwort_erzeugen.
    Ed_erlaubte_Zeichen->setText(Seed_Alphabet);
    Klassenfarben_zuruecksetzen();
    Hintergrund_setzen(Lb_IOTA_81, Farbe_Vardex_Klasse_gewaehlt);
    Seed_Modus = 1;
}

void TForm_Key_Generator::Bt_Feld_leerenClick()
{
    // The lengths and Seed_Modus stay as they are; clearing once more at the next class click does
    // no harm to an empty field.
    Ed_erlaubte_Zeichen->clear();
    Klassenfarben_zuruecksetzen();
}

void TForm_Key_Generator::Bt_Fenster_zuClick()
{
    const Wahl wahl = Wahl_uebernehmen(Ed_erlaubte_Zeichen->text());
    // A replaced choice is written back, so the selection field and the pool taken over below hold
    // the same text.
    if (wahl.Ersetzt) {
        ShowMessage(Meldung_zu_wenige_Zeichen);
        Ed_erlaubte_Zeichen->setText(wahl.Zeichen);
    }
    Ed_KeyZeichen->setText(Ed_erlaubte_Zeichen->text());
    Pn_Rahmen_erlZeichen->hide();
    // Clearing the word by code releases no key, so Ed_EingabeKeyUp does not run; the output was
    // already emptied when the panel was opened by its button.
    Ed_Eingabe->clear();
    Ed_Eingabe->setFocus();
}

void TForm_Key_Generator::Bt_Eingabe_erlaubte_Passwort_ZeichenClick()
{
    Mm_Iota->clear();
    // Removes the password made with the old pool. If there was one, its change signal fills the
    // list again with blank lines and empties the QR code.
    Ed_PW_Ausgabe->clear();
    Pn_Rahmen_erlZeichen->show();
    Pn_Rahmen_erlZeichen->raise();
    Klassenfarben_zuruecksetzen();
}

void TForm_Key_Generator::Bt_ZW_speichernClick()
{
    // Saves the pool in use, not the text of the selection field, which may hold a choice not yet
    // taken over.
    if (!Zeichenfundus_speichern(Programmordner, Ed_KeyZeichen->text()))
        ShowMessage(Meldung_Speichern_gescheitert + Zeichenfundus_Pfad(Programmordner));
}

void TForm_Key_Generator::Bt_ZW_abrufenClick()
{
    const Zeichenfundus fundus = Zeichenfundus_laden(Programmordner);
    switch (fundus.Stand) {
    case Zeichenfundus::Fehlt:
        ShowMessage(Meldung_kein_Zeichenfundus);
        break;
    case Zeichenfundus::Unlesbar:
        ShowMessage(Meldung_Lesen_gescheitert + Zeichenfundus_Pfad(Programmordner));
        break;
    case Zeichenfundus::Gelesen:
        // The stored line goes straight into the pool without Wahl_uebernehmen. The length fields
        // keep their values, so the message about the length follows.
        Ed_KeyZeichen->setText(fundus.Zeile);
        ShowMessage(Meldung_Laenge_festlegen);
        break;
    }
}

void TForm_Key_Generator::Bt_FunktionsweiseClick()
{
    // Takes the same place as the selection panel; raise() puts it on top if both are open.
    Pn_Funktioniert->move(0, 30);
    Pn_Funktioniert->show();
    Pn_Funktioniert->raise();
}

void TForm_Key_Generator::Bt_Funkt_EndeClick() { Pn_Funktioniert->hide(); }

void TForm_Key_Generator::Bt_ueberClick()
{
    // Stays in view until the mouse reaches a bare spot of the window, where FormMouseEnter moves
    // it away.
    Pn_ueber->move(Ueber_sichtbar_links, Ueber_sichtbar_oben);
    Pn_ueber->raise();
}

void TForm_Key_Generator::Bt_exitClick() { close(); }
