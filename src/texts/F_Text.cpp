/*
 * Wires the text window and turns its events into two actions: storing the shown text and showing
 * another one. Speichern_wenn_geaendert runs when a field is entered or left, when the mouse
 * leaves, and before minimising. Browsing first moves the cursor of QText and then calls
 * Datensatz_anzeigen, which fills the window from the current row. Events of the fields, the
 * output panel and the pin buttons pass through eventFilter, where keys come first, then the
 * mouse, then the saves.
 */
#include "texts/F_Text.h"

#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "lists/FGrd.h"
#include "lists/Form_Vorschau.h"
#include "lists/Texte_neu_abfragen.h"
#include "platform/Dialoge.h"
#include "platform/Fehlergrenze.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/Feld_setzen.h"
#include "texts/Programm_Aufrufe.h"
#include "texts/Textfenster_Nachbarn.h"
#include "texts/Titellaenge.h"
#include "texts/logik/Anheften.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>

// The constructor does not set this pointer. While it is null, Textfenster_verbinden throws, so it
// has to be assigned before other windows connect.
TF_Text* F_Text = nullptr;

// The order matters: aufbauen creates the widgets that verbinden and the layout use.
TF_Text::TF_Text(QWidget* parent) : QWidget(parent)
{
    setObjectName("F_Text");
    setWindowTitle(QStringLiteral("Zettora:   Textfeld"));
    aufbauen();
    verbinden();
    Form_Groesse_aendern();
    // Called once by hand so that date and time show at once, not only after the timer's first
    // interval.
    Timer_Datum_UhrTimer();
    Timer_Datum_Uhr->start();
}

// The leading :: is needed because this method hides the free function of the same name.
void TF_Text::verbinden()
{
    ::verbinden(NEditTitel, &QLineEdit::textChanged, this, "Titel ändern", &TF_Text::Datensatz_wurde_geaendert);
    // Told after the refused edit was undone, outside the field's own input
    // handling; a long title that the program put there was not refused.
    ::verbinden(
        NEditTitel, &QLineEdit::inputRejected, this, "Titel ändern",
        [this] {
            // The length is read when the queued call runs. A title exactly at the limit still
            // brings the message, since a full field is the usual reason for a refusal.
            if (NEditTitel->text().size() <= Titel_hoechstens)
                ShowMessage(Meldung_Titel_zu_lang());
        },
        Qt::QueuedConnection);
    ::verbinden(NMemoText, &QPlainTextEdit::textChanged, this, "Text ändern", &TF_Text::Datensatz_wurde_geaendert);
    ::verbinden(NMemoHinweis, &QPlainTextEdit::textChanged, this, "Hinweis ändern",
                &TF_Text::Datensatz_wurde_geaendert);
    ::verbinden(Ed_Bild_Link, &QLineEdit::textChanged, this, "Link ändern", &TF_Text::Ed_Bild_LinkChange);
    ::verbinden(Ed_Bild_Link, &QLineEdit::editingFinished, this, "Link speichern", &TF_Text::Ed_Bild_LinkEditingDone);
    ::verbinden(Bt__ursprung_Undo, &QPushButton::clicked, this, "Ursprungstext wiederherstellen",
                &TF_Text::Bt__ursprung_UndoClick);
    ::verbinden(Pn_Gespeichert2, &Tafel::geklickt, this, "Text speichern", &TF_Text::Pn_Gespeichert2Click);
    ::verbinden(BtKlein3, &QPushButton::clicked, this, "Fenster verkleinern", &TF_Text::BtKlein3Click);
    ::verbinden(BTEnde, &QPushButton::clicked, this, "Programm beenden", &TF_Text::BTEndeClick);
    ::verbinden(Bt_PinMe, &QPushButton::clicked, this, "Text anheften", &TF_Text::Bt_PinMeClick);
    ::verbinden(Bt_Un_PinMe, &QPushButton::clicked, this, "Text lösen", &TF_Text::Bt_Un_PinMeClick);
    ::verbinden(Bt_Liste_vorher, &QPushButton::clicked, this, "Vorheriger Text", &TF_Text::Bt_Liste_vorherClick);
    ::verbinden(Bt_Liste_hinterher, &QPushButton::clicked, this, "Nächster Text", &TF_Text::Bt_Liste_hinterherClick);
    ::verbinden(Pn__Historie, &Tafel::geklickt, this, "Verlauf", &TF_Text::Pn__HistorieClick);
    ::verbinden(Timer_Datum_Uhr, &QTimer::timeout, this, "Uhrzeit zeigen", &TF_Text::Timer_Datum_UhrTimer);
    // The casts give the list one element type, which the loop needs to deduce it from different
    // widget classes.
    for (QWidget* w : {static_cast<QWidget*>(NEditTitel), static_cast<QWidget*>(NMemoText),
                       static_cast<QWidget*>(NMemoHinweis), static_cast<QWidget*>(Pn_Textausgabe_Gesamtfeld),
                       static_cast<QWidget*>(Bt_PinMe), static_cast<QWidget*>(Bt_Un_PinMe)})
        w->installEventFilter(this);
    Menues_verbinden();
    Bedienung_verbinden();

    // Answers to the data holder.
    Datenhalter_verbinden(&TForm_DB_Init::Andere_Datei_geoeffnet, this, "Angezeigten Text vergessen",
                          [this] { Angezeigten_Text_vergessen(); });
    // The counter goes back before the display, so that a full display counts as the first of the
    // run.
    Datenhalter_verbinden(&TForm_DB_Init::Datenbank_erstellt, this, "Datensatz anzeigen", [this] {
        Aufrufzaehler_zuruecksetzen();
        Datensatz_anzeigen(Anzeige::Teilweise);
    });
    // The link panel belonged to the row just left.
    Datenhalter_verbinden(&TForm_DB_Init::Textzeile_gewechselt, this, "Textliste aktualisieren",
                          [this] { Pn_Bild_Link->hide(); });
}

void TF_Text::BtKlein3Click()
{
    Speichern_wenn_geaendert();
    programm_aufrufe().Anwendung_minimieren();
}

void TF_Text::Bt_PinMeClick()
{
    // The pin is kept in the title itself. The new title must be in the field before the next
    // call, because the save takes the fields as they stand.
    Feld_setzen(NEditTitel, Titel_anheften(Ed_PinMe->text(), NEditTitel->text()));
    Datensatz__updaten_und_Oberflaeche_bearbeiten();
}

void TF_Text::Bt_Un_PinMeClick()
{
    // Uses the pin value now in Ed_PinMe, not the one the title was pinned with.
    Feld_setzen(NEditTitel, Titel_loesen(Ed_PinMe->text(), NEditTitel->text()));
    Datensatz__updaten_und_Oberflaeche_bearbeiten();
}

void TF_Text::Bt_Liste_vorherClick()
{
    // No save is needed here: the display stores a pending edit before it refills the fields.
    Form_DB_Init->QText->Prior();
    Datensatz_anzeigen(Anzeige::Teilweise);
}

void TF_Text::Bt_Liste_hinterherClick()
{
    Form_DB_Init->QText->Next();
    Datensatz_anzeigen(Anzeige::Teilweise);
}

void TF_Text::Pn__HistorieClick()
{
    Texte_neu_abfragen(Sort_Historie, 0, "0");
    // With no row or a single one, the cursor stays where the query left it.
    if (Form_DB_Init->QText->RecordCount() > 1)
        Form_DB_Init->QText->setRecNo(1);
    Listenfenster_heben();
    Datensatz_anzeigen(Anzeige::Teilweise);
}

void TF_Text::Feld_betreten(QWidget* feld)
{
    FGrd->Warnung_ausblenden();
    // Entering the body hides the preview; entering title or hint brings the text buttons instead.
    if (feld == NMemoText)
        Form_Vorschau->hide();
    else
        Textbuttons_ein();
    Listenfilter_pruefen();
    Speichern_wenn_geaendert();
}

bool TF_Text::eventFilter(QObject* o, QEvent* e)
{
    // Qt does not support exceptions passing through its event delivery, so they have to stop at
    // this boundary.
    return Fehlergrenze_Filter("Eingabe im Textfenster", [&] { return Eingabe_filtern(o, e); });
}

bool TF_Text::Eingabe_filtern(QObject* o, QEvent* e)
{
    const bool textfeld = o == NEditTitel || o == NMemoText || o == NMemoHinweis;
    // The type is tested first, which makes the cast to QKeyEvent valid. True swallows the key, so
    // the field does not receive it.
    if (e->type() == QEvent::KeyPress && Taste_im_Feld(o, static_cast<QKeyEvent*>(e)))
        return true;
    // An event consumed here does not reach the saves below.
    if (Maus_im_Fenster(o, e))
        return true;
    switch (e->type()) {
    case QEvent::FocusIn:
        if (textfeld)
            Feld_betreten(static_cast<QWidget*>(o));
        break;
    case QEvent::FocusOut:
        if (textfeld)
            Speichern_wenn_geaendert();
        break;
    case QEvent::Leave:
        // Stores even while the focus stays in the field, so moving the mouse away is enough.
        if (textfeld || o == Pn_Textausgabe_Gesamtfeld)
            Speichern_wenn_geaendert();
        break;
    case QEvent::MouseButtonRelease:
        // A push button emits clicked for the left button only, so the right one is caught here to
        // show the pin value for editing.
        if ((o == Bt_PinMe || o == Bt_Un_PinMe) && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
            Pn_PinMe_Zeichen->show();
            Pn_PinMe_Zeichen->raise();
            Ed_PinMe->show();
        }
        break;
    default:
        break;
    }
    // The base class answers false, so the widget still handles the event after a save.
    return QWidget::eventFilter(o, e);
}

void TF_Text::leaveEvent(QEvent* e)
{
    // After a failed save this does nothing until the next edit, so each further leave does not
    // repeat the error.
    Fehlergrenze("Text speichern", [] { Speichern_wenn_geaendert(); });
    QWidget::leaveEvent(e);
}

void TF_Text::BTEndeClick() { programm_aufrufe().Programm_beenden(); }

// Closing the text window ends the program in order (which stores the text
// first). The window is not hidden: the end either quits the application or
// the program stays with both main windows shown.
void TF_Text::closeEvent(QCloseEvent* e)
{
    // Refused before the end is attempted, so the window stays open even if that call fails or
    // returns.
    e->ignore();
    Fehlergrenze("Programm beenden", [] { programm_aufrufe().Programm_beenden(); });
}

void TF_Text::dragEnterEvent(QDragEnterEvent* e)
{
    // Without this acceptance Qt delivers no drop, so dropEvent sees only drags that carry URLs.
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void TF_Text::dropEvent(QDropEvent* e) { e->acceptProposedAction(); }
