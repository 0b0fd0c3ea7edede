// Status line, caption, clock, the shared word routines and the layout of
// the text window.
#include "datastore/Globale_Routinen.h"
#include "platform/Datum.h"
#include "platform/Dialoge.h"
#include "platform/Farben.h"
#include "platform/Fehlergrenze.h"
#include "platform/Uhr.h"
#include "texts/F_Text.h"
#include "texts/logik/Textfenster_Layout.h"
#include "texts/logik/Textfenster_Texte.h"
#include "texts/logik/Wortroutinen.h"

#include <QApplication>
#include <QTextCursor>
#include <QTextEdit>

// Two empty arguments bring back the resting state, a silver field with the line made from the
// open database. Otherwise the field first shows the flash colour, then the active one, and gets
// its new text last, after the pause.
void TF_Text::Zeige_Pfad(const QString& zusatz, const QString& text)
{
    if (zusatz.isEmpty() && text.isEmpty()) {
        Hintergrund_setzen(Ed_Maus_Hinweis, Farbe_Silber);
        Statuszeile_setzen(Statuszeile_Datenbank(Aktuelle_Datenbank));
        return;
    }
    Hintergrund_setzen(Ed_Maus_Hinweis, Farbe_Hinweiszeile_Aufblitzen);
    // Paints the flash colour now; without this the next line would replace it before Qt got round
    // to drawing the field.
    QApplication::processEvents();
    Hintergrund_setzen(Ed_Maus_Hinweis, Farbe_Verlauf_aktiv);
    uhr().warten(20);
    Statuszeile_setzen(Statuszeile_Text(zusatz, text));
}

// A line longer than the field shows its beginning.
void TF_Text::Statuszeile_setzen(const QString& zeile)
{
    Ed_Maus_Hinweis->setText(zeile);
    // setText leaves the cursor at the end, which would scroll a long line to its tail.
    Ed_Maus_Hinweis->setCursorPosition(0);
}

void TF_Text::Top_Info(Titelart art) { setWindowTitle(Fenstertitel(art, Aktuelle_Datenbank)); }

void TF_Text::Timer_Datum_UhrTimer()
{
    LbAktZeit->setText(" " + Datum_formatieren("dd.mm.yy   hh:mm", uhr().jetzt()) + " ");
}

// --- shared word routines ---

void TF_Text::Wort_Such_Prozedur(QPlainTextEdit* memo, const QString& wort)
{
    // Fragment_finden counts from 1 and returns 0 for no hit, while QTextCursor counts from 0. A
    // hit at 5 for a word of 3 letters therefore selects from cursor position 4 to 7.
    const int fund = Fragment_finden(memo->toPlainText(), wort, zustand.wortsuche_position);
    zustand.wortsuche_position = fund;
    if (fund == 0) {
        ShowMessage("Wort nicht gefunden!\n(Die Suche begann ab der Cursorposition!))");
        return;
    }
    QTextCursor c = memo->textCursor();
    c.setPosition(fund - 1);
    c.setPosition(fund - 1 + int(wort.size()), QTextCursor::KeepAnchor);
    memo->setTextCursor(c);
    memo->setFocus();
    // The next call starts from the position kept here, so repeated searches step on through the
    // text.
    zustand.wortsuche_position = Naechste_Suchposition(fund);
}

// --- layout ---

void TF_Text::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Fehlergrenze("Textfenster anordnen", [this] { Form_Groesse_aendern(); });
}

// The places are computed in one go from the window size and the present size of three panels,
// then applied here.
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
    PnTooltipsanzeige->setGeometry(m.PnTooltipsanzeige);
    Pn_UpdUrsp->setGeometry(m.Pn_UpdUrsp);
    Bt__ursprung_Undo->setGeometry(m.Bt__ursprung_Undo);
    Sich__Kopie->setGeometry(m.Sich__Kopie);
    Pn_Text_Buttons->setGeometry(m.Pn_Text_Buttons);
    Pn_Auswahl->setGeometry(m.Pn_Auswahl);
    // Raised so that no sibling widget sharing its area covers it.
    Pn_Auswahl->raise();
    Pn_Bild_Link->setGeometry(m.Pn_Bild_Link);
    Ed_Bild_Link->setGeometry(m.Ed_Bild_Link);
    // The two small window buttons stay at the right edge.
    BtKlein3->move(width() - 18, 1);
    // In a window 800 wide both buttons sit at x 782, one below the other.
    Bt_Normgr3->move(width() - 18, 20);
}
