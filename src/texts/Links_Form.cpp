/*
 * Provides an editable page of links, kept in the link list file and opened by F4 or double click.
 * An event filter on the child widgets catches the keys and the list's double clicks, while keys
 * that land on the window itself take a second way to the same key handler. Closing by button or
 * Escape writes the editor's whole text to the file. Links_laden therefore has to run before the
 * first close, or the introductory text from the constructor would replace the stored links.
 */
#include "texts/Links_Form.h"

#include "platform/Bausteine.h"
#include "platform/Desktop.h"
#include "platform/Fehlergrenze.h"
#include "texts/F_Text.h"
#include "texts/Linkliste.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

TLinks_Form* Links_Form = nullptr;

TLinks_Form::TLinks_Form(QWidget* parent) : QWidget(parent)
{
    setObjectName("Links_Form");
    setWindowTitle(QStringLiteral("Meine Links        ( aufrufbar mit [F4] oder \"Doppelklick\" )"));
    setAcceptDrops(true);
    resize(635, 636);

    Pn_Links = Baustein<QFrame>(this, "Pn_Links", QRect(0, 0, 635, 636));
    Mm_Links = Baustein<QPlainTextEdit>(Pn_Links, "Mm_Links", QRect(10, 10, 615, 560));
    Mm_Links->setTabChangesFocus(true);
    Mm_Links->setFocusPolicy(Qt::ClickFocus);
    Mm_Links->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Mm_Links->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Mm_Links->setLineWrapMode(QPlainTextEdit::NoWrap);
    Mm_Links->setPlainText(
        QStringLiteral("Hier können Sie Ihre bevorzugten Links sammeln:\n"
                       "Pfade zu Dateien und Ordnern oder Internet-Adressen, eine je Zeile.\n"
                       "Ein Link wird mit einem Doppelklick aufgerufen, oder mit dem Cursor auf dem Wort und [F4]."));
    Bt_Links_ende =
        Knopf_neu(Pn_Links, "Bt_Links_ende", QStringLiteral("Diese Seite schließen   [Esc] "), {10, 586, 200, 28});
    MM_LInks_Label1 = Beschriftung_neu(
        Pn_Links, "MM_LInks_Label1",
        QStringLiteral("Link aufrufen: Doppelklick oder Cursor auf das Wort und dann: [F4]"), {216, 586, 414, 20});
    MM_LInks_Label2 = Beschriftung_neu(Pn_Links, "MM_LInks_Label2", QStringLiteral("Wortsuche aufrufen:  [Strg+F]"),
                                       {216, 606, 414, 20});
    Pn_Wortsuche_Links = Baustein<QFrame>(Pn_Links, "Pn_Wortsuche_Links", QRect(10, 4, 300, 36));
    Ed_Wort_suchen_cry = Feld_neu(Pn_Wortsuche_Links, "Ed_Wort_suchen_cry", {4, 5, 130, 26});
    Bt_Wort__suchen = Knopf_neu(Pn_Wortsuche_Links, "Bt_Wort__suchen", QStringLiteral("Wort suchen"), {138, 5, 90, 26});
    Bt_Wort__suchen_Ende =
        Knopf_neu(Pn_Wortsuche_Links, "Bt_Wort__suchen_Ende", QStringLiteral("Ende"), {232, 5, 62, 26});
    Pn_Wortsuche_Links->hide();

    verbinden(Bt_Links_ende, &QPushButton::clicked, this, "Link-Liste schließen", [this] { Links_ende(); });
    verbinden(Bt_Wort__suchen, &QPushButton::clicked, this, "Wort suchen",
              [this] { F_Text->Wort_Such_Prozedur(Mm_Links, Ed_Wort_suchen_cry->text()); });
    verbinden(Bt_Wort__suchen_Ende, &QPushButton::clicked, this, "Wortsuche beenden",
              [this] { Wortsuche_zeigen(false); });

    // The children are watched singly, because a key press goes to the widget with the focus.
    // Mouse events of a QPlainTextEdit arrive at its viewport, which needs a filter of its own.
    for (QWidget* w : std::initializer_list<QWidget*>{Mm_Links, Bt_Links_ende, Ed_Wort_suchen_cry, Bt_Wort__suchen,
                                                      Bt_Wort__suchen_Ende})
        w->installEventFilter(this);
    Mm_Links->viewport()->installEventFilter(this);
}

// Lays the page out by hand for the current size. At height 636 the list runs from 10 to 576 and
// the button stands at 586; with the search panel of height 36 open the list runs from 46 to 576,
// so its lower edge stays put.
void TLinks_Form::Groesse_resize()
{
    Pn_Links->setGeometry(0, 0, width(), height());
    // The open word search stands above the list, which gives way to it.
    const int suche = Pn_Wortsuche_Links->isHidden() ? 0 : Pn_Wortsuche_Links->height();
    Mm_Links->setGeometry(10, 10 + suche, Pn_Links->width() - 10, Pn_Links->height() - 70 - suche);
    Bt_Links_ende->move(Bt_Links_ende->x(), Pn_Links->height() - 50);
    MM_LInks_Label1->move(MM_LInks_Label1->x(), Bt_Links_ende->y());
    MM_LInks_Label2->move(MM_LInks_Label2->x(), Bt_Links_ende->y() + 20);
}

// Without a file the introductory text in the editor is written out and becomes the first content,
// so the next call finds a file to read.
void TLinks_Form::Links_laden()
{
    if (QFileInfo::exists(Linkliste_Datei()))
        Mm_Links->setPlainText(Linkliste_lesen());
    else
        Linkliste_schreiben(Mm_Links->toPlainText());
}

void TLinks_Form::Links_speichern() { Linkliste_schreiben(Mm_Links->toPlainText()); }

void TLinks_Form::Wortsuche_zeigen(bool zeigen)
{
    // The visibility has to change first, since Groesse_resize reads it to decide how much room
    // the list gives up.
    Pn_Wortsuche_Links->setVisible(zeigen);
    Groesse_resize();
}

void TLinks_Form::Links_ende()
{
    Links_speichern();
    hide();
}

// Uses the cursor position as it stands; with no link there, nothing is opened.
void TLinks_Form::Link_oeffnen()
{
    const QString link = TF_Text::URL_extrahieren(Mm_Links, Mm_Links->textCursor().position());
    if (!link.isEmpty())
        Desktop_oeffnen(link);
}

// Gives true for a key it has used. Escape closes the whole page, even from the search field,
// whereas F4 counts only when the key came from the list, because only there does the cursor stand
// on a link.
bool TLinks_Form::Taste(QObject* o, QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        Links_ende();
        return true;
    }
    if (e->key() == Qt::Key_F && (e->modifiers() & Qt::ControlModifier)) {
        Wortsuche_zeigen(true);
        Ed_Wort_suchen_cry->setFocus();
        return true;
    }
    if (e->key() == Qt::Key_F4 && o == Mm_Links) {
        Link_oeffnen();
        return true;
    }
    return false;
}

bool TLinks_Form::eventFilter(QObject* o, QEvent* e)
{
    return Fehlergrenze_Filter("Link-Liste: Eingabe", [&] {
        if (e->type() == QEvent::KeyPress)
            return Taste(o, static_cast<QKeyEvent*>(e));
        if (e->type() == QEvent::MouseButtonDblClick && o == Mm_Links->viewport()) {
            // The link under the pointer, and no selection afterwards.
            QTextCursor c = Mm_Links->cursorForPosition(static_cast<QMouseEvent*>(e)->position().toPoint());
            // The cursor moves to the pointer before Link_oeffnen reads its position. Returning
            // true afterwards keeps the editor from selecting the word.
            Mm_Links->setTextCursor(c);
            Link_oeffnen();
            return true;
        }
        return false;
    });
}

// A key that a child leaves unused travels up to the window after the filter has already seen it.
// With the focus on a child it is therefore only passed on, so that Taste does not run twice for
// one key.
void TLinks_Form::keyPressEvent(QKeyEvent* e)
{
    const bool gesehen = focusWidget() && focusWidget() != this;
    if (gesehen || !Fehlergrenze_Filter("Link-Liste: Taste", [&] { return Taste(this, e); }))
        QWidget::keyPressEvent(e);
}

void TLinks_Form::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Each showing starts at the top of the list; moving the cursor to 0 also drops a selection
    // left from before.
    QTextCursor c = Mm_Links->textCursor();
    c.setPosition(0);
    Mm_Links->setTextCursor(c);
}

void TLinks_Form::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Fehlergrenze("Link-Liste: Größe", [this] { Groesse_resize(); });
}

void TLinks_Form::dragEnterEvent(QDragEnterEvent* e) { e->acceptProposedAction(); }

void TLinks_Form::dropEvent(QDropEvent* e) { e->acceptProposedAction(); }
