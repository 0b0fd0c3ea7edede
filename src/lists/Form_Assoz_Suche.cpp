// The operations of the associative search window: the lists, the memo and
// the searches.
#include "lists/Form_Assoz.h"

#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Kleine_Routinen.h"
#include "datastore/Sicherung_Kopie.h"
#include "lists/Listen_Aufrufe.h"
#include "lists/Texte_neu_abfragen.h"
#include "lists/logik/Assoz_Zeilen.h"
#include "lists/logik/Suchmuster.h"
#include "platform/Dialoge.h"
#include "platform/Farben.h"
#include "platform/Fenster_zeigen.h"
#include "platform/Kodierung.h"
#include "platform/Uhr.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

namespace {

// Events waiting are handled, the user's input waits until the search ends.
void Ereignisse() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// The order is OR, AND, single word, clear, and has to match the button array in Liste_Focus,
// which pairs both by index. The texts for the right list follow the same order.
const QString Liste_links[] = {
    QStringLiteral("Linke Liste durchsuchen: \"ODER-verknüpft\"           [Leertaste][re Maus]"),
    QStringLiteral("Linke Liste durchsuchen: \"UND-verknüpft\"         [\"+\" Taste][mittl Maus]"),
    QStringLiteral("Hervorgehobenes Wort der linken Liste suchen       [Return] [linke Maus]"),
    QStringLiteral("Linke Liste leeren   [Delete/Entf]"),
};
const QString Liste_rechts[] = {
    QStringLiteral("Rechte Liste durchsuchen: \"ODER-verknüpft\"          [Leertaste][re Maus]"),
    QStringLiteral("Rechte Liste durchsuchen: \"UND-verknüpft\"        [\"+\" Taste][mittl Maus]"),
    QStringLiteral("Hervorgehobenes Wort der rechten Liste suchen      [Return] [linke Maus]"),
    QStringLiteral("Rechte Liste leeren   [Delete/Entf]"),
};

// Entries pass through Pfeile_entfernen, as in Ein_Wort_der_Liste_suchen, so the list searches and
// the single search look for the same form of a word. A word entered twice stays in twice and
// counts twice in the statistics.
QStringList Woerter(const QListWidget* liste)
{
    QStringList woerter;
    for (int i = 0; i < liste->count(); ++i)
        woerter << Pfeile_entfernen(liste->item(i)->text());
    return woerter;
}

void Kursiv(QWidget* w, bool an)
{
    // font() gives the widget's font for reading only, so a copy is changed and set again; size
    // and family are kept.
    QFont f = w->font();
    f.setItalic(an);
    w->setFont(f);
}

} // namespace

// Values other than 1 mean the left list.
QListWidget* TForm_Assoz::Aktive_Liste() const { return Aktive_Assoz_Liste == 1 ? Assoz_Liste_re : Assoz_Liste_li; }

void TForm_Assoz::Anzeiger(quint32 links, quint32 rechts)
{
    Hintergrund_setzen(Pn_li, links);
    Hintergrund_setzen(Pn_re, rechts);
}

void TForm_Assoz::Liste_li_Focus() { Liste_Focus(0); }

void TForm_Assoz::Liste_re_Focus() { Liste_Focus(1); }

// The list of the side (0 left, 1 right) becomes the active one.
void TForm_Assoz::Liste_Focus(int seite)
{
    QListWidget* aktiv = seite == 0 ? Assoz_Liste_li : Assoz_Liste_re;
    QListWidget* andere = seite == 0 ? Assoz_Liste_re : Assoz_Liste_li;
    Hintergrund_setzen(aktiv, Farbe_Assoz_aktiv);
    Hintergrund_setzen(andere, Farbe_Assoz_inaktiv);
    Hintergrund_setzen(Memo_Assoz_Worteingabe, Farbe_Assoz_inaktiv);
    aktiv->setFocus();
    Kursiv(andere, true);
    Kursiv(aktiv, false);
    // This number is the one record of which side is active. The searches, the filling and the
    // clearing read it, directly or through Aktive_Liste.
    Aktive_Assoz_Liste = seite;
    const QString* texte = seite == 0 ? Liste_links : Liste_rechts;
    QPushButton* knoepfe[] = {Bt_Liste_alle_oder, Bt_Liste_alle_und, Bt_Liste_einzeln_suchen, Bt_Liste_leeren};
    for (int i = 0; i < 4; ++i)
        knoepfe[i]->setText(texte[i]);
}

void TForm_Assoz::Memo_Liste_Focus()
{
    // The active side does not change when the memo gets the focus. Its list keeps a colour of its
    // own, so one can see which list the next memo line will fill.
    Hintergrund_setzen(Aktive_Liste(), Farbe_Assoz_Liste_hinter_Memo);
    Hintergrund_setzen(Aktive_Assoz_Liste == 1 ? Assoz_Liste_li : Assoz_Liste_re, Farbe_Assoz_inaktiv);
    Hintergrund_setzen(Memo_Assoz_Worteingabe, Farbe_Assoz_aktiv);
    Memo_Assoz_Worteingabe->setFocus();
}

void TForm_Assoz::Assoz_Button_En_Dis_abeln()
{
    // This governs the buttons only. Ctrl+O, Ctrl+U and Ctrl+N reach the search regardless, which
    // is why Assoz_Resultat_zeigen_oder tests for empty lists itself.
    const bool beide = Assoz_Liste_li->count() > 0 && Assoz_Liste_re->count() > 0;
    for (QPushButton* k : {Bt_assoz_ODER, Bt_assoz_UND, Bt_assoz_NICHT})
        k->setEnabled(beide);
}

void TForm_Assoz::Memo_Zeilen_setzen(const QStringList& zeilen)
{
    // setPlainText() resets the caret and the undo history, so unchanged lines must not be written
    // back. This matters because merely moving the pointer into the memo leads here.
    if (zeilen == Zeilen_des_Textes(Memo_Assoz_Worteingabe->toPlainText()))
        return;
    // The caret stays on its line.
    const int zeile = Memo_Assoz_Worteingabe->textCursor().blockNumber();
    Memo_Assoz_Worteingabe->setPlainText(zeilen.join('\n'));
    if (zeilen.isEmpty())
        return;
    QTextCursor c(Memo_Assoz_Worteingabe->document()->findBlockByNumber(qMin(zeile, int(zeilen.size()) - 1)));
    Memo_Assoz_Worteingabe->setTextCursor(c);
}

void TForm_Assoz::Assoz_AListe_fuellen()
{
    Pn_Assoz_Meldung->hide();
    const QString zeile = Memo_Assoz_Worteingabe->textCursor().block().text();
    if (zeile.isEmpty()) {
        // An empty line only brings the message; the active list keeps its earlier words.
        Ztt_Ass_Meldung(QStringLiteral("Sie haben eine leere Zeile angewählt!"), 2, 1000, 62);
    } else {
        QListWidget* liste = Aktive_Liste();
        liste->clear();
        liste->addItems(Assoz_Eintraege(zeile));
        // clear() leaves no current row. Choosing the first lets Return search at once. The line
        // may yield no entries, hence the count.
        if (liste->count() > 0)
            liste->setCurrentRow(0);
    }
    Assoz_Button_En_Dis_abeln();
}

void TForm_Assoz::Komma_am_Zeilenende_anfuegen()
{
    Memo_Zeilen_setzen(Komma_am_Zeilenende(Zeilen_des_Textes(Memo_Assoz_Worteingabe->toPlainText())));
}

void TForm_Assoz::Memo_Zeilen_sortieren()
{
    Pn_Assoz_Meldung->hide();
    Memo_Zeilen_setzen(Zeilen_sortieren(Zeilen_des_Textes(Memo_Assoz_Worteingabe->toPlainText())));
}

void TForm_Assoz::Leere_MemoZeile_loeschen()
{
    // A final line end is no empty line of the memo.
    Memo_Zeilen_setzen(Leere_Zeilen_entfernen(Zeilen_des_Textes(Memo_Assoz_Worteingabe->toPlainText())));
    Memo_Liste_Focus();
}

void TForm_Assoz::Bt_Assoz_sortieren_leere_loeschenClick()
{
    Memo_Zeilen_sortieren();
    Leere_MemoZeile_loeschen();
    Assoz_Liste_li->clear();
    Assoz_Liste_re->clear();
    Assoz_Button_En_Dis_abeln();
    Memo_Liste_Focus();
    // Memo_Zeilen_setzen keeps the caret on its line number, but after sorting another group may
    // stand there, so the caret goes to the top.
    Memo_Assoz_Worteingabe->moveCursor(QTextCursor::Start);
}

void TForm_Assoz::Assoz_oeffnen(const QPoint& ort)
{
    // Opening replaces the memo by the file's content, so edits not saved before are gone.
    Memo_laden();
    move(ort);
    Fenster_zeigen(this);
    // Both calls in this order: the first makes the left list active and writes the captions, the
    // second moves the focus on to the memo. Swapped, the focus would end up in the list.
    Liste_li_Focus();
    Memo_Liste_Focus();
}

void TForm_Assoz::Memo_laden()
{
    Memo_Assoz_Worteingabe->setPlainText(Assoz_Zeilen_lesen(Datei_als_UTF8_lesen(Datei_Assoz)).join('\n'));
}

QStringList TForm_Assoz::Wortgruppen() const
{
    // A memo of blanks and line ends alone counts as empty, and the file answers instead.
    const QString memo = Memo_Assoz_Worteingabe->toPlainText();
    if (!memo.trimmed().isEmpty())
        return Zeilen_des_Textes(memo);
    return Assoz_Zeilen_lesen(Datei_als_UTF8_lesen(Datei_Assoz));
}

void TForm_Assoz::Memo_speichern()
{
    // Through a temporary file, so a failed write keeps the old file. An
    // emptied memo empties the file.
    if (!Zeilen_sicher_speichern(Zeilen_des_Textes(Memo_Assoz_Worteingabe->toPlainText()), Datei_Assoz))
        ShowMessage(
            QStringLiteral("Die Wortgruppen konnten nicht in der Datei \"%1\" gespeichert werden!").arg(Datei_Assoz));
}

void TForm_Assoz::Ztt_Ass_Meldung(const QString& text, int art, int ms, int oben)
{
    static const quint32 farben[] = {Farbe_Hellgruen, Farbe_Tuerkis, Farbe_Rot, Farbe_Gelb};
    auto* tafel = new QLabel(text, this);
    tafel->setObjectName("Pn_Ztt_Ass_Meldung");
    tafel->setAlignment(Qt::AlignCenter);
    tafel->setFrameShape(QFrame::Panel);
    // Kinds 1 to 4 map to index 0 to 3; with another kind the label keeps its default colour.
    if (art >= 1 && art <= 4)
        Hintergrund_setzen(tafel, farben[art - 1]);
    QFont f = tafel->font();
    f.setBold(true);
    tafel->setFont(f);
    // Width is 7 pixels per UTF-8 byte plus 30, so an umlaut counts double. "Die linke Liste ist
    // leer!" has 25 bytes and gives 205. With the memo 490 wide, the label starts at 245 - 102 =
    // 143 and is centred over it.
    const int breite = 7 * int(text.toUtf8().size()) + 30;
    tafel->setGeometry(Memo_Assoz_Worteingabe->width() / 2 - breite / 2, oben + 150, breite, 60);
    tafel->show();
    tafel->raise();
    // Painted at once, as the wait below would otherwise begin before the label is on the screen.
    tafel->repaint();
    Ereignisse();
    // The call returns only after the message is gone, so two in a row are shown one after the
    // other. With ms = 0 the label stays and belongs to the window.
    if (ms > 0) {
        uhr().warten(ms);
        delete tafel;
        Ereignisse();
    }
}

void TForm_Assoz::Assoz_Meldung(int anzahl, qint64 ms)
{
    Alle_Texte_laden_ID();
    const int n = Form_DB_Init->Anzahl_Texte_gesamt();
    // The hits are counted from QText, so a search must have its result open before calling this.
    const int gefunden = Form_DB_Init->QText->RecordCount();
    Pn_Assoz_Meldung->show();
    Pn_Assoz_Meldung->raise();
    Lb_DS_assoz_gesamt->setText(QString::number(n));
    // Each text is searched in three fields: title, text and note. With 200 texts and 5 words this
    // shows 600 fields and 5 * 600 = 3000 operations. qint64 keeps large totals from overflowing.
    Lb_durchs_Textfelder->setText(QString::number(3 * qint64(n)));
    Lb_Assoz_Textfelder->setText(QString::number(anzahl * 3 * qint64(n)));
    Lb_Assoz_gefunden->setText("  " + QString::number(gefunden) + "  ");
    Hintergrund_setzen(Lb_Assoz_gefunden, gefunden == 0 ? Farbe_Rot : Farbe_Hellgruen);
    Lb_Suchstrings->setText(QString::number(anzahl));
    Lb_Suchzeit->setText(QString::number(ms) + " Millisekunden");
}

void TForm_Assoz::Meldung_Akt_Liste_leer()
{
    // A search may have set an indicator to red before it found the list empty, so both go back to
    // rest before the message.
    Anzeiger(Farbe_Assoz_Ruhe, Farbe_Assoz_Ruhe);
    Ztt_Ass_Meldung(QStringLiteral("Die aktive Liste ist leer! Alle Datensätze werden aufgelistet."), 4, 1000, 200);
    aufrufe().Texte_neu_abfragen(Sort_Alphabet, 0, "0");
}

void TForm_Assoz::Einzelnes_der_Liste_suchen()
{
    QListWidget* liste = Aktive_Liste();
    if (liste->count() == 0) {
        Ztt_Ass_Meldung(Aktive_Assoz_Liste == 1 ? QStringLiteral("Die rechte Liste ist leer!")
                                                : QStringLiteral("Die linke Liste ist leer!"),
                        2, 1000, 62);
    } else {
        // Without a current row currentRow() is -1, and the first entry is taken; it exists
        // because the count was tested.
        const int zeile = qMax(liste->currentRow(), 0);
        Ein_Wort_der_Liste_suchen(liste->item(zeile)->text());
    }
    aufrufe().Datensatz_anzeigen(Anzeige::Teilweise);
}

void TForm_Assoz::Ein_Wort_der_Liste_suchen(const QString& eintrag)
{
    const QString wort = Pfeile_entfernen(eintrag);
    const qint64 t = uhr().ticks();
    Abfrage* q = Form_DB_Init->QText;
    q->Close();
    q->SQL_Clear();
    q->SQL_Add("SELECT * FROM tText");
    const Suchbedingung b = Wort_in_Feldern(wort, Felder_Titel_Text_Hinweis, "Such1");
    // The SQL holds only parameter names; the word itself is bound below, so quotes in it cannot
    // break the statement. The values can be set only once the text is complete, and before
    // Open().
    q->SQL_Add("WHERE " + b.sql);
    q->SQL_Add("ORDER BY UPPER(rTitel)");
    for (const auto& [name, wert] : b.werte)
        q->ParamByName(name, wert);
    q->Open();
    q->First();
    // The time is taken before the call, so it covers building and running the query but not the
    // panel.
    Assoz_Meldung(1, uhr().ticks() - t);
    const int anzahl = q->RecordCount();
    if (anzahl > 0) {
        Ztt_Ass_Meldung("Suche nach:  \"" + wort + "\"   ->     " + QString::number(anzahl) + " Text(e) gefunden", 1,
                        1000, 80);
    } else {
        // Without a hit the statistics disappear again and the full title list is loaded before
        // the two messages, which then stand for 1200 and 1100 ms one after the other.
        Pn_Assoz_Meldung->hide();
        aufrufe().Texte_neu_abfragen(Sort_Alphabet, 0, "0");
        Ztt_Ass_Meldung("Das Wort:  \"" + wort + "\"  gibt es in Ihrer Datenbank nicht.", 4, 1200, 20);
        Ztt_Ass_Meldung(QStringLiteral("Es werden deshalb wieder alle Datensätze angezeigt!!"), 1, 1100, 62);
    }
}

void TForm_Assoz::Assoz_Resultat_zeigen_oder(Assoz_Verknuepfung op)
{
    Verbindung& v = *Form_DB_Init->ZConn1;
    int anzahl = 0;
    Pn_Assoz_Meldung->hide();
    Anzeiger(Farbe_Assoz_Ruhe, Farbe_Assoz_Ruhe);
    Ereignisse();
    // Each search saves the memo first, so word groups typed since the last save are in the file
    // even if the window is never closed properly.
    Memo_speichern();
    // Hits are collected as marks in the database. Marks left by an earlier search would otherwise
    // count as hits of this one.
    Assoz_Marken_zuruecksetzen(v);
    const qint64 t = uhr().ticks();

    // A search of the active list takes just one of the two blocks, a combination takes both. With
    // the right list active, Assoz_aktive_Liste skips this block, while Assoz_UND marks the left
    // words as Y1 here and the right ones as Y2 below.
    if (op != Assoz_aktive_Liste || Aktive_Assoz_Liste == 0) {
        Anzeiger(Farbe_Rot, Farbe_Assoz_Ruhe);
        Ereignisse();
        // One empty list ends even a combination: all texts are listed instead. This also covers
        // the Ctrl keys, which do not depend on the buttons.
        if (Assoz_Liste_li->count() == 0) {
            Meldung_Akt_Liste_leer();
            return;
        }
        const QStringList woerter = Woerter(Assoz_Liste_li);
        Assoz_markieren(v, "Y1", woerter);
        anzahl += int(woerter.size());
    }
    if (op != Assoz_aktive_Liste || Aktive_Assoz_Liste == 1) {
        Anzeiger(Farbe_Assoz_Ruhe, Farbe_Rot);
        Ereignisse();
        if (Assoz_Liste_re->count() == 0) {
            Meldung_Akt_Liste_leer();
            aufrufe().Datensatz_anzeigen(Anzeige::Teilweise);
            return;
        }
        const QStringList woerter = Woerter(Assoz_Liste_re);
        Assoz_markieren(v, "Y2", woerter);
        // Adds to the left count: 3 words left and 2 right are reported as 5.
        anzahl += int(woerter.size());
    }
    // Stopped before the marks are combined and the result is queried, so the time shown covers
    // the marking alone.
    const qint64 dauer = uhr().ticks() - t;
    Anzeiger(Farbe_Assoz_Ruhe, Farbe_Assoz_Ruhe);
    Assoz_Button_En_Dis_abeln();
    Ereignisse();

    // Needs the marks of both blocks and has to run before the query below, which reads the
    // result. The second argument of that query tells whether the right list is the active one.
    Assoz_verknuepfen(v, op);
    Abfrage* q = Form_DB_Init->QText;
    q->Close();
    q->setSQL(Assoz_Ergebnis_SQL(op, Aktive_Assoz_Liste == 1));
    q->Open();
    q->First();
    // The count is read before Leere_Auswahl_abfangen deals with the selection, so the panel
    // reports what the search itself found.
    Assoz_Meldung(anzahl, dauer);
    Leere_Auswahl_abfangen();
    aufrufe().Datensatz_anzeigen(Anzeige::Teilweise);
}

// Demands all words of the active list at once. Unlike the combining searches it needs only one
// list, and its result is read from the Y1 marks whichever side is active.
void TForm_Assoz::Assoz_Resultat_zeigen_und()
{
    Verbindung& v = *Form_DB_Init->ZConn1;
    Abfrage* q = Form_DB_Init->QText;
    int anzahl = 0;
    Pn_Assoz_Meldung->hide();
    Anzeiger(Farbe_Assoz_Ruhe, Farbe_Assoz_Ruhe);
    Ereignisse();
    Memo_speichern();
    Assoz_Marken_zuruecksetzen(v);
    const qint64 t = uhr().ticks();
    if (Aktive_Assoz_Liste == 1)
        Anzeiger(Farbe_Assoz_Ruhe, Farbe_Rot);
    else
        Anzeiger(Farbe_Rot, Farbe_Assoz_Ruhe);
    Ereignisse();

    QListWidget* liste = Aktive_Liste();
    if (liste->count() == 0) {
        // This call has already listed all texts. For the right list the code then carries on with
        // cleared marks and a word count of 0.
        Meldung_Akt_Liste_leer();
        Assoz_Marken_zuruecksetzen(v);
        // The right list goes on and lists its empty result.
        if (Aktive_Assoz_Liste == 0)
            return;
    } else {
        // The title list shows nothing while the chain runs.
        q->Close();
        anzahl = Assoz_Und_Kette(v, Woerter(liste));
    }

    const qint64 dauer = uhr().ticks() - t;
    q->Close();
    q->setSQL(Assoz_Y1_SQL());
    q->Open();
    q->First();
    Assoz_Meldung(anzahl, dauer);
    Anzeiger(Farbe_Assoz_Ruhe, Farbe_Assoz_Ruhe);
    Assoz_Button_En_Dis_abeln();
    Ereignisse();
    Leere_Auswahl_abfangen();
    aufrufe().Datensatz_anzeigen(Anzeige::Teilweise);
    // The result has been opened and shown by now, so the marks are no longer needed.
    // Assoz_Resultat_zeigen_oder leaves its marks for the next reset instead.
    Assoz_Marken_zuruecksetzen(v);
}

void TForm_Assoz::Bt_Liste_leerenClick()
{
    // Only the active list is emptied; the other keeps its words, but the combining buttons go off
    // since they need both.
    Aktive_Liste()->clear();
    Pn_Assoz_Meldung->hide();
    Assoz_Button_En_Dis_abeln();
}

void TForm_Assoz::Bt_Assoz_EndeClick()
{
    // Saving and clearing the marks come before hiding. The window is not destroyed: both lists
    // keep their words until it is opened again, while the memo is then read anew from the file.
    Memo_speichern();
    Assoz_Marken_zuruecksetzen(*Form_DB_Init->ZConn1);
    Pn_Assoz_Meldung->hide();
    hide();
}

void TForm_Assoz::Bt_Assoz__HilfeClick()
{
    // Fitted to the window on each call, replacing the sizes from the construction. At 500 by 560
    // the text becomes 490 by 550 and the button lands at 415, 530.
    Pn_Assoz_Hilfe->setGeometry(0, 0, width(), height());
    Mm_Assoz_Hilfe_Text->setGeometry(5, 5, Pn_Assoz_Hilfe->width() - 10, Pn_Assoz_Hilfe->height() - 10);
    Bt_Assoz_Hilfe_Ende->setGeometry(Mm_Assoz_Hilfe_Text->width() - 75, Mm_Assoz_Hilfe_Text->height() - 20, 70, 24);
    Pn_Assoz_Hilfe->show();
    Pn_Assoz_Hilfe->raise();
    // The button now lies on top of the text field, so it must be raised to be visible and
    // clickable.
    Bt_Assoz_Hilfe_Ende->raise();
    Pn_Assoz_Meldung->hide();
}

// The panel is not hidden but pushed far below the window; the next help call brings it back by
// setting its geometry to 0, 0.
void TForm_Assoz::Bt_Assoz_Hilfe_EndeClick() { Pn_Assoz_Hilfe->move(Pn_Assoz_Hilfe->x(), 4700); }
