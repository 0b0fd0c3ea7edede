/*
 * Runs the window that encrypts and decrypts the current text or an external file, and keeps its
 * mode and direction in step with the controls. The mode travels both ways: clicks on the options
 * are turned into a code after a short delay, and a given code is turned back into option states.
 * The direction, cry_richtung, decides the caption and colour of the main button and can be
 * changed for a limited time by a guard object. Key presses on the controls are caught by an event
 * filter and handled centrally in FormKeyDown.
 */
#include "crypto/Form_cry_Maske.h"

#include "crypto/Zeilentausch_anwenden.h"
#include "crypto/logik/Cry_Modus.h"
#include "crypto/logik/Cry_Text.h"
#include "platform/Bausteine.h"
#include "platform/Farben.h"
#include "platform/Fehlergrenze.h"
#include "platform/Komponente.h"
#include "texts/F_Text.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

// showEvent compares itself with this pointer: only the instance entered here is placed beside the
// text window and initialised.
TForm_cry_Maske* Form_cry_Maske = nullptr;

// Order matters towards the end: Knoepfe_verbinden needs the buttons of the identifier panel too,
// and the closing loop puts the key filter only on controls that exist by then. A control created
// later would need the filter installed separately.
TForm_cry_Maske::TForm_cry_Maske(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_cry_Maske"));
    setWindowTitle(QStringLiteral("Ver-/Entschlüsselung"));
    Hintergrund_setzen(this, Farbe_Cry_Maske);
    setFixedSize(Breite, Hoehe);

    Bt_Text_ver_ent_schluesseln = Knopf_neu(this, "Bt_Text_ver_ent_schluesseln", QString(), {16, 36, 360, 32});
    PN_Cry_Farbe = Baustein<QWidget>(this, "PN_Cry_Farbe", {384, 36, 16, 32});
    Lb_Cry_Modus_ZCode = Beschriftung_neu(this, "Lb_Cry_Modus_ZCode", QString(), {412, 36, 44, 32});

    RB_Cry_classic = Baustein<QRadioButton>(this, "RB_Cry_classic", {40, 360, 300, 22},
                                            QStringLiteral("GPG-Ver/Ent-schlüsselung  \"klassisch\""));
    // Matches the disabled option panel below; both must start out in the classic state together.
    RB_Cry_classic->setChecked(true);
    RB_Cry_paranoid = Baustein<QRadioButton>(this, "RB_Cry_paranoid", {40, 388, 300, 22},
                                             QStringLiteral("GPG-Ver/Ent-schlüsselung  \"paranoid\""));

    PN_Wahl_Verschluesselung = Baustein<QWidget>(this, "PN_Wahl_Verschluesselung", {64, 414, 260, 56});
    PN_Wahl_Verschluesselung->setEnabled(false);
    // Both check boxes are children of the panel, so disabling the panel disables them while their
    // ticks are kept. Their positions count from the panel: 8, 4 lies at 72, 418 in the window.
    CB_Pin_zusaetzlich = Baustein<QCheckBox>(PN_Wahl_Verschluesselung, "CB_Pin_zusaetzlich", {8, 4, 240, 22},
                                             QStringLiteral("Pin zusätzlich eingeben"));
    CB_Pin_zusaetzlich->setChecked(true);
    CB_schluesseldatei = Baustein<QCheckBox>(PN_Wahl_Verschluesselung, "CB_schluesseldatei", {8, 30, 240, 22},
                                             QStringLiteral("Schlüsseldatei zusätzlich"));

    Label1 = Baustein<QLabel>(this, "Label1", QRect(16, 12, 440, 20),
                              QStringLiteral("Ver-/Entschlüsselung des aktuell aufgerufenen Textes:"));
    Label2 = Baustein<QLabel>(this, "Label2", QRect(16, 80, 440, 20),
                              QStringLiteral("Ver-/Entschlüsselung einer beliebigen externen Datei:"));
    Bt_Datei_verschluesseln_Ascii = Baustein<QPushButton>(
        this, "Bt_Datei_verschluesseln_Ascii", QRect(16, 104, 215, 28), QStringLiteral("VER-schlüsseln  ASCII  [F4]"));
    Bt_Datei_verschluesseln_binaer =
        Baustein<QPushButton>(this, "Bt_Datei_verschluesseln_binaer", QRect(241, 104, 215, 28),
                              QStringLiteral("VER-schlüsseln  binär  [F5]"));
    Bt_Datei_entschluesseln = Baustein<QPushButton>(this, "Bt_Datei_entschluesseln", QRect(16, 136, 440, 28),
                                                    QStringLiteral("ENT-schlüsseln    [F6]"));
    Bt_Session_PW_merken = Baustein<QPushButton>(this, "Bt_Session_PW_merken", QRect(16, 180, 215, 28),
                                                 QStringLiteral("Session-Passwort eingeben"));
    Bt_Session_PW_loeschen = Baustein<QPushButton>(this, "Bt_Session_PW_loeschen", QRect(241, 180, 215, 28),
                                                   QStringLiteral("Session-Passwort löschen"));
    Pn_PW_ist_gemerkt = Baustein<QLabel>(this, "Pn_PW_ist_gemerkt", QRect(16, 216, 440, 24), QString());
    QFont fett = Pn_PW_ist_gemerkt->font();
    fett.setBold(true);
    Pn_PW_ist_gemerkt->setFont(fett);
    Label4 =
        Baustein<QLabel>(this, "Label4", QRect(16, 330, 440, 20),
                         QStringLiteral("Bitte kontrollieren Sie stets die richtige Einstellung folgender Parameter:"));
    Schriftfarbe_setzen(Label4, Farbe_Rot);
    Bt_Text_Schluesseldatei = Baustein<QPushButton>(this, "Bt_Text_Schluesseldatei", QRect(330, 444, 50, 22), "Test");
    Bt_Krypto_Hilfe = Baustein<QPushButton>(this, "Bt_Krypto_Hilfe", QRect(16, 484, 140, 28), "Hilfe   [F1]");
    Bt_Krypto_Ende =
        Baustein<QPushButton>(this, "Bt_Krypto_Ende", QRect(241, 484, 215, 28), "abbrechen / Ende        [Esc]");
    Memo1 = Baustein<QPlainTextEdit>(this, "Memo1", QRect(16, 520, 440, 72));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setPlainText(
        QStringLiteral("gpg (GnuPG) ist ein eigenständiges Programm, das Zettora nur aufruft; Zettora enthält keinen "
                       "Programmcode von gpg. Die Lizenzbedingungen von GnuPG stehen auf diesem System in der Datei "
                       "/usr/share/doc/gnupg/copyright."));
    Memo1->setReadOnly(true);
    Label38 = Baustein<QLabel>(this, "Label38", QRect(16, 595, 440, 18),
                               QStringLiteral("Ohne das richtige Passwort bleibt der Ursprungstext  unwiderbringlich "
                                              "verloren!"));
    Schriftfarbe_setzen(Label38, Farbe_Warnschrift);

    // The three strips repeat the top and height of what they stand beside: 360 and 388 for the
    // two radio buttons, 414 with height 56 for the option panel. Moving one of those means moving
    // its strip.
    Pn_Farbe_paranoid = Baustein<QWidget>(this, "Pn_Farbe_paranoid", {16, 360, 16, 22});
    Pn_Farbe_paranoid2 = Baustein<QWidget>(this, "Pn_Farbe_paranoid2", {16, 388, 16, 22});
    Pn_Farbe_Paranoid3 = Baustein<QWidget>(this, "Pn_Farbe_Paranoid3", {16, 414, 16, 56});

    // Delays reading the options by 50 ms. The event filter sees the mouse release before the
    // clicked control does, so reading at once would still give the old state. The connected
    // method stops the timer, which makes each start count once.
    Timer_Session = new QTimer(this);
    Timer_Session->setObjectName(QStringLiteral("Timer_Session"));
    Timer_Session->setInterval(50);
    verbinden(Timer_Session, &QTimer::timeout, this, "Verschlüsselungsart zeigen",
              &TForm_cry_Maske::Aus_Form_Cry_Maske__Modus_Zahlen_Code_bilden__Zahlencode_zeigen);
    // The loop at the end of the constructor may install the same filter on these again. That does
    // no double work, as Qt keeps a filter object only once per watched object.
    for (QWidget* w : {static_cast<QWidget*>(RB_Cry_classic), static_cast<QWidget*>(RB_Cry_paranoid),
                       static_cast<QWidget*>(CB_Pin_zusaetzlich), static_cast<QWidget*>(CB_schluesseldatei)})
        w->installEventFilter(this);

    Timer_swap = new QTimer(this);
    Timer_swap->setObjectName(QStringLiteral("Timer_swap"));
    Timer_swap->setInterval(3000);
    verbinden(Timer_swap, &QTimer::timeout, this, "Zeilentausch-Anzeige", &TForm_cry_Maske::Timer_swapTimer);
    // Starting a running timer begins its 3000 ms anew, so the time counts from the latest call.
    // The callback holds this window's pointer, and the destructor has to take it back.
    Nach_Zeilentausch_setzen([this] { Timer_swap->start(); });

    // The identifier panel opens in the free band under the password state,
    // covering none of the window's controls.
    Pn_Test = Panel_neu(this, "Pn_Test", QRect(16, Test_Panel_versteckt, 440, 80), Farbe_Cry_Maske);
    // Positions inside the panel count from its own corner, so its contents move along when the
    // panel is moved.
    Beschriftung_neu(Pn_Test, "Label5", QStringLiteral("Kennung einer Datei (z.B. Ihrer Schlüsseldatei):"),
                     QRect(4, 4, 432, 18));
    Ed_Kennung = Feld_neu(Pn_Test, "Ed_Kennung", QRect(4, 26, 200, 26), true);
    Ed_Kennung->setText(QStringLiteral("---"));
    Bt_Kennung_zeigen =
        Knopf_neu(Pn_Test, "Bt_Kennung_zeigen", QStringLiteral("Kennung zeigen"), QRect(210, 26, 140, 26));
    Bt_Kennung_beenden = Knopf_neu(Pn_Test, "Bt_Kennung_beenden", QStringLiteral("Ende"), QRect(356, 26, 80, 26));
    Beschriftung_neu(Pn_Test, "Label6", QStringLiteral("Die Kennung erscheint auch beim Verschlüsseln."),
                     QRect(4, 58, 432, 18));

    // The codes are typed into the text, so this tip does not follow by itself when
    // Cry_Modus_aus_Steuerung changes.
    Bt_Text_ver_ent_schluesseln->setToolTip(QStringLiteral(
        "Verschlüsselt den aktuell aufgerufenen Text oder entschlüsselt ihn, wenn er verschlüsselt ist.\n"
        "Modus-Codes: 88 klassisch, 11 paranoid, 12 mit PIN, 13 mit Schlüsseldatei, 14 mit PIN und Schlüsseldatei"));
    RB_Cry_classic->setToolTip(
        QStringLiteral("gpg erhält das Passwort wie eingegeben; jedes GPG-Programm kann den Text entschlüsseln."));
    RB_Cry_paranoid->setToolTip(QStringLiteral("Das Passwort wird mit PIN und Schlüsseldatei zu einer Passphrase "
                                               "abgeleitet, die verschlüsselten Zeilen werden vertauscht."));
    Bt_Session_PW_merken->setToolTip(QStringLiteral("Das Passwort bleibt bis zum Programmende im Speicher; "
                                                    "\"Quick-Crypt\" [Strg+F8] verwendet es ohne Nachfrage."));
    Bt_Session_PW_loeschen->setToolTip(QStringLiteral("Vergisst das gemerkte Session-Passwort."));

    Knoepfe_verbinden();
    // Typing in the text window hides this one. hide() sends no close event, so Cry_Maske_beenden
    // is not run on this way out.
    Textfenster_verbinden(&TF_Text::Eingabe_geaendert, this, "Verschlüsselung ausblenden", [this] { hide(); });
    // Key preview: the window sees every key first.
    for (QWidget* w : Alle_Komponenten<QWidget>(this))
        w->installEventFilter(this);
}

void TForm_cry_Maske::Knoepfe_verbinden()
{
    // The text is fetched inside the lambda, at the moment of the click; F_Text must exist by
    // then, but not yet when connecting.
    verbinden(Bt_Text_ver_ent_schluesseln, &QPushButton::clicked, this, "Text ver-/entschlüsseln",
              [this] { Reza_eigenen_Text_ver_ent_cryptieren_n(F_Text->Eingabe().rText, Cry_Weg::Maske); });
    // The number picks the output form: 1 for ASCII here, 2 for binary in the next connection.
    verbinden(Bt_Datei_verschluesseln_Ascii, &QPushButton::clicked, this, "Datei verschlüsseln",
              [this] { beliebige_externe_Festplattendatei_verschluesseln_Vorbereitung(1); });
    verbinden(Bt_Datei_verschluesseln_binaer, &QPushButton::clicked, this, "Datei verschlüsseln",
              [this] { beliebige_externe_Festplattendatei_verschluesseln_Vorbereitung(2); });
    verbinden(Bt_Datei_entschluesseln, &QPushButton::clicked, this, "Datei entschlüsseln",
              &TForm_cry_Maske::beliebige_externe_Festplattendatei_entschluesseln_Vorbereitung);
    verbinden(Bt_Session_PW_merken, &QPushButton::clicked, this, "Session-Passwort eingeben",
              &TForm_cry_Maske::Session_PW_merken_n);
    verbinden(Bt_Session_PW_loeschen, &QPushButton::clicked, this, "Session-Passwort löschen",
              &TForm_cry_Maske::Session_PW_loeschen_n);
    verbinden(Bt_Krypto_Ende, &QPushButton::clicked, this, "Verschlüsselung beenden",
              &TForm_cry_Maske::Cry_Maske_beenden);
    // Feeds a made-up F1 press to FormKeyDown, so button and key share one path. The event lives
    // on the stack, which is enough because it is handed over directly and not queued.
    verbinden(Bt_Krypto_Hilfe, &QPushButton::clicked, this, "Hilfe", [this] {
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        FormKeyDown(&f1);
    });
    verbinden(Bt_Text_Schluesseldatei, &QPushButton::clicked, this, "Kennung einer Datei",
              &TForm_cry_Maske::Bt_Text_SchluesseldateiClick);
    verbinden(Bt_Kennung_zeigen, &QPushButton::clicked, this, "Kennung zeigen",
              &TForm_cry_Maske::Bt_Kennung_zeigenClick);
    verbinden(Bt_Kennung_beenden, &QPushButton::clicked, this, "Kennung beenden",
              &TForm_cry_Maske::Bt_Kennung_beendenClick);
}

// The stored callback captures this window, so it is replaced by an empty one before the window is
// gone; a later call would otherwise reach a dead timer.
TForm_cry_Maske::~TForm_cry_Maske() { Nach_Zeilentausch_setzen({}); }

// A mouse release on one of the four options only starts the timer and is then passed on, so the
// control still toggles. A key press ends here: returning true keeps it from the control, so
// whatever a key should do, typing into a field included, has to come from FormKeyDown.
bool TForm_cry_Maske::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease
        && (o == RB_Cry_classic || o == RB_Cry_paranoid || o == CB_Pin_zusaetzlich || o == CB_schluesseldatei))
        Timer_Session->start();
    // Every key is the window's.
    if (e->type() == QEvent::KeyPress)
        return Fehlergrenze_Filter("Verschlüsselung: Taste", [&] {
            FormKeyDown(static_cast<QKeyEvent*>(e));
            return true;
        });
    return QWidget::eventFilter(o, e);
}

// Takes the keys that reach the window itself and not a filtered control, and sends them to the
// same handler.
void TForm_cry_Maske::keyPressEvent(QKeyEvent* e)
{
    Fehlergrenze("Verschlüsselung: Taste", [&] { FormKeyDown(e); });
}

// Runs at each showing, so position and state are set up afresh each time. F_Text is used without
// a check here: the text window must exist before the program's crypto window is shown.
void TForm_cry_Maske::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The program's crypto window works on the text window; another instance has none.
    if (this != Form_cry_Maske)
        return;
    Fehlergrenze("Verschlüsselung: Fenster zeigen", [this] {
        move(F_Text->Ort_versetzt(200, -30));
        Form_cry_Maske_initialisieren();
    });
}

// Accepts first, so the window closes whatever happens in the clean-up. Cry_Maske_beenden also
// serves the end button, which gives both ways out the same ending.
void TForm_cry_Maske::closeEvent(QCloseEvent* e)
{
    e->accept();
    Fehlergrenze("Verschlüsselung beenden", [this] { Cry_Maske_beenden(); });
}

// Reads the controls and derives the mode code from them. The check boxes are passed on even in
// classic mode, where they are disabled but may be ticked, so the classic flag has to go along
// with them. Stopping the timer at the end makes it a single shot, and a direct call also cancels
// a tick still waiting.
void TForm_cry_Maske::Aus_Form_Cry_Maske__Modus_Zahlen_Code_bilden__Zahlencode_zeigen()
{
    const bool classic = RB_Cry_classic->isChecked();
    PN_Wahl_Verschluesselung->setEnabled(!classic);
    cry_modus_aktuell =
        Cry_Modus_aus_Steuerung({classic, CB_Pin_zusaetzlich->isChecked(), CB_schluesseldatei->isChecked()});
    Lb_Cry_Modus_ZCode->setText(cry_modus_aktuell);
    Timer_Session->stop();
}

// The opposite way: sets the controls from a code, then lets the method above compute the code
// again from them. cry_modus_aktuell and its label therefore show what the controls say, not
// simply the string passed in.
void TForm_cry_Maske::Aus_Cry_Modus_Zahl__Masken_Anzeige_bilden(const QString& code)
{
    const Modus_Steuerung s = Steuerung_aus_Cry_Modus(code);
    // Both calls are needed. Qt does not let the checked button of an exclusive group be switched
    // off directly, so going from classic to paranoid the first call changes nothing; checking the
    // second button is what clears the first.
    RB_Cry_classic->setChecked(s.classic);
    RB_Cry_paranoid->setChecked(!s.classic);
    CB_Pin_zusaetzlich->setChecked(s.pin);
    CB_schluesseldatei->setChecked(s.schluesseldatei);
    PN_Wahl_Verschluesselung->setEnabled(!s.classic);

    Richtung_zeigen();
    // Must follow the radio buttons being set, as the colour is read from the control: light green
    // for classic, red for paranoid.
    const quint32 streifen = RB_Cry_classic->isChecked() ? Farbe_Hellgruen : Farbe_Rot;
    for (QWidget* p : {Pn_Farbe_paranoid, Pn_Farbe_paranoid2, Pn_Farbe_Paranoid3})
        Hintergrund_setzen(p, streifen);

    Aus_Form_Cry_Maske__Modus_Zahlen_Code_bilden__Zahlencode_zeigen();
}

// Only 1 means decrypting; any other value is shown as encrypting. Caption and colour change
// together, so call this after each change of cry_richtung that the user should see.
void TForm_cry_Maske::Richtung_zeigen()
{
    if (cry_richtung == 1) {
        Bt_Text_ver_ent_schluesseln->setText(QStringLiteral("aktuell aufgerufenen Text ENTschlüsseln [F8]"));
        Hintergrund_setzen(PN_Cry_Farbe, Farbe_Hellgruen);
    } else {
        Bt_Text_ver_ent_schluesseln->setText(QStringLiteral("aktuell aufgerufenen Text VERschlüsseln [F8]"));
        Hintergrund_setzen(PN_Cry_Farbe, Farbe_Rot);
    }
}

// The result depends on cry_richtung as well as on the text, so the direction has to be set before
// asking.
QString TForm_cry_Maske::Cry_Modus_aus_Memo_auslesen(const QString& body) const
{
    return Cry_Modus_aus_Text_auslesen(cry_richtung, body);
}

// Sets a direction for as long as the guard lives. gezeigt has to be worked out in the initialiser
// list, before the body overwrites cry_richtung, or the comparison would never find a difference.
// Going from 0 to 1 with Folgt, the button switches to decrypting and back at the end; with an
// unchanged direction nothing is redrawn. The window must outlive the guard.
TForm_cry_Maske::Richtung_halten::Richtung_halten(TForm_cry_Maske& f, int richtung, Richtungsanzeige anzeige)
    : f(f), vorher(f.cry_richtung), gezeigt(anzeige == Richtungsanzeige::Folgt && richtung != f.cry_richtung)
{
    f.cry_richtung = richtung;
    if (gezeigt)
        f.Richtung_zeigen();
}

// Being a destructor, this also restores the direction on an early return or while an exception
// unwinds. Nested guards end in reverse order, so each one puts back the value it found.
TForm_cry_Maske::Richtung_halten::~Richtung_halten()
{
    f.cry_richtung = vorher;
    if (gezeigt)
        f.Richtung_zeigen();
}

// Clears the stored code but not the controls or the code label; these keep their state until the
// mode is worked out again.
void TForm_cry_Maske::Zustand_zuruecksetzen()
{
    cry_modus_aktuell.clear();
    Session_PW_Anfragen_zuruecksetzen();
}

// The tick comes seconds after the start, so the text window is checked first. QTimer repeats by
// default, and the stop limits it to one tick per start.
void TForm_cry_Maske::Timer_swapTimer()
{
    if (F_Text)
        F_Text->Swapfarbe_aktivieren(0);
    Timer_swap->stop();
}
