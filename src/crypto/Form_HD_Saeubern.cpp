/*
 * Builds the window for overwriting free disk space and holds the rule for which of its buttons
 * can be pressed. The constructor creates the controls at fixed positions, connects the four
 * buttons to their handlers and sets the idle button state through FormShow. Each later showing
 * passes through showEvent into FormShow again, so a window hidden with its buttons still in the
 * running state comes back idle. The run shares the text fields and the counter label with this
 * code: it takes the folder name from one field and writes the path into the other.
 */
#include "crypto/Form_HD_Saeubern.h"

#include "platform/Bausteine.h"
#include "platform/Farben.h"
#include "platform/Fehlergrenze.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// Starts as null, and the constructor does not enter the new window here, so whoever creates the
// window has to set it.
TForm_HD_Saeubern* Form_HD_Saeubern = nullptr;

namespace {

// Returns the label it was given, so a creation call can be wrapped and assigned in one
// expression. The font is copied, changed and set again because QWidget::font() only gives read
// access.
QLabel* fett(QLabel* l, quint32 farbe)
{
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    Schriftfarbe_setzen(l, farbe);
    return l;
}

} // namespace

TForm_HD_Saeubern::TForm_HD_Saeubern(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_HD_Saeubern"));
    setWindowTitle(QStringLiteral("Zettora   Festplatte säubern..."));
    Hintergrund_setzen(this, Farbe_HD_Saeubern);
    // The controls sit at absolute positions, so the size has to fit them: the right-hand buttons
    // end at 466 + 150 = 616 of 632, and the lowest one ends at 670 + 32 = 702 of 717.
    setFixedSize(Breite, Hoehe);

    Label1 = fett(Beschriftung_neu(this, "Label1",
                                   "Ihre Festplatte wird von Dateiresten gesäubert, die beim Löschen immer zurück "
                                   "bleiben.",
                                   QRect(16, 12, 604, 20)),
                  Farbe_Blau);
    Label2 = fett(
        Beschriftung_neu(this, "Label2", "Ihre Daten bleiben selbstverständlich erhalten!", QRect(16, 34, 600, 20)),
        Farbe_Blau);
    Mm_Saeubern_erklaerung = Memo_neu(
        this, "Mm_Saeubern_erklaerung",
        "Wenn Sie eine Datei löschen, entfernt das System nur ihren Eintrag im Verzeichnis. Der Inhalt bleibt auf der "
        "Festplatte stehen, bis der Platz irgendwann neu beschrieben wird, und kann bis dahin mit einfachen Mitteln "
        "wieder gelesen werden.\n\n"
        "Dieses Programmmodul legt in einem Ordner Ihrer Wahl einen neuen Ordner an und schreibt dort so lange Dateien "
        "mit Zufallszeichen, bis die Festplatte voll ist. Damit ist der gesamte freie Platz der Partition "
        "überschrieben.\n\n"
        "Anschließend können Sie den Ordner wieder löschen lassen. Oder Sie behalten ihn und löschen selbst so viele "
        "der Dateien, wie Sie an freiem Platz brauchen.",
        QRect(16, 62, 600, 220));
    // The text is only there until a run starts, which then puts its file count here.
    Lb_zaehler = fett(Beschriftung_neu(this, "Lb_zaehler", "Zaehler", QRect(16, 292, 440, 22)), Farbe_Rot);
    Bt_Vorgang_abbrechen = Knopf_neu(this, "Bt_Vorgang_abbrechen", "Vorgang abbrechen", QRect(466, 290, 150, 28));
    Label4 = Beschriftung_neu(this, "Label4", "Bitte warten Sie nach dem Hochzählen auf die nächste Programmmeldung!",
                              QRect(16, 322, 600, 20));
    Lb_intermitt_Ordner =
        Beschriftung_neu(this, "Lb_intermitt_Ordner", "intermittierend erstellter Ordner:", QRect(16, 360, 240, 20));
    Ed_Ordner_Intermitt = Feld_neu(this, "Ed_Ordner_Intermitt", QRect(260, 356, 356, 26), true);
    // The name of the new folder, without a path. The run reads it from this field and appends it
    // to the folder the user picks.
    Ed_Ordner_Intermitt->setText(QStringLiteral("R4_UAG4rFY3sqfVbxUIn"));
    Label5 = Beschriftung_neu(this, "Label5",
                              "Wählen Sie nun bitte einen beliebigen Ordner auf Ihrer Festplatte aus, in dem dieser "
                              "neue Ordner",
                              QRect(16, 400, 600, 20));
    Label6 = Beschriftung_neu(this, "Label6", "erstellt wird:", QRect(16, 420, 600, 20));
    Bt_Vorgang_starten = Knopf_neu(this, "Bt_Vorgang_starten", "Vorgang starten", QRect(16, 448, 200, 32));
    Label7 = Beschriftung_neu(this, "Label7", "Ihre Wahl des Ortes entscheidet, welche Partition Ihrer Festplatte",
                              QRect(16, 492, 600, 20));
    Label8 = Beschriftung_neu(this, "Label8", "gesäubert wird.", QRect(16, 512, 600, 20));
    Label9 = Beschriftung_neu(this, "Label9",
                              "Den Inhalt Ihres vorübergehend erstellten Ordners einsehen:", QRect(16, 552, 600, 20));
    ED_Wipe_verzeichnis = Feld_neu(this, "ED_Wipe_verzeichnis", QRect(16, 576, 440, 26), true);
    // Filled with the real path as soon as a folder is chosen; the view button opens whatever this
    // field holds.
    ED_Wipe_verzeichnis->setText(QStringLiteral("...."));
    Bt_Wipe_Verzeichnis_sehen =
        Knopf_neu(this, "Bt_Wipe_Verzeichnis_sehen", "Verzeichnis einsehen", QRect(466, 574, 150, 28));
    Bt_Saeubern_verlassen = Knopf_neu(this, "Bt_Saeubern_verlassen", "Fenster schließen", QRect(466, 670, 150, 32));

    verbinden(Bt_Vorgang_starten, &QPushButton::clicked, this, "Festplatte säubern",
              &TForm_HD_Saeubern::Bt_Vorgang_startenClick);
    verbinden(Bt_Vorgang_abbrechen, &QPushButton::clicked, this, "Vorgang abbrechen",
              &TForm_HD_Saeubern::Bt_Vorgang_abbrechenClick);
    verbinden(Bt_Wipe_Verzeichnis_sehen, &QPushButton::clicked, this, "Verzeichnis einsehen",
              &TForm_HD_Saeubern::Bt_Wipe_Verzeichnis_sehenClick);
    verbinden(Bt_Saeubern_verlassen, &QPushButton::clicked, this, "Fenster schließen",
              &TForm_HD_Saeubern::Bt_Saeubern_verlassenClick);
    // Sets the button states once before the first showing. It must come after the buttons are
    // created, as it uses three of them.
    FormShow();
}

void TForm_HD_Saeubern::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    Fehlergrenze("Festplatte säubern: Fenster zeigen", [this] { FormShow(); });
}

void TForm_HD_Saeubern::FormShow() { Knoepfe_im_Lauf(false); }

// Starting is the exact opposite of the other two: while a run goes on it can be cancelled and its
// folder viewed, but no second run can be started from inside its event processing.
void TForm_HD_Saeubern::Knoepfe_im_Lauf(bool lauf)
{
    Bt_Wipe_Verzeichnis_sehen->setEnabled(lauf);
    Bt_Vorgang_abbrechen->setEnabled(lauf);
    Bt_Vorgang_starten->setEnabled(!lauf);
}
