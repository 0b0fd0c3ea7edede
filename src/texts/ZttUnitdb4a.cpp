/*
 * Runs the input mask for a new text: three fields, four buttons and the same actions on keys.
 * Input typed or read from a file stays in the widgets until Neueingabe_via_Maske checks it,
 * stores it, shows the stored row and offers a keyword for linking. Closing or Escape only hides
 * the mask with its content, while a successful save empties it. Keys reach Taste through the
 * event filter on the fields and buttons, or through keyPressEvent when none of them has the
 * focus. The global pointer must be set before Neueingabe_Maske_zeigen is called.
 */
#include "texts/ZttUnitdb4a.h"

#include "datastore/Form_DB_Init.h"
#include "datastore/Kleine_Routinen.h"
#include "platform/Bausteine.h"
#include "platform/Datum.h"
#include "platform/Dialoge.h"
#include "platform/Farben.h"
#include "platform/Fehlergrenze.h"
#include "platform/Fenster_zeigen.h"
#include "platform/Uhr.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/Form_Import.h"
#include "texts/Programm_Aufrufe.h"
#include "texts/Schlagworte.h"
#include "texts/Text_einfuegen.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

TZttUnitdb4a* ZttUnitdb4a = nullptr;

TZttUnitdb4a::TZttUnitdb4a(QWidget* parent) : QWidget(parent)
{
    setObjectName("ZttUnitdb4a");
    setWindowTitle(QStringLiteral("Zettora:       Neueingabe Text "));
    // Runs before the fields exist; Qt holds the resize event back until the hidden window is
    // about to be shown, so resizeEvent finds the pointers set.
    resize(Mindestbreite, 673);

    Lb_Neueingabe = Beschriftung_neu(this, "Lb_Neueingabe", QStringLiteral("Neueingabe Text"), {10, 4, 200, 20});
    Lb_Verschlagworten = Beschriftung_neu(
        this, "Lb_Verschlagworten",
        QStringLiteral("Den neuen Text sollten Sie am besten jetzt gleich noch verschlagworten!!"), {220, 4, 490, 20});
    Schriftfarbe_setzen(Lb_Verschlagworten, Farbe_Blau);
    Lb_Titel = Beschriftung_neu(this, "Lb_Titel", QStringLiteral("Titel:"), {10, 28, 60, 20});
    EdNotizenTitelA = Baustein<QLineEdit>(this, "EdNotizenTitelA", QRect(10, 48, 695, 26));
    QFont fett = EdNotizenTitelA->font();
    fett.setBold(true);
    EdNotizenTitelA->setFont(fett);
    EdNotizenTitelA->setToolTip(QStringLiteral("Der Titel des neuen Textes (mindestens 3 Zeichen)"));
    MemoNotizenTextA = Baustein<QPlainTextEdit>(this, "MemoNotizenTextA", QRect(10, 80, 695, 440));
    MemoNotizenTextA->setToolTip(QStringLiteral("Der neue Text (mindestens 3 Zeichen)"));
    Lb_Hinweise = Beschriftung_neu(this, "Lb_Hinweise", QStringLiteral("Hinweise:"), {10, 526, 80, 20});
    MemoNotizenHinweisA = Baustein<QPlainTextEdit>(this, "MemoNotizenHinweisA", QRect(98, 526, 607, 80));
    MemoNotizenHinweisA->setToolTip(
        QStringLiteral("Hinweise zum Text; leer bleibt hier das Datum und die Uhrzeit der Speicherung"));

    Pn_Knoepfe = Baustein<QFrame>(this, "Pn_Knoepfe", QRect(10, 614, 695, 40));
    BtNeuTextspeichern =
        Knopf_neu(Pn_Knoepfe, "BtNeuTextspeichern", QStringLiteral("Text speichern [F6]"), {0, 6, 165, 28});
    BtNeuTextspeichern->setToolTip(QStringLiteral("Speichert den Text als neuen Text in der Datenbank"));
    BtFileLaden = Knopf_neu(Pn_Knoepfe, "BtFileLaden", QStringLiteral("File laden [Strg-F7]"), {175, 6, 165, 28});
    BtFileLaden->setToolTip(QStringLiteral("Füllt die Felder aus einer Datei; gespeichert wird erst mit [F6]"));
    BtNotizenleeren = Knopf_neu(Pn_Knoepfe, "BtNotizenleeren", QStringLiteral("Feld leeren [F8]"), {350, 6, 165, 28});
    BtNotizenleeren->setToolTip(QStringLiteral("Leert alle drei Eingabefelder"));
    BTFensterzu = Knopf_neu(Pn_Knoepfe, "BTFensterzu", QStringLiteral("Abbrechen [Esc]"), {525, 6, 165, 28});
    BTFensterzu->setToolTip(
        QStringLiteral("Schließt die Maske; Ihre Eingaben bleiben für das nächste Öffnen erhalten"));

    verbinden(BtNeuTextspeichern, &QPushButton::clicked, this, "Text speichern", [this] { Neueingabe_via_Maske(); });
    verbinden(BtFileLaden, &QPushButton::clicked, this, "File laden", [this] { File_Laden(); });
    verbinden(BtNotizenleeren, &QPushButton::clicked, this, "Feld leeren", [this] { Neueingabefelder_leeren(); });
    verbinden(BTFensterzu, &QPushButton::clicked, this, "Abbrechen", [this] { Neueingabe_beenden(); });

    // Key preview, and the mouse over a field gives the mask the focus.
    for (QWidget* w : std::initializer_list<QWidget*>{EdNotizenTitelA, MemoNotizenTextA, MemoNotizenHinweisA,
                                                      BtNeuTextspeichern, BtFileLaden, BtNotizenleeren, BTFensterzu})
        w->installEventFilter(this);
}

void Neueingabe_Maske_zeigen()
{
    TZttUnitdb4a* m = ZttUnitdb4a;
    // Each opening restores the height of 673 and keeps the current width.
    m->resize(m->width(), 673);
    Fenster_zeigen(m);
    m->EdNotizenTitelA->setFocus();
}

// The two shortfalls add up to one code, so each combination has its own message: 1 + 2 = 3 means
// both, and the focus then goes to the title.
int TZttUnitdb4a::Text_Speichern__Check(const QString& titel, const QString& text)
{
    int ergebnis = 0;
    // Bytes are counted, not characters: "äb" is 3 bytes in UTF-8 and passes, "ab" is 2 and does
    // not.
    if (titel.toUtf8().size() < 3)
        ergebnis += 1;
    if (text.toUtf8().size() < 3)
        ergebnis += 2;
    if (ergebnis == 1) {
        ShowMessage(QStringLiteral("Bitte geben Sie dem Text noch einen längeren Titel!"));
        EdNotizenTitelA->setFocus();
    } else if (ergebnis == 2) {
        ShowMessage(QStringLiteral("Der eingegebene Text ist zu kurz!"));
        MemoNotizenTextA->setFocus();
    } else if (ergebnis == 3) {
        ShowMessage(QStringLiteral("Der eingegebene Text ist zu kurz und hat noch keinen validen Titel !"));
        EdNotizenTitelA->setFocus();
    }
    return ergebnis;
}

void TZttUnitdb4a::Neueingabe_via_Maske()
{
    const QString titel = Trimmen(EdNotizenTitelA->text());
    const QString text = Trimmen(MemoNotizenTextA->toPlainText());
    QString hinweis = Trimmen(MemoNotizenHinweisA->toPlainText());
    // The trimmed values go back into the fields before the check, so the user sees exactly what
    // is measured and stored.
    EdNotizenTitelA->setText(titel);
    MemoNotizenTextA->setPlainText(text);
    MemoNotizenHinweisA->setPlainText(hinweis);
    if (Text_Speichern__Check(titel, text) != 0)
        return;
    // Comes after the check, so a refused entry does not get a date and time as its hint.
    if (hinweis.isEmpty()) {
        hinweis = Datum_formatieren("dd mm yyyy   tt", uhr().jetzt());
        MemoNotizenHinweisA->setPlainText(hinweis);
    }

    // An exception from here leaves the input in the mask, because the fields are emptied only
    // further down.
    const QString id =
        Text_einfuegen({.rTitel = titel, .rText = text, .rHinweis = hinweis, .rFKRubrik = QStringLiteral("1")});
    // The list is loaded again first so that the search by id can find the new row; the display
    // and the title read below depend on that row being current.
    Alle_Texte_laden();
    Text_finden_ID(id, Fehlmeldung::Melden);
    Datensatz_anzeigen(Anzeige::Teilweise);
    Default_SW_sichern();
    Neueingabemaske_entfernen();

    // The keyword offered is the current row of QSchlag. The title is read from QText because the
    // mask's fields are already empty by now.
    Abfrage* schlagwort = Form_DB_Init->QSchlag;
    Schlagwort_zuordnen(schlagwort->AsString("rID"), schlagwort->AsString("rSchlagw"), id,
                        Form_DB_Init->QText->AsString(Textspalte::rTitel), SW_Herkunft::Schlagwortliste, Rueckfrage::Mit,
                        Textschlagworte::Neu_zeigen);
}

// Replaces all three fields without asking; an empty path from the file dialog leaves them
// untouched.
void TZttUnitdb4a::File_Laden()
{
    const QString pfad = Datei_waehlen();
    if (pfad.isEmpty())
        return;
    const Funktions_Rueck_globl0 r = Form_Import->Datei_pruefen(pfad, Datum_formatieren("yymmdd_hhnn", uhr().jetzt()));
    Felder_fuellen(r.Titel, r.Text, r.Hinweis);
}

void TZttUnitdb4a::Felder_fuellen(const QString& titel, const QString& text, const QString& hinweis)
{
    EdNotizenTitelA->setText(titel);
    MemoNotizenTextA->setPlainText(text);
    MemoNotizenHinweisA->setPlainText(hinweis);
}

void TZttUnitdb4a::Speichern_fokussieren() { BtNeuTextspeichern->setFocus(); }

void TZttUnitdb4a::Neueingabefelder_leeren()
{
    if (Sicherheitsabfrage(QStringLiteral("Sollen die die Eingabefelder geleert werden?"))) {
        EdNotizenTitelA->clear();
        MemoNotizenTextA->clear();
        MemoNotizenHinweisA->clear();
    }
    // Reached after a No as well, so typing can go on in the title either way.
    EdNotizenTitelA->setFocus();
}

void TZttUnitdb4a::Neueingabe_beenden() { hide(); }

void TZttUnitdb4a::Neueingabemaske_entfernen()
{
    EdNotizenTitelA->clear();
    MemoNotizenTextA->clear();
    MemoNotizenHinweisA->clear();
    hide();
}

// Only the key code is tested, not the modifiers, so F7 and Ctrl+F7 both load a file. Keys the
// mask does not use go to the dispatcher, whose answer decides whether the key is swallowed.
bool TZttUnitdb4a::Taste(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_F6:
        Neueingabe_via_Maske();
        return true;
    case Qt::Key_F7:
        File_Laden();
        return true;
    case Qt::Key_F8:
        Neueingabefelder_leeren();
        return true;
    case Qt::Key_Escape:
        Neueingabe_beenden();
        return true;
    default:
        break;
    }
    const bool genommen = programm_aufrufe().FormKeyDown(e);
    raise();
    return genommen;
}

// Sees events before the field or button does: true keeps the key from the widget, while a key
// nobody took returns false and goes on to be typed.
bool TZttUnitdb4a::eventFilter(QObject* o, QEvent* e)
{
    return Fehlergrenze_Filter("Neueingabe: Eingabe", [&] {
        if (e->type() == QEvent::KeyPress)
            return Taste(static_cast<QKeyEvent*>(e));
        if (e->type() == QEvent::Enter && (o == EdNotizenTitelA || o == MemoNotizenTextA || o == MemoNotizenHinweisA))
            activateWindow();
        return false;
    });
}

// With a focused child the filter has already run Taste, so the key ends here; a second run would
// offer the dispatcher a key it has just declined. Without one, Taste runs here, and a key it
// leaves goes to QWidget.
void TZttUnitdb4a::keyPressEvent(QKeyEvent* e)
{
    // A key a field passed on was seen by the preview already.
    const bool gesehen = focusWidget() && focusWidget() != this;
    if (!gesehen && !Fehlergrenze_Filter("Neueingabe: Taste", [&] { return Taste(e); }))
        QWidget::keyPressEvent(e);
}

void TZttUnitdb4a::closeEvent(QCloseEvent* e)
{
    // Closing never stores; the fields keep their content.
    e->accept();
    Fehlergrenze("Neueingabe beenden", [this] { Neueingabe_beenden(); });
}

void TZttUnitdb4a::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Keeps the proportions of the constructor: width 720 gives 695 for title and text and 695 -
    // 88 = 607 for the hints, which start 88 further right.
    const int titelbreite = width() - 25;
    EdNotizenTitelA->resize(titelbreite, EdNotizenTitelA->height());
    MemoNotizenTextA->resize(titelbreite, MemoNotizenTextA->height());
    MemoNotizenHinweisA->resize(titelbreite - 88, MemoNotizenHinweisA->height());
}

void TZttUnitdb4a::enterEvent(QEnterEvent* e)
{
    activateWindow();
    QWidget::enterEvent(e);
}
