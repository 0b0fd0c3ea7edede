/*
 * Shows a password or PIN prompt as an application-modal window and hands the accepted text back
 * as a return value. Each of the three entry calls passes its mode, character rule, minimum length
 * and title to modal_zeigen, which shows the window and waits in a local event loop. Showing it
 * triggers FormShow, which empties the fields and brings the panel for the mode into view. Keys
 * and pad clicks arrive through one event filter, while a shared validator filters the text
 * itself. Accepting stores the entry before closing, cancelling wipes it, and both end the loop
 * through Passwort_Eingabe_schliessen.
 */
#include "crypto/F_PWEingabe_Maske.h"

#include "crypto/logik/Geheimnis.h"

#include "crypto/Form_cry_Maske.h"
#include "crypto/logik/Lotto.h"
#include "crypto/logik/Zeilentausch.h"
#include "platform/Bausteine.h"
#include "platform/Dialoge.h"
#include "platform/Farben.h"
#include "platform/Fehlergrenze.h"
#include "platform/Fenster_zeigen.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QValidator>
#include <functional>

TF_PWEingabe_Maske* F_PWEingabe_Maske = nullptr;

namespace {

constexpr int Fensterbreite = 312;
constexpr int Hoehe_2Felder = 184;
constexpr int Hoehe_1Feld = 144;
constexpr int Hoehe_PIN = 344;

// Password edits echo "*" for every character.
class Stern_Stil final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        // Without a delay of 0 a style may show the typed character for a moment before masking
        // it.
        if (hint == SH_LineEdit_PasswordMaskDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }
};

// Length in characters (code points), not UTF-16 units.
int zeichen(const QLineEdit* ed) { return int(ed->text().toUcs4().size()); }

// Lets every change of an edit's text (typed, pasted, dropped, composed)
// through the window's character filter; the caret keeps its place among
// the characters that stay.
class Zeichenfilter final : public QValidator {
public:
    Zeichenfilter(std::function<QString(const QString&)> filter, QObject* eltern)
        : QValidator(eltern), filter(std::move(filter))
    {
    }
    State validate(QString& text, int& stelle) const override
    {
        // The parts before and after the caret are filtered separately, so the length of the first
        // gives the new caret. With digits only, "1a2" and caret 2 become "1" plus "2", that is
        // "12" with caret 1.
        const QString davor = filter(text.left(stelle));
        text = davor + filter(text.mid(stelle));
        stelle = int(davor.size());
        // Invalid would make the edit undo the whole change; Acceptable lets a mixed paste keep
        // its permitted characters.
        return Acceptable;
    }

private:
    std::function<QString(const QString&)> filter;
};

// The line "mindestens <n> Zeichen" of a panel; answers the label of the number.
QLabel* Mindestlaenge_Zeile(QWidget* panel, const char* name, int y)
{
    Beschriftung_neu(panel, "", QStringLiteral("mindestens"), {8, y, 72, 18});
    QLabel* zahl = Beschriftung_neu(panel, name, QString(), {82, y, 20, 18});
    Beschriftung_neu(panel, "", QStringLiteral("Zeichen"), {104, y, 80, 18});
    return zahl;
}

bool ist_weiter_taste(int taste)
{
    return taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Tab || taste == Qt::Key_Down;
}

} // namespace

TF_PWEingabe_Maske::TF_PWEingabe_Maske(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("F_PWEingabe_Maske"));
    Hintergrund_setzen(this, Farbe_Blaugruen);
    resize(Fensterbreite, Hoehe_2Felder);
    // setStyle does not take ownership of a style, so the window becomes its parent and deletes
    // it.
    auto* stern = new Stern_Stil;
    stern->setParent(this);
    // One validator serves all four edits: the lambda reads Nur_Zahlen at each change, so a new
    // mode needs no new validator.
    auto* filter = new Zeichenfilter([this](const QString& t) { return Zeichen_filtern(t); }, this);

    const auto edit = [&](QWidget* eltern, const char* name, int x, int y, int b) {
        auto* ed = Feld_neu(eltern, name, {x, y, b, 24});
        ed->setEchoMode(QLineEdit::Password);
        ed->setStyle(stern);
        ed->setValidator(filter);
        ed->installEventFilter(this);
        return ed;
    };

    // Two fields (encryption).
    Pn_cry = Panel_neu(this, "Pn_cry", {8, 8, Fensterbreite - 16, Hoehe_2Felder - 16}, Farbe_PW_zwei_Felder);
    Lb_PW_neu = Beschriftung_neu(Pn_cry, "Lb_PW_neu", QString(), {8, 4, 280, 18});
    Lb_Eingabezahl_1 = Mindestlaenge_Zeile(Pn_cry, "Lb_Eingabezahl_1", 24);
    Ed_PW1 = edit(Pn_cry, "Ed_PW1", 8, 44, 280);
    Beschriftung_neu(Pn_cry, "", QStringLiteral("Bitte wiederholen:"), {8, 72, 200, 18});
    Ed_PW2 = edit(Pn_cry, "Ed_PW2", 8, 90, 280);
    Bt_PW_cry_ok = Knopf_neu(Pn_cry, "Bt_PW_cry_ok", QStringLiteral("ok"), {8, 124, 80, 28});
    Bt_close = Knopf_neu(Pn_cry, "Bt_close", QStringLiteral("Eingabe abbrechen"), {150, 124, 138, 28});

    // One field (decryption).
    Pn_Decry = Panel_neu(this, "Pn_Decry", {5600, 8, Fensterbreite - 16, Hoehe_1Feld - 16}, Farbe_PW_ein_Feld);
    Lb_PW_eingeben = Beschriftung_neu(Pn_Decry, "Lb_PW_eingeben", QString(), {8, 4, 280, 18});
    Lb_Eingabezahl_2 = Mindestlaenge_Zeile(Pn_Decry, "Lb_Eingabezahl_2", 24);
    Ed_PW_decry = edit(Pn_Decry, "Ed_PW_decry", 8, 46, 280);
    Bt_PW_decry_ok = Knopf_neu(Pn_Decry, "Bt_PW_decry_ok", QStringLiteral("ok"), {8, 84, 80, 28});
    Bt_close1 = Knopf_neu(Pn_Decry, "Bt_close1", QStringLiteral("Eingabe abbrechen"), {150, 84, 138, 28});

    // PIN with the digit pad.
    Pn_Zahleingabe = Panel_neu(this, "Pn_Zahleingabe", {5500, 8, Fensterbreite - 16, Hoehe_PIN - 16}, Farbe_Gelb);
    Lb_PIN_Eingabe = Beschriftung_neu(Pn_Zahleingabe, "Lb_PIN_Eingabe", QString(), {8, 4, 280, 18});
    Beschriftung_neu(Pn_Zahleingabe, "", QStringLiteral("(Bitte Zahl anklicken)"), {8, 22, 280, 18});
    Lb_Eingabezahl_3 = Mindestlaenge_Zeile(Pn_Zahleingabe, "Lb_Eingabezahl_3", 40);
    QWidget* feld = Panel_neu(Pn_Zahleingabe, "Pn_Zahlenfeld", {4, 60, 288, 120}, Farbe_PIN_Feld);
    Ed_ZahlZeigen = edit(feld, "Ed_ZahlZeigen", 4, 4, 280);
    QFont ziffernschrift = font();
    ziffernschrift.setBold(true);
    ziffernschrift.setPixelSize(30);
    for (int i = 0; i < 10; ++i) {
        // The labels stand 28 pixels apart and are 27 wide, which leaves a gap of one; the last
        // runs from 256 to 283, inside the 288 of the panel.
        QLabel* l = Beschriftung_neu(feld, "", QString(), {4 + 28 * i, 34, 27, 42});
        l->setObjectName(QStringLiteral("Lb_zahl%1").arg(i + 1));
        l->setAlignment(Qt::AlignCenter);
        l->setFont(ziffernschrift);
        Hintergrund_setzen(l, Farbe_PIN_Ziffer);
        Schriftfarbe_setzen(l, Farbe_Blau);
        // A QLabel has no clicked signal, so the pad's clicks are picked up in Eingabe_filtern.
        l->installEventFilter(this);
        Lb_zahl[i] = l;
    }
    Bt_Zahlen_Eingabe_ok = Knopf_neu(feld, "Bt_Zahlen_Eingabe_ok", QStringLiteral("OK !"), {4, 84, 70, 28});
    BT_Zahl_Eingabe = Knopf_neu(feld, "BT_Zahl_Eingabe", QStringLiteral("Nochmal ..."), {80, 84, 100, 28});
    Bt_Zahlen_Eingabe_Abbrechen =
        Knopf_neu(feld, "Bt_Zahlen_Eingabe_Abbrechen", QStringLiteral("Abbrechen"), {186, 84, 98, 28});
    Memo1 = Memo_neu(Pn_Zahleingabe, "Memo1",
                     QStringLiteral("Dieses Eingabefeld nimmt nur Zahlen an!\n\n"
                                    "Zum Schutz vor \"Keyloggern\" wird empfohlen,\n"
                                    "Ihre Eingabe durch Anklicken des rötlichen\n"
                                    "Zahlenfeldes zu machen.\n"
                                    "Die Zahlenreihenfolge ändert sich bei jedem\n"
                                    "Aufruf!         [Button: \"Nochmal ...\"]"),
                     {4, 186, 288, 136});
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont hinweisschrift = font();
    hinweisschrift.setPixelSize(11);
    Memo1->setFont(hinweisschrift);

    verbinden(Bt_PW_cry_ok, &QPushButton::clicked, this, "Passwort übernehmen",
              &TF_PWEingabe_Maske::Verschluesseln_abschliessen);
    verbinden(Bt_PW_decry_ok, &QPushButton::clicked, this, "Passwort übernehmen",
              &TF_PWEingabe_Maske::Entschluesseln_abschliessen);
    verbinden(Bt_Zahlen_Eingabe_ok, &QPushButton::clicked, this, "PIN übernehmen",
              &TF_PWEingabe_Maske::Zahlen_Eingabe_ok);
    verbinden(BT_Zahl_Eingabe, &QPushButton::clicked, this, "PIN-Eingabe neu beginnen", [this] {
        Ed_ZahlZeigen->clear();
        // Clearing an edit that is already empty emits no textChanged, so the shuffle is also
        // called directly.
        Zahl_Eingabe_init();
    });
    for (QPushButton* k : {Bt_close, Bt_close1, Bt_Zahlen_Eingabe_Abbrechen})
        verbinden(k, &QPushButton::clicked, this, "Eingabe abbrechen", &TF_PWEingabe_Maske::Eingabe_abbrechen);
    // Each change of the PIN text, clicked or typed, reorders the pad, so the place of one click
    // says nothing about the next digit.
    verbinden(Ed_ZahlZeigen, &QLineEdit::textChanged, this, "PIN-Eingabe", &TF_PWEingabe_Maske::Zahl_Eingabe_init);

    Zahl_Eingabe_init();
    for (QPushButton* k : {Bt_PW_cry_ok, Bt_PW_decry_ok, Bt_Zahlen_Eingabe_ok})
        k->setEnabled(false);
}

QString TF_PWEingabe_Maske::PW_Eingabe_2Felder_n()
{
    return modal_zeigen(1, 0, 5, QStringLiteral("Passwort-Eingabe  Verschlüsselung"));
}

QString TF_PWEingabe_Maske::PW_Eingabe_1Feld_n()
{
    return modal_zeigen(2, 0, 5, QStringLiteral("Passwort-Eingabe  Entschlüsselung"));
}

QString TF_PWEingabe_Maske::PW_Eingabe_PIN() { return modal_zeigen(3, 1, 4, QStringLiteral("Pin-Eingabe")); }

QString TF_PWEingabe_Maske::modal_zeigen(int modus, int nur_zahlen, int mindest, const QString& titel)
{
    // These four values must be set before the window is shown, because showEvent runs FormShow,
    // which lays out the panel from them.
    Eingabe_Modus = modus;
    Nur_Zahlen = nur_zahlen;
    Mindest_Zeichen = mindest;
    Eingabe_Titel = titel;
    QCoreApplication::processEvents();
    // Qt applies a changed modality only to a hidden window, so this comes before showing.
    setWindowModality(Qt::ApplicationModal);
    Fenster_zeigen(this);
    QEventLoop schleife;
    modal_schleife = &schleife;
    // If the window has already been hidden again, the call that would quit the loop has passed
    // and exec would wait for ever.
    if (isVisible())
        schleife.exec();
    // The loop lives on this stack frame; a pointer left behind would make a later
    // Passwort_Eingabe_schliessen call quit on a destroyed object.
    modal_schleife = nullptr;
    QCoreApplication::processEvents();
    // The window keeps no copy of what was typed.
    return std::exchange(PW_Ergebnis, QString());
}

void TF_PWEingabe_Maske::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    Fehlergrenze("Passwort-Eingabe zeigen", [this] { FormShow(); });
}

void TF_PWEingabe_Maske::FormShow()
{
    if (Form_cry_Maske)
        move(Form_cry_Maske->x() + 80, Form_cry_Maske->y() + 150);
    // All four edits are emptied, not just those of the current mode, so nothing carries over from
    // an earlier call in another mode.
    for (QLineEdit* ed : {Ed_PW1, Ed_PW2, Ed_PW_decry, Ed_ZahlZeigen})
        ed->clear();
    for (QPushButton* k : {Bt_PW_cry_ok, Bt_PW_decry_ok, Bt_Zahlen_Eingabe_ok})
        k->setEnabled(false);
    raise();
    activateWindow();

    struct Modus {
        int hoehe;
        QWidget* panel;
        QLabel* ueberschrift;
        QLabel* anzahl;
        QLineEdit* erstes_feld;
    };
    // The rows are ordered by mode number: mode 3 takes modi[2], which makes the window 344 high
    // and the PIN panel 328.
    const Modus modi[3] = {{Hoehe_2Felder, Pn_cry, Lb_PW_neu, Lb_Eingabezahl_1, Ed_PW1},
                           {Hoehe_1Feld, Pn_Decry, Lb_PW_eingeben, Lb_Eingabezahl_2, Ed_PW_decry},
                           {Hoehe_PIN, Pn_Zahleingabe, Lb_PIN_Eingabe, Lb_Eingabezahl_3, Ed_ZahlZeigen}};
    // Eingabe_Modus is 0 until the first entry call; a window shown before that keeps its present
    // layout instead of reading outside the table.
    if (Eingabe_Modus < 1 || Eingabe_Modus > 3)
        return;
    const Modus& m = modi[Eingabe_Modus - 1];
    resize(Fensterbreite, m.hoehe);
    m.panel->setGeometry(8, 8, Fensterbreite - 16, m.hoehe - 16);
    // The two unused panels are not hidden but parked at x 5600 and 5500, far to the right of the
    // 312 pixel wide window.
    int aussen = 5600;
    for (const Modus& anderer : modi)
        if (anderer.panel != m.panel) {
            anderer.panel->move(aussen, 8);
            aussen -= 100;
        }
    m.ueberschrift->setText(Eingabe_Titel);
    m.anzahl->setText(QString::number(Mindest_Zeichen));
    // Needed because an edit that was already empty sends no textChanged when cleared above, and
    // the old order would stay.
    if (Eingabe_Modus == 3)
        Zahl_Eingabe_init();
    m.erstes_feld->setFocus();
}

void TF_PWEingabe_Maske::Zahl_Eingabe_init()
{
    // The list must hold at least ten entries for at(), and each must be a digit, since a click
    // appends the label's text to the PIN and the filter drops anything else.
    const QStringList ziffern = Lotto(10, 10);
    for (int i = 0; i < 10; ++i)
        Lb_zahl[i]->setText(ziffern.at(i));
}

bool TF_PWEingabe_Maske::eventFilter(QObject* o, QEvent* e)
{
    return Fehlergrenze_Filter("Passwort-Eingabe", [&] { return Eingabe_filtern(o, e); });
}

bool TF_PWEingabe_Maske::Eingabe_filtern(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        for (QLabel* l : Lb_zahl)
            if (o == l) {
                // The label is read before setText, whose textChanged relabels the whole pad. With
                // "12" entered, a click on "7" gives "127", whatever that label shows afterwards.
                // Digits go to the end, wherever the caret stands.
                Ed_ZahlZeigen->setText(Ed_ZahlZeigen->text() + l->text());
                Ed_ZahlZeigen->setCursorPosition(int(Ed_ZahlZeigen->text().size()));
                // Text set by code brings no key release, so the OK buttons are updated here.
                OK_Knoepfe_pruefen();
                return true;
            }
        return QWidget::eventFilter(o, e);
    }
    auto* ed = qobject_cast<QLineEdit*>(o);
    if (!ed)
        return QWidget::eventFilter(o, e);
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // With Ctrl, Alt or Meta held a key is a shortcut (paste, select all), not text.
        const bool kuerzel = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        return Taste_gedrueckt(ed, k->key(), kuerzel ? QString() : k->text());
    }
    // A press reaches this filter before the edit has changed; on release the text already holds
    // the new character, so the lengths are right.
    if (e->type() == QEvent::KeyRelease)
        OK_Knoepfe_pruefen();
    return QWidget::eventFilter(o, e);
}

// True when the key is consumed.
bool TF_PWEingabe_Maske::Taste_gedrueckt(QLineEdit* ed, int taste, const QString& text)
{
    const bool weiter = ist_weiter_taste(taste);
    if (ed == Ed_PW1) {
        resize(Fensterbreite, Hoehe_2Felder);
        if (weiter) {
            // With a minimum of 5, "abcd" and Tab give the message and empty every edit, while
            // "abcde" moves on to the second field. The key is consumed either way, so Tab does
            // not also move the focus.
            if (zeichen(Ed_PW1) >= Mindest_Zeichen) {
                Ed_PW2->setFocus();
            } else {
                ShowMessage(QStringLiteral("Ihre Eingabe hat zu wenig Zeichen!"));
                for (QLineEdit* f : {Ed_PW1, Ed_PW2, Ed_PW_decry, Ed_ZahlZeigen})
                    f->clear();
            }
            return true;
        }
    } else if (ed == Ed_PW2) {
        if (weiter) {
            // No length test is needed here, because the called method checks both fields and
            // reports what is wrong.
            Verschluesseln_abschliessen();
            return true;
        }
    } else if (ed == Ed_PW_decry) {
        resize(Fensterbreite, Hoehe_1Feld);
        // With too few characters the key is not consumed but falls through to the last line, so
        // Return or Tab keeps its ordinary effect and no message appears.
        if (weiter && zeichen(Ed_PW_decry) >= Mindest_Zeichen) {
            Entschluesseln_abschliessen();
            return true;
        }
    } else if (ed == Ed_ZahlZeigen) {
        resize(Fensterbreite, Hoehe_PIN);
        if (weiter && zeichen(Ed_ZahlZeigen) >= Mindest_Zeichen) {
            Zahlen_Eingabe_ok();
            return true;
        }
    }
    // A typed character the filter refuses is dropped before the edit sees
    // it; control characters (backspace, Return, Tab) keep their effect.
    return !text.isEmpty() && text.at(0) >= QLatin1Char(' ') && Zeichen_filtern(text) != text;
}

QString TF_PWEingabe_Maske::Zeichen_filtern(const QString& text) const
{
    return Nur_Zahlen == 1 ? Nur_Ziffern_behalten(text) : text;
}

void TF_PWEingabe_Maske::OK_Knoepfe_pruefen()
{
    const int a = zeichen(Ed_PW1);
    const int b = zeichen(Ed_PW2);
    // Only the lengths are compared: "abcde" and "abcdf" enable the button, and the difference is
    // reported when Verschluesseln_abschliessen compares the texts.
    Bt_PW_cry_ok->setEnabled(a >= Mindest_Zeichen && b >= Mindest_Zeichen && a == b);
    Bt_PW_decry_ok->setEnabled(zeichen(Ed_PW_decry) >= Mindest_Zeichen);
    Bt_Zahlen_Eingabe_ok->setEnabled(zeichen(Ed_ZahlZeigen) >= Mindest_Zeichen);
}

void TF_PWEingabe_Maske::Verschluesseln_abschliessen()
{
    const QString eingabe = Ed_PW1->text();
    if (eingabe == Ed_PW2->text() && zeichen(Ed_PW1) >= Mindest_Zeichen) {
        // The result is stored before closing, because closing ends the loop and modal_zeigen then
        // returns PW_Ergebnis.
        PW_Ergebnis = eingabe;
        Passwort_Eingabe_schliessen();
        return;
    }
    // Both messages can appear in turn, as for "abc" and "abd" with a minimum of 5.
    if (eingabe != Ed_PW2->text())
        ShowMessage(QStringLiteral("Die Passworte sind nicht identisch"));
    if (zeichen(Ed_PW1) < Mindest_Zeichen)
        ShowMessage(QStringLiteral("Ihre Eingabe hat zu wenig Zeichen!"));
    for (QLineEdit* f : {Ed_PW1, Ed_PW2, Ed_PW_decry, Ed_ZahlZeigen})
        f->clear();
    // Runs after the edits are emptied, so it disables the OK buttons again.
    OK_Knoepfe_pruefen();
    Ergebnis_vergessen();
    Ed_PW1->setFocus();
}

void TF_PWEingabe_Maske::Entschluesseln_abschliessen()
{
    // The button follows key releases and pad clicks rather than every text change, so the length
    // is tested again here.
    if (zeichen(Ed_PW_decry) < Mindest_Zeichen) {
        ShowMessage(QStringLiteral("Ihre Eingabe hat zu wenig Zeichen!"));
        for (QLineEdit* f : {Ed_PW1, Ed_PW2, Ed_PW_decry, Ed_ZahlZeigen})
            f->clear();
        OK_Knoepfe_pruefen();
        Ed_PW_decry->setFocus();
        return;
    }
    PW_Ergebnis = Ed_PW_decry->text();
    Passwort_Eingabe_schliessen();
}

void TF_PWEingabe_Maske::Zahlen_Eingabe_ok()
{
    if (zeichen(Ed_ZahlZeigen) < Mindest_Zeichen) {
        // The 4 in this text is fixed and has to match the minimum that PW_Eingabe_PIN passes.
        // Unlike the password paths, the digits entered so far stay and only the pad is reordered.
        ShowMessage(QStringLiteral("Ihre Eingabe muss mindesten 4 Zahlen beinhalten!"));
        Zahl_Eingabe_init();
        return;
    }
    PW_Ergebnis = Ed_ZahlZeigen->text();
    Passwort_Eingabe_schliessen();
}

void TF_PWEingabe_Maske::Eingabe_abbrechen()
{
    // With the result emptied first, modal_zeigen returns an empty string, which callers read as
    // cancelled.
    Ergebnis_vergessen();
    Passwort_Eingabe_schliessen();
}

void TF_PWEingabe_Maske::Ergebnis_vergessen() { Geheimnis_loeschen(PW_Ergebnis); }

void TF_PWEingabe_Maske::Passwort_Eingabe_schliessen()
{
    for (QLineEdit* ed : {Ed_PW1, Ed_PW2, Ed_PW_decry, Ed_ZahlZeigen})
        ed->clear();
    for (QPushButton* k : {Bt_PW_cry_ok, Bt_PW_decry_ok, Bt_Zahlen_Eingabe_ok})
        k->setEnabled(false);
    // hide sends no close event, so closeEvent can call this method without being entered again.
    hide();
    // The pointer is null when no entry call is waiting, for instance when the window was shown in
    // another way.
    if (modal_schleife)
        modal_schleife->quit();
}

// A close from outside (window manager) counts as cancelled.
void TF_PWEingabe_Maske::closeEvent(QCloseEvent* e)
{
    Fehlergrenze("Passwort-Eingabe schließen", [this] {
        Ergebnis_vergessen();
        Passwort_Eingabe_schliessen();
    });
    QWidget::closeEvent(e);
}
