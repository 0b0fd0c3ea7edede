// Keyboard and mouse of the associative search window.
#include "lists/Form_Assoz.h"

#include "datastore/Kleine_Routinen.h"
#include "lists/Listen_Aufrufe.h"
#include "platform/Farben.h"
#include "platform/Fehlergrenze.h"
#include "platform/Komponente.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

void TForm_Assoz::Verbinden()
{
    // One row per button: the operation name and the action are handed to verbinden together, so a
    // new button needs a row here and no slot of its own.
    const struct {
        QPushButton* knopf;
        const char* operation;
        std::function<void()> tun;
    } knoepfe[] = {
        {Bt_Liste_alle_oder, "ODER-Suche", [this] { Assoz_Resultat_zeigen_oder(Assoz_aktive_Liste); }},
        {Bt_Liste_alle_und, "UND-Suche", [this] { Assoz_Resultat_zeigen_und(); }},
        {Bt_Liste_einzeln_suchen, "Wortsuche", [this] { Einzelnes_der_Liste_suchen(); }},
        {Bt_Liste_leeren, "Liste leeren", [this] { Bt_Liste_leerenClick(); }},
        {Bt_assoz_ODER, "ODER-Verknüpfung", [this] { Assoz_Resultat_zeigen_oder(Assoz_ODER); }},
        {Bt_assoz_UND, "UND-Verknüpfung", [this] { Assoz_Resultat_zeigen_oder(Assoz_UND); }},
        {Bt_assoz_NICHT, "NICHT-Verknüpfung", [this] { Assoz_Resultat_zeigen_oder(Assoz_NICHT); }},
        {Bt_Assoz_sortieren_leere_loeschen, "Texte sortieren", [this] { Bt_Assoz_sortieren_leere_loeschenClick(); }},
        {Bt_Assoz_Tooltips, "Tooltips ein/aus", [] { aufrufe().Tooltips_umschalten(); }},
        {Bt_Assoz__Hilfe, "Hilfe", [this] { Bt_Assoz__HilfeClick(); }},
        {Bt_Assoz_Ende, "Fenster schließen", [this] { Bt_Assoz_EndeClick(); }},
        {Bt_Assoz_Hilfe_Ende, "Hilfe schließen", [this] { Bt_Assoz_Hilfe_EndeClick(); }},
        {Bt_Laden, "Datei laden",
         [this] {
             Memo_Assoz_Worteingabe->clear();
             Memo_laden();
         }},
        {Bt_Speichern, "Datei speichern", [this] { Memo_speichern(); }},
    };
    for (const auto& k : knoepfe)
        verbinden(k.knopf, &QPushButton::clicked, this, QString::fromUtf8(k.operation), k.tun);

    // The window sees every key first.
    installEventFilter(this);
    // An event filter sees only the objects it is installed on, so each child needs it. The
    // viewports matter as well: Qt delivers mouse events of the memo and the lists to them, and
    // Eingabe compares against viewport().
    for (QWidget* w : Alle_Komponenten<QWidget>(this))
        w->installEventFilter(this);
}

bool TForm_Assoz::eventFilter(QObject* o, QEvent* e)
{
    // A result of true means the event is used up and its target does not get it; false lets Qt
    // carry on as usual.
    return Fehlergrenze_Filter(QStringLiteral("Assoziative Suche"), [&] { return Eingabe(o, e); });
}

bool TForm_Assoz::Fenstertaste(QKeyEvent* e)
{
    // Tested before the widget's own keys, so Escape closes the window from the memo, a list or a
    // button alike. Going through click() takes the same wired path as the mouse.
    if (e->key() == Qt::Key_Escape) {
        Bt_Assoz_Ende->click();
        return true;
    }
    // F1 is swallowed without any action.
    if (e->key() == Qt::Key_F1)
        return true;
    if (!(e->modifiers() & Qt::ControlModifier))
        return false;
    // The combining keys work even while their buttons are disabled.
    if (e->key() == Qt::Key_O)
        Assoz_Resultat_zeigen_oder(Assoz_ODER);
    else if (e->key() == Qt::Key_U)
        Assoz_Resultat_zeigen_oder(Assoz_UND);
    else if (e->key() == Qt::Key_N)
        Assoz_Resultat_zeigen_oder(Assoz_NICHT);
    // With Ctrl held, a key is used up even if it is none of the three, so it does not reach the
    // memo or a list.
    return true;
}

bool TForm_Assoz::Listentaste(QListWidget* liste, QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Tab:
        Memo_Liste_Focus();
        return true;
    case Qt::Key_Up:
        // From row 1 downwards the list moves its own selection. In row 0, or with no current row
        // (-1, as in an empty list), Up leaves for the memo.
        if (liste->currentRow() > 0)
            return false;
        Memo_Liste_Focus();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Einzelnes_der_Liste_suchen();
        return true;
    case Qt::Key_Plus:
        Assoz_Resultat_zeigen_und();
        return true;
    case Qt::Key_Right:
        // The arrows change sides only towards the other list; Right in the right list goes on to
        // the widget.
        if (liste != Assoz_Liste_li)
            return false;
        Liste_re_Focus();
        return true;
    case Qt::Key_Left:
        if (liste != Assoz_Liste_re)
            return false;
        Liste_li_Focus();
        return true;
    case Qt::Key_Space:
        Assoz_Resultat_zeigen_oder(Assoz_aktive_Liste);
        return true;
    case Qt::Key_Delete:
        // Unlike the other handled keys, this one is also passed on to the list after the button's
        // action.
        Bt_Liste_leeren->click();
        return false;
    default:
        return false;
    }
}

bool TForm_Assoz::Eingabe(QObject* o, QEvent* e)
{
    QPlainTextEdit* memo = Memo_Assoz_Worteingabe;
    // Keys arrive at the list itself, mouse buttons at its viewport, so both are mapped to the
    // same list. For other objects it stays null.
    QListWidget* liste = o == Assoz_Liste_li || o == Assoz_Liste_li->viewport()   ? Assoz_Liste_li
                         : o == Assoz_Liste_re || o == Assoz_Liste_re->viewport() ? Assoz_Liste_re
                                                                                  : nullptr;
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto* taste = static_cast<QKeyEvent*>(e);
        if (Fenstertaste(taste))
            return true;
        if (liste)
            return Listentaste(liste, taste);
        if (o == memo) {
            if (taste->key() == Qt::Key_Tab) {
                Liste_li_Focus();
                return true;
            }
            if (taste->key() == Qt::Key_Space && (taste->modifiers() & Qt::AltModifier)) {
                // The list is filled from the line as it was typed; only then are the commas
                // added, which may replace the whole memo text.
                Assoz_AListe_fuellen();
                Komma_am_Zeilenende_anfuegen();
                return true;
            }
            return false;
        }
        // Tab on a search or closing button returns to the memo, which closes the circle of memo,
        // left list and memo. For the excepted buttons Qt's normal tab order applies.
        if (taste->key() == Qt::Key_Tab && qobject_cast<QPushButton*>(o) && o != Bt_Assoz_Tooltips
            && o != Bt_Assoz__Hilfe && o != Bt_Assoz_Hilfe_Ende && o != Bt_Laden && o != Bt_Speichern) {
            Memo_Liste_Focus();
            return true;
        }
        return false;
    }
    case QEvent::KeyRelease: {
        auto* taste = static_cast<QKeyEvent*>(e);
        // blockNumber() counts from 0, and a final line end adds a block but no line. With "a",
        // "b" and a final line end, the caret in the empty last block gives 2, equal to the two
        // lines, and the focus moves on. Without that line end the last block is 1 and it stays.
        // Checked on release because the caret has moved by then.
        if (o == memo && taste->key() == Qt::Key_Down
            && memo->textCursor().blockNumber() == Zeilen_des_Textes(memo->toPlainText()).size()) {
            Liste_li_Focus();
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        // By the time of the release, the press has already set the caret or the current row, so
        // the actions below work on what was clicked.
        const Qt::MouseButton knopf = static_cast<QMouseEvent*>(e)->button();
        if (o == memo->viewport() && knopf == Qt::LeftButton) {
            Memo_Liste_Focus();
            Assoz_AListe_fuellen();
            Komma_am_Zeilenende_anfuegen();
        } else if (liste && o == liste->viewport()) {
            if (knopf == Qt::LeftButton)
                Einzelnes_der_Liste_suchen();
            else if (knopf == Qt::RightButton)
                Assoz_Resultat_zeigen_oder(Assoz_aktive_Liste);
            else if (knopf == Qt::MiddleButton)
                Assoz_Resultat_zeigen_und();
        }
        return false;
    }
    // Hovering is enough to change the active area: the pointer entering a list makes it active,
    // and entering the memo also removes its blank lines.
    case QEvent::Enter:
        if (o == memo) {
            Memo_Liste_Focus();
            Leere_MemoZeile_loeschen();
        } else if (o == Assoz_Liste_li) {
            Liste_li_Focus();
        } else if (o == Assoz_Liste_re) {
            Liste_re_Focus();
        }
        return false;
    case QEvent::Leave:
        // Only the colour goes back; focus and active list stay as they are.
        if (o == memo)
            Hintergrund_setzen(memo, Farbe_Assoz_inaktiv);
        return false;
    default:
        return false;
    }
}
