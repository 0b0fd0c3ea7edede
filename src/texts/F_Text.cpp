#include "texts/F_Text.h"

#include "datastore/Fenster.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Programm_beenden.h"
#include "lists/FGrd.h"
#include "lists/Texte_neu_abfragen.h"
#include "platform/Datum.h"
#include "platform/Dialoge.h"
#include "platform/Farben.h"
#include "platform/Uhr.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/Feld_setzen.h"
#include "texts/Text_Zustand.h"
#include "texts/Text_speichern.h"
#include "texts/Textfenster_Layout.h"
#include "texts/Textfenster_Nachbarn.h"
#include "texts/Wortroutinen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextEdit>

TF_Text* F_Text = nullptr;

TF_Text::TF_Text(QWidget* parent) : QWidget(parent)
{
    setObjectName("F_Text");
    setWindowTitle(QStringLiteral("Zettora:   Textfeld"));
    aufbauen();
    verbinden();
    Form_Groesse_aendern();
    Timer_Datum_UhrTimer();
    Timer_Datum_Uhr->start();
}

void TF_Text::verbinden()
{
    connect(NEditTitel, &QLineEdit::textChanged, this, &TF_Text::Datensatz_wurde_geaendert);
    connect(NMemoText, &QPlainTextEdit::textChanged, this, &TF_Text::Datensatz_wurde_geaendert);
    connect(NMemoHinweis, &QPlainTextEdit::textChanged, this, &TF_Text::Datensatz_wurde_geaendert);
    connect(Ed_Bild_Link, &QLineEdit::textChanged, this, &TF_Text::Ed_Bild_LinkChange);
    connect(Ed_Bild_Link, &QLineEdit::editingFinished, this, &TF_Text::Ed_Bild_LinkEditingDone);
    connect(Bt__ursprung_Undo, &QPushButton::clicked, this, &TF_Text::Bt__ursprung_UndoClick);
    connect(Pn_Gespeichert2, &Tafel::geklickt, this, &TF_Text::Pn_Gespeichert2Click);
    connect(BtKlein3, &QPushButton::clicked, this, &TF_Text::BtKlein3Click);
    connect(BTEnde, &QPushButton::clicked, this, &TF_Text::BTEndeClick);
    connect(Bt_PinMe, &QPushButton::clicked, this, &TF_Text::Bt_PinMeClick);
    connect(Bt_Un_PinMe, &QPushButton::clicked, this, &TF_Text::Bt_Un_PinMeClick);
    connect(Bt_Liste_vorher, &QPushButton::clicked, this, &TF_Text::Bt_Liste_vorherClick);
    connect(Bt_Liste_hinterher, &QPushButton::clicked, this, &TF_Text::Bt_Liste_hinterherClick);
    connect(Pn__Historie, &Tafel::geklickt, this, &TF_Text::Pn__HistorieClick);
    connect(Timer_Datum_Uhr, &QTimer::timeout, this, &TF_Text::Timer_Datum_UhrTimer);
    for (QWidget* w : {static_cast<QWidget*>(NEditTitel), static_cast<QWidget*>(NMemoText),
                       static_cast<QWidget*>(NMemoHinweis), static_cast<QWidget*>(Pn_Textausgabe_Gesamtfeld),
                       static_cast<QWidget*>(Bt_PinMe), static_cast<QWidget*>(Bt_Un_PinMe)})
        w->installEventFilter(this);
}

// --- change detection and the save cycle ---

void TF_Text::Datensatz_wurde_geaendert()
{
    Speicheranzeigen_faerben(0x0000FF);
    Text_geaendert = 1;
    Fenster_verbergen("Form_cry_Maske");
    Bt__ursprung_Undo->setEnabled(true);
}

void TF_Text::Datensatz__updaten_und_Oberflaeche_bearbeiten()
{
    // Runs from focus handlers and itself leads to a display: never nested.
    if (speichern_laeuft)
        return;
    struct Sperre {
        bool& b;
        explicit Sperre(bool& x) : b(x) { b = true; }
        ~Sperre() { b = false; }
    } sperre(speichern_laeuft);

    const QString id = Aktuelle_Text_ID;
    Text_speichern(NEditTitel->text(), NMemoText->toPlainText(), NMemoHinweis->toPlainText(), id,
                   Ed_Bild_Link->text());
    Link_geaendert = 0;
    Abfrage* q = Form_DB_Init->QText;
    q->Refresh();
    if (q->RecordCount() == 0)
        Alle_Texte_laden();
    Text_finden_ID(id, 0);
    Speicheranzeigen_faerben(0x008000);
    Aufrufstempel_schreiben(id);
    Text_geaendert = 0;
}

void Speichern_wenn_geaendert()
{
    if (Text_geaendert == 1 && F_Text)
        F_Text->Datensatz__updaten_und_Oberflaeche_bearbeiten();
}

void Undo_Inhalt_merken()
{
    Undo_Titel = F_Text->NEditTitel->text();
    Undo_Text = F_Text->NMemoText->toPlainText();
    Undo_Hinweis = F_Text->NMemoHinweis->toPlainText();
}

void TF_Text::UnDo_gemerkten_Inhalt_einlesen()
{
    Feld_setzen(NEditTitel, Undo_Titel);
    Feld_setzen(NMemoText, Undo_Text);
    Feld_setzen(NMemoHinweis, Undo_Hinweis);
    Undo_Inhalt_merken();
    if (Text_geaendert == 1)
        Bt__ursprung_Undo->setEnabled(true);
}

void TF_Text::Bt__ursprung_UndoClick()
{
    UnDo_gemerkten_Inhalt_einlesen();
    Datensatz__updaten_und_Oberflaeche_bearbeiten();
}

void TF_Text::Pn_Gespeichert2Click() { Datensatz__updaten_und_Oberflaeche_bearbeiten(); }

void TF_Text::Ed_Bild_LinkChange() { Link_geaendert = 1; }

void TF_Text::Ed_Bild_LinkEditingDone() { Link_speichern(); }

void TF_Text::BtKlein3Click()
{
    Speichern_wenn_geaendert();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow())
            w->showMinimized();
}

void TF_Text::Bt_PinMeClick()
{
    Feld_setzen(NEditTitel, Ed_PinMe->text() + NEditTitel->text());
    Datensatz__updaten_und_Oberflaeche_bearbeiten();
}

void TF_Text::Bt_Un_PinMeClick()
{
    const QString praefix = Ed_PinMe->text();
    if (!praefix.isEmpty() && NEditTitel->text().startsWith(praefix))
        Feld_setzen(NEditTitel, NEditTitel->text().mid(praefix.size()));
    Datensatz__updaten_und_Oberflaeche_bearbeiten();
}

void TF_Text::Bt_Liste_vorherClick()
{
    Form_DB_Init->QText->Prior();
    Datensatz_anzeigen(0);
}

void TF_Text::Bt_Liste_hinterherClick()
{
    Form_DB_Init->QText->Next();
    Datensatz_anzeigen(0);
}

void TF_Text::Pn__HistorieClick()
{
    Texte_neu_abfragen(7, 0, "0");
    if (Form_DB_Init->QText->RecordCount() > 1)
        Form_DB_Init->QText->setRecNo(1);
    if (FGrd)
        FGrd->raise();
    Datensatz_anzeigen(0);
}

void TF_Text::Feld_betreten(QWidget* feld)
{
    FGrd_Komponente_zeigen("Pn_Warnung", false);
    if (feld == NMemoText)
        Fenster_verbergen("Form_Vorschau");
    else
        Textbuttons_ein();
    Listenfilter_pruefen();
    Speichern_wenn_geaendert();
}

bool TF_Text::eventFilter(QObject* o, QEvent* e)
{
    const bool textfeld = o == NEditTitel || o == NMemoText || o == NMemoHinweis;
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
        if (textfeld || o == Pn_Textausgabe_Gesamtfeld)
            Speichern_wenn_geaendert();
        break;
    case QEvent::MouseButtonRelease:
        if ((o == Bt_PinMe || o == Bt_Un_PinMe) && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
            Pn_PinMe_Zeichen->show();
            Pn_PinMe_Zeichen->raise();
            Ed_PinMe->show();
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(o, e);
}

void TF_Text::leaveEvent(QEvent* e)
{
    Speichern_wenn_geaendert();
    QWidget::leaveEvent(e);
}

void TF_Text::BTEndeClick() { Programm_beenden(); }

// Closing the text window ends the program in order (which stores the text first).
void TF_Text::closeEvent(QCloseEvent* e)
{
    e->accept();
    Programm_beenden();
}

void TF_Text::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void TF_Text::dropEvent(QDropEvent* e) { e->acceptProposedAction(); }

// --- status line, caption, clock ---

void TF_Text::Zeige_Pfad(const QString& zusatz, const QString& text)
{
    if (zusatz.isEmpty() && text.isEmpty()) {
        Hintergrund_setzen(Ed_Maus_Hinweis, 0xC0C0C0);
        Ed_Maus_Hinweis->setText("Pfad zur DB: " + Aktuelle_Datenbank);
        return;
    }
    Hintergrund_setzen(Ed_Maus_Hinweis, 0xE3F3D4);
    QApplication::processEvents();
    Hintergrund_setzen(Ed_Maus_Hinweis, Farbe_Verlauf_aktiv);
    uhr().warten(20);
    const QString t = text.size() < 3 ? QStringLiteral("- * - * - * -     ") : text;
    const QString z = zusatz.size() <= 1 ? QString() : zusatz;
    Ed_Maus_Hinweis->setText(t + z);
}

void TF_Text::Top_Info(int v)
{
    setWindowTitle("Zettora:   " + (v == 1 ? QStringLiteral("Textfeld") : "Pfad zur DB: " + Aktuelle_Datenbank));
}

void TF_Text::Timer_Datum_UhrTimer()
{
    LbAktZeit->setText(" " + Datum_formatieren("dd.mm.yy   hh:mm", uhr().jetzt()) + " ");
}

// --- shared word routines ---

QString TF_Text::Wort_extrahieren(QWidget* feld, int position)
{
    QString text;
    if (auto* e = qobject_cast<QLineEdit*>(feld))
        text = e->text();
    else if (auto* m = qobject_cast<QPlainTextEdit*>(feld))
        text = m->toPlainText();
    else if (auto* t = qobject_cast<QTextEdit*>(feld))
        text = t->toPlainText();
    return Wort_an_Position(text, position);
}

void TF_Text::Wort_Such_Prozedur(QPlainTextEdit* memo, const QString& wort)
{
    const int fund = Fragment_finden(memo->toPlainText(), wort, Wortsuche_Position);
    Wortsuche_Position = fund;
    if (fund == 0) {
        ShowMessage("Wort nicht gefunden!\n(Die Suche begann ab der Cursorposition!))");
        return;
    }
    QTextCursor c = memo->textCursor();
    c.setPosition(fund - 1);
    c.setPosition(fund - 1 + int(wort.size()), QTextCursor::KeepAnchor);
    memo->setTextCursor(c);
    memo->setFocus();
    Wortsuche_Position = Naechste_Suchposition(fund);
}

// --- layout ---

void TF_Text::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Form_Groesse_aendern();
}

void TF_Text::Form_Groesse_aendern()
{
    const Textfenster_Masse m =
        Textfenster_Layout(width(), height(), Pn_Hinweise->height(), Pn_Ende->width(), Pn_Text_Buttons->height());
    Pn_Textausgabe_Gesamtfeld->setGeometry(m.Pn_Textausgabe_Gesamtfeld);
    NEditTitel->setGeometry(m.NEditTitel);
    Pn_Hinweise->setGeometry(m.Pn_Hinweise);
    BtAndereRubrik->setGeometry(m.BtAndereRubrik);
    Ed_Rubrik->setGeometry(m.Ed_Rubrik);
    NMemoText->setGeometry(m.NMemoText);
    NMemoHinweis->setGeometry(m.NMemoHinweis);
    Pn_Ende->setGeometry(m.Pn_Ende);
    Ed_Maus_Hinweis->setGeometry(m.Ed_Maus_Hinweis);
    Pn_Text_Buttons->setGeometry(m.Pn_Text_Buttons);
    Pn_Auswahl->setGeometry(m.Pn_Auswahl);
    Pn_Auswahl->raise();
    Pn_Bild_Link->setGeometry(m.Pn_Bild_Link);
    Ed_Bild_Link->setGeometry(m.Ed_Bild_Link);
    // The two small window buttons stay at the right edge.
    BtKlein3->move(width() - 18, 1);
    Bt_Normgr3->move(width() - 18, 20);
}
