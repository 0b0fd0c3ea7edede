/*
 * Builds the command box and turns typing and clicks into commands. A key release in the edit or a
 * mouse release in the list arrives in eventFilter and ends in Eingabe_checken, which looks the
 * text up with Shortcut_finden and hands a match to Ausfuehren. Closing only hides the window, so
 * the same widgets serve the next Oeffnen_bei, which empties the edit first.
 */
#include "lists/Form_Shortcut.h"

#include "lists/Form_Shortcut_Beispiel.h"
#include "lists/Listen_Aufrufe.h"
#include "lists/logik/Shortcut_Tabelle.h"
#include "platform/Bausteine.h"
#include "platform/Esc_Taste.h"
#include "platform/Fehlergrenze.h"
#include "platform/Fenster_zeigen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

TForm_Shortcut* Form_Shortcut = nullptr;

TForm_Shortcut::TForm_Shortcut(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_Shortcut");
    setWindowTitle(QStringLiteral("Meine Shortcuts"));
    resize(595, 630);
    Hintergrund_setzen(this, Farbe_Shortcut);

    Ed_Screenshot = Feld_neu(this, "Ed_Screenshot", QRect(8, 8, 80, 29));
    Hintergrund_setzen(Ed_Screenshot, Farbe_Shortcut_Feld);
    Lb_ungueltig = Beschriftung_neu(this, "Lb_ungueltig", "--", QRect(102, 8, 220, 16));
    QFont fett = Lb_ungueltig->font();
    fett.setBold(true);
    fett.setPixelSize(12);
    Lb_ungueltig->setFont(fett);
    Schriftfarbe_setzen(Lb_ungueltig, Farbe_Blau);
    Label1 = Beschriftung_neu(this, "Label1", QStringLiteral("Die [Esc]-Taste schließt das Fenster"),
                              QRect(96, 24, 226, 16));
    Schriftfarbe_setzen(Label1, Farbe_Blau);
    Bt_Anwendungsbeispiel = Knopf_neu(this, "Bt_Anwendungsbeispiel", "Anwendungsbeispiele", QRect(328, 12, 232, 25));
    Mm_Shortcut = Baustein<QPlainTextEdit>(this, "Mm_Shortcut", QRect(8, 48, 560, 552));
    Mm_Shortcut->setPlainText(Shortcut_Liste_Zeilen().join('\n'));
    Mm_Shortcut->setLineWrapMode(QPlainTextEdit::NoWrap);
    Mm_Shortcut->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Mm_Shortcut->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Hintergrund_setzen(Mm_Shortcut, Farbe_Shortcut_Feld);
    QFont liste = Mm_Shortcut->font();
    liste.setBold(true);
    liste.setPixelSize(13);
    Mm_Shortcut->setFont(liste);

    verbinden(Bt_Anwendungsbeispiel, &QPushButton::clicked, this, QStringLiteral("Anwendungsbeispiele"),
              [this] { Bt_AnwendungsbeispielClick(); });
    Ed_Screenshot->installEventFilter(this);
    // A QPlainTextEdit receives its mouse events through its viewport, so a filter on Mm_Shortcut
    // itself would miss clicks in the text.
    Mm_Shortcut->viewport()->installEventFilter(this);
    Esc_verbinden(this, QStringLiteral("Shortcut"), [this] { hide(); });
}

void TForm_Shortcut::Oeffnen_bei(const QPoint& ort)
{
    move(ort);
    Ed_Screenshot->clear();
    Fenster_zeigen(this);
    Ed_Screenshot->setFocus();
    // Lets the pending show and focus events run before the caller goes on.
    QApplication::processEvents();
}

void TForm_Shortcut::Beiseite_legen()
{
    hide();
    // Only y changes, to 5000; the next Oeffnen_bei moves the box back to a real place.
    move(x(), 5000);
}

bool TForm_Shortcut::eventFilter(QObject* o, QEvent* e)
{
    // On release the character typed by the key press is already in the edit, so text() is
    // complete.
    if (o == Ed_Screenshot && e->type() == QEvent::KeyRelease) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        Fehlergrenze(QStringLiteral("Shortcut"), [&] { Ed_ScreenshotKeyUp(taste); });
    } else if (o == Mm_Shortcut->viewport() && e->type() == QEvent::MouseButtonRelease) {
        Fehlergrenze(QStringLiteral("Shortcut"), [&] { Mm_ShortcutMouseUp(); });
    }
    // The filter only observes: false passes the event on, so edit and list still handle it
    // themselves.
    return false;
}

void TForm_Shortcut::Ed_ScreenshotKeyUp(int taste)
{
    if (taste == Qt::Key_Escape)
        hide();
    Eingabe_checken(Ed_Screenshot->text());
}

void TForm_Shortcut::Mm_ShortcutMouseUp()
{
    const QString wort = aufrufe().Wort_extrahieren(Mm_Shortcut, Mm_Shortcut->textCursor().position());
    Ed_Screenshot->setFocus();
    // setText causes no key release, so the check has to be called directly afterwards.
    Ed_Screenshot->setText(wort);
    Eingabe_checken(wort);
}

void TForm_Shortcut::Eingabe_checken(const QString& eingabe)
{
    Schriftfarbe_setzen(Lb_ungueltig, Farbe_Rot);
    Lb_ungueltig->clear();
    if (const Shortcut* s = Shortcut_finden(eingabe)) {
        // Both paths run the command and hide the box; only the order differs. Without the flag
        // the box stays visible until Ausfuehren has returned.
        if (s->zuerst_schliessen) {
            hide();
            Ausfuehren(*s);
            return;
        }
        Ausfuehren(*s);
        hide();
        return;
    }
    // One byte waits for the second letter.
    if (eingabe.toUtf8().size() > 1) {
        // Emptying the edit lets the next key start a new code. A single "f" is one byte and never
        // gets here, while a lone "ä" is two bytes in UTF-8 and does.
        Ed_Screenshot->clear();
        Lb_ungueltig->setText(QStringLiteral("kein gültiger Shortcut!"));
        Ed_Screenshot->setFocus();
    }
}

void TForm_Shortcut::Bt_AnwendungsbeispielClick()
{
    const QScreen* schirm = QGuiApplication::primaryScreen();
    const int breite = schirm ? schirm->size().width() : 1920;
    // Leaves 30 pixels beside the width reserved for the worksheet: with a screen of 1920 and a
    // worksheet of 700, x is 1920 - 700 - 30 = 1190.
    Form_Shortcut_Beispiel->move(breite - aufrufe().Arbeitsblatt_Breite() - 30, 20);
    hide();
    Fenster_zeigen(Form_Shortcut_Beispiel);
}
