// Composition of the start window: start page, consent page, greeting panel.
#include "program/Arbeitsblatt.h"

#include "platform/Bausteine.h"
#include "platform/Desktop.h"
#include "platform/Farben.h"
#include "platform/Fehlergrenze.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

namespace {

// Starts from the application's default font and changes only size and style. Sizes are in points,
// whereas the rectangles in Aufbauen are in pixels.
QFont Schrift(int punkte, bool fett = false, bool kursiv = false)
{
    QFont f;
    f.setPointSize(punkte);
    f.setBold(fett);
    f.setItalic(kursiv);
    return f;
}

// Text of the greeting panel that lies over the consent page until its button is clicked.
const char* const Begruessung =
    "Herzlich willkommen bei \"Zettora\"!\n\n"
    "Zettora ist Ihre persönliche Datenbank für Notizen, Texte, Links und Ideen. Alles bleibt auf Ihrem "
    "Rechner: in einer Datenbankdatei im Programmordner.\n\n"
    "Auf der folgenden Seite finden Sie einige Hinweise zum Programm. Bitte lesen Sie sie durch und "
    "entscheiden Sie dann, ob Sie einverstanden sind.";

// The text names bt.b in the folder Dt, the same path that Bt____ja_einverstandenClick sets;
// change both together.
const char* const Zustimmung_Begruessung =
    "Willkommen!\n\n"
    "Dies ist der erste Start von \"Zettora\" aus diesem Programmordner.\n\n"
    "Zum Kennenlernen startet Zettora mit der Demonstrations-Datenbank \"bt.b\". Sie liegt im Ordner \"/Dt\" "
    "des Programmordners und enthält Beispieltexte, an denen Sie alle Funktionen gefahrlos ausprobieren "
    "können.\n\n"
    "Beim ersten Start legt Zettora außerdem Ihre persönliche, noch leere Datenbank \"ZttDaten.reza\" im "
    "selben Ordner an. Über das Menü \"System -> Datenbankwechsel\" wechseln Sie jederzeit zwischen den "
    "Datenbanken.";

// The last two sentences quote the captions of the consent buttons, so they must match the texts
// given to Bt____ja_einverstanden and Bt____nein in Aufbauen.
const char* const Zustimmung_Info =
    "Zum Programm:\n\n"
    "- Zettora speichert alle Texte in einer SQLite-Datenbank. Die Einstellungen stehen in der Datei "
    "\"RezA.ini\" im Ordner \"/Dt\", die Sicherungen im Ordner \"ZttDaSi\" des Programmordners.\n"
    "- Den ganzen Programmordner können Sie auf einen anderen Datenträger oder Rechner kopieren.\n"
    "- Zum Ver- und Entschlüsseln von Texten und Dateien ruft Zettora das freie Programm \"gpg\" (GnuPG) auf. "
    "GnuPG muss dazu installiert und über den Suchpfad erreichbar sein. Zettora verschlüsselt symmetrisch "
    "mit einem Passwort: Ein vergessenes Passwort kann niemand wiederherstellen.\n"
    "- Zettora wird ohne jede Gewährleistung zur Verfügung gestellt. Sichern Sie Ihre Daten regelmäßig.\n\n"
    "Mit \"Ja! Ich bin einverstanden\" legt Zettora seine Einstellungsdatei an und zeigt die Startseite. "
    "Mit \"Nein - nicht einverstanden\" endet das Programm, ohne etwas zu schreiben.";

// Appears only while the pointer is over Lb_Hinweis_Windows10.
const char* const Installationshinweis =
    "Installationshinweis\n\n"
    "Zettora schreibt seine Einstellungen, Datenbanken und Sicherungen in den eigenen Programmordner. "
    "Erscheint beim Start eine Meldung über einen ungültigen Dateinamen (\"invalid filename\") oder kann "
    "eine Datei nicht geschrieben werden, liegt der Programmordner meist an einem Ort ohne Schreibrecht, "
    "oder sein Pfad enthält Zeichen, die das Dateisystem nicht zulässt.\n\n"
    "Kopieren Sie dann den ganzen Programmordner in Ihr Home-Verzeichnis (z.B. \"~/Zettora\") und starten "
    "Sie Zettora von dort.";

// One link button of the consent page. The pointers refer to string literals, so nothing here is
// owned or freed.
struct Webseite {
    const char* name;
    // The caption is decoded as UTF-8, so umlauts are possible.
    const char* text;
    // Decoded as Latin-1, so it should stay plain ASCII; it serves as both the tooltip and the
    // target of the click.
    const char* adresse;
};
// The order of the entries is the order of the buttons from left to right.
const Webseite Webseiten[] = {
    {"Bt_Web_SQLite", "SQLite", "https://www.sqlite.org/index.html"},
    {"Bt_Web_SQLite_Doku", "SQLite-Dokumentation", "https://www.sqlite.org/docs.html"},
    {"Bt_Web_GnuPG", "GnuPG", "https://gnupg.org/"},
    {"Bt_Web_GnuPG_Handbuch", "GnuPG-Handbuch", "https://www.gnupg.org/documentation/manuals/gnupg/"},
};

} // namespace

// Builds the controls as children of this window or of its panels, so Qt deletes them with the
// window. The constructor calls it once, before anything else: the member pointers have no value
// until it has run, and the other methods use them without a check.
void TArbeitsblatt::Aufbauen()
{
    setObjectName("Arbeitsblatt");
    setWindowTitle("Zettora");
    // CustomizeWindowHint drops the default title bar controls, so only those listed appear and
    // there is no maximise button. The close button is shown, but closeEvent ignores it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    Hintergrund_setzen(this, Farbe_Arbeitsblatt);
    resize(692, 701);

    // Start page.
    Pn_ErsterStart_Leerfeld = Panel_neu(this, "Pn_ErsterStart_Leerfeld", QRect(5, 5, 682, 691), Farbe_Startseite);
    // Positions of the controls below count from the panel's corner, not from the window's.
    QWidget* s = Pn_ErsterStart_Leerfeld;
    auto* titel = Beschriftung_neu(s, "Lb_Zettora_Titel", "Zettora", QRect(40, 24, 640, 90));
    titel->setFont(Schrift(54, true, true));
    Schriftfarbe_setzen(titel, Farbe_Startseite_Titel);
    auto* untertitel =
        Beschriftung_neu(s, "Lb_persoenliche_Datenbank", "Meine persönliche Datenbank", QRect(48, 112, 600, 32));
    untertitel->setFont(Schrift(17, false, true));
    // Starts empty; Init_gibts writes the name and path of the database into it.
    Mm_Eingangstext = Memo_neu(s, "Mm_Eingangstext", QString(), QRect(40, 170, 700, 250), Farbe_Eingangstext);
    Mm_Eingangstext->setFrameShape(QFrame::NoFrame);
    Mm_Eingangstext->setFont(Schrift(11));
    Bt_okok = Knopf_neu(s, "Bt_okok", "\"Zettora\"  starten", QRect(250, 460, 280, 64));
    Bt_okok->setFont(Schrift(16, true));
    // No member keeps this label, as its text stays fixed; the stamp has a label of its own to its
    // right.
    Beschriftung_neu(s, "Lb_letzter_Programmstart_Text",
                     "Ihr letzter Programmstart war am:     ", QRect(40, 580, 300, 24))
        ->setFont(Schrift(11));
    Lb_letzter_Programmstart = Beschriftung_neu(s, "Lb_letzter_Programmstart", QString(), QRect(340, 580, 380, 24));
    Lb_letzter_Programmstart->setFont(Schrift(11, true));
    Lb_Shaped_ArbBlatt = Beschriftung_neu(s, "Lb_Shaped_ArbBlatt", QString(), QRect(40, 680, 400, 18));
    Lb_Shaped_ArbBlatt->setFont(Schrift(7));

    // First-start consent page.
    Pn_ErsterStart_Zustimmung = Panel_neu(this, "Pn_ErsterStart_Zustimmung", QRect(10, 10, 672, 681), Farbe_Zustimmung);
    // Made after the start page, this panel lies above it, since Qt stacks later siblings on top.
    // Init_gibts and Init_gibt_es_nicht then decide which of the two is visible.
    QWidget* z = Pn_ErsterStart_Zustimmung;
    Memo_neu(z, "Mm_Zustimmung_Begruessung", Zustimmung_Begruessung, QRect(30, 20, 700, 190), Farbe_Zustimmung_Text);
    Memo_neu(z, "Mm_Zustimmung_Info", Zustimmung_Info, QRect(30, 220, 700, 280), Farbe_Zustimmung_Text);
    int links = 30;
    for (const Webseite& w : Webseiten) {
        const QString adresse = QString::fromLatin1(w.adresse);
        auto* b = Knopf_neu(z, w.name, QString::fromUtf8(w.text), QRect(links, 515, 166, 34));
        b->setToolTip(adresse);
        // The lambda holds its own copy of adresse, because the local variable is gone by the time
        // of a click.
        verbinden(b, &QPushButton::clicked, this, "Webseite öffnen", [adresse] { Desktop_oeffnen(adresse); });
        // Each button is 166 wide, so a step of 178 leaves a gap of 12: the left edges are 30,
        // 208, 386 and 564.
        links += 178;
    }
    Bt____ja_einverstanden =
        Knopf_neu(z, "Bt____ja_einverstanden", "Ja! Ich bin einverstanden", QRect(30, 575, 330, 54));
    Bt____nein = Knopf_neu(z, "Bt____nein", "Nein - nicht einverstanden", QRect(400, 575, 330, 54));
    Lb_Hinweis_Windows10 = Beschriftung_neu(z, "Lb_Hinweis_Windows10", "   Hinweis:   (!)\n \"invalid filename\"",
                                            QRect(30, 645, 180, 40));
    Lb_Hinweis_Windows10->setFont(Schrift(8));
    Schriftfarbe_setzen(Lb_Hinweis_Windows10, Farbe_Rot);
    // Lets eventFilter see the pointer enter and leave this label. The key preview below installs
    // the same filter again, but Qt calls a filter only once per event however often it was
    // installed.
    Lb_Hinweis_Windows10->installEventFilter(this);
    // Parked far to the right of the page, at the same x that eventFilter uses on Leave; the two
    // numbers belong together.
    Pn_Windows10 = Panel_neu(z, "Pn_Windows10", QRect(4322, 128, 580, 240), Farbe_Installationshinweis);
    Memo_neu(Pn_Windows10, "Mm_Windows10", Installationshinweis, QRect(8, 8, 564, 224), Farbe_Installationshinweis);

    // Greeting panel on top of the consent page.
    Pn_aufgehts = Panel_neu(z, "Pn_aufgehts", QRect(80, 120, 600, 300), Farbe_Begruessung);
    Memo_neu(Pn_aufgehts, "Mm_aufgehts", Begruessung, QRect(20, 20, 560, 180), Farbe_Zustimmung_Text);
    Bt_aufgehts = Knopf_neu(Pn_aufgehts, "Bt_aufgehts", "Ok. auf geht's  ....", QRect(180, 222, 240, 50));

    verbinden(Bt_okok, &QPushButton::clicked, this, "Zettora starten", &TArbeitsblatt::Bt_okokClick);
    verbinden(Bt____ja_einverstanden, &QPushButton::clicked, this, "Einverstanden",
              &TArbeitsblatt::Bt____ja_einverstandenClick);
    verbinden(Bt____nein, &QPushButton::clicked, this, "Nicht einverstanden", &TArbeitsblatt::Bt____neinClick);
    verbinden(Bt_aufgehts, &QPushButton::clicked, this, "Auf geht's", &TArbeitsblatt::Bt_aufgehtsClick);

    // Key preview: every key typed in the window reaches FormKeyDown first.
    std::function<void(QObject*)> vorschau = [&](QObject* eltern) {
        // children() names only direct children, so the function calls itself for each widget to
        // reach those inside panels and text fields.
        for (QObject* kind : eltern->children())
            if (kind->isWidgetType()) {
                // Objects that are not widgets receive no keys and are passed over.
                kind->installEventFilter(this);
                vorschau(kind);
            }
    };
    // Has to stay the last step, because a control created later would get no filter. The window
    // itself gets none here; keys that arrive at it directly go through keyPressEvent.
    vorschau(this);
}
