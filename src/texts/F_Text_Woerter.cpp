// Word and link at the caret, the word popup, the fragment search and the
// link controls of the text window.
#include "datastore/Angezeigter_Text.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Kleine_Routinen.h"
#include "datastore/Textzeile.h"
#include "lists/FGrd.h"
#include "lists/Form_Haeufige_Suchworte.h"
#include "lists/Texte_neu_abfragen.h"
#include "lists/Wortsuchen.h"
#include "platform/Desktop.h"
#include "platform/Dialoge.h"
#include "platform/Farben.h"
#include "platform/Fehlergrenze.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/F_Text.h"
#include "texts/Form_Wort_austauschen.h"
#include "texts/Rubriken.h"
#include "texts/Schlagworte.h"
#include "texts/Text_speichern.h"
#include "texts/logik/Linkroutinen.h"
#include "texts/logik/Wortroutinen.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QTextEdit>

namespace {

// Lets the word and link routines work on line edits and both kinds of memo alike. The casts yield
// null for a null pointer or another widget type, so such a field counts as empty text.
QString Text_von(QWidget* feld)
{
    if (auto* e = qobject_cast<QLineEdit*>(feld))
        return e->text();
    if (auto* m = qobject_cast<QPlainTextEdit*>(feld))
        return m->toPlainText();
    if (auto* t = qobject_cast<QTextEdit*>(feld))
        return t->toPlainText();
    return QString();
}

const char* const Meldung_Linkordner =
    "Die aufgerufene Datei befindet sich im \"Spezial\"-Ordner\n\"/Zettora_Daten\"\nLesen Sie dazu bitte das "
    "entsprechende Handbuch Kapitel 28. \n\nBitte beachten Sie: Links werden mit dieser Methode nur gefunden, wenn "
    "sie keine Leerzeichen enthalten";

} // namespace

QString TF_Text::Wort_extrahieren(QWidget* feld, int position) { return Wort_an_Position(Text_von(feld), position); }

// Returns the link at the position. A link into the special folder is rebased onto Programmordner,
// and the user sees a message box first, so a call can interrupt the user and is more than a plain
// lookup.
QString TF_Text::URL_extrahieren(QWidget* feld, int position)
{
    const QString link = Link_an_Position(Text_von(feld), position);
    if (!Link_im_Linkordner(link))
        return link;
    ShowMessage(QString::fromUtf8(Meldung_Linkordner));
    return Link_umbasieren(link, Programmordner);
}

// Prepares the word popup: 2 stands for the hint memo, any other value for the main text. The
// caret is read once at the start, serves both extractions and also becomes the starting point of
// the fragment search.
void TF_Text::Wort_selektieren_in_Memo(int feld)
{
    QPlainTextEdit* m = feld == 2 ? NMemoHinweis : NMemoText;
    const int caret = m->textCursor().position();
    zustand.wortsuche_position = caret;
    // Only a changed text is stored; an unchanged one is not written over.
    if (zustand.text_geaendert && !Aktuelle_Text_ID.isEmpty())
        Text_speichern(Eingabe());
    const QString wort = Wort_extrahieren(m, caret);
    const QString link = URL_extrahieren(m, caret);
    const bool ist_link = Ist_Link(link);

    Form_Haeufige_Suchworte->Wort_vormerken(wort);
    FGrd->Erstes_Suchwort_setzen(wort);
    zustand.gewaehltes_wort = wort;
    // Emptied when there is no link at the caret, so that a link from an earlier popup cannot
    // linger behind the disabled menu entry.
    Gewaehlter_Link = ist_link ? link : QString();
    MN_Mousepopup->setText(ist_link ? "Ihre Anwahl:  " + wort + "\n" + "   URL:  " + link : "Ihre Anwahl:  " + wort);
    MN_URL_Datei_oeffnen->setEnabled(ist_link);
    Alle_Texte_laden_ID();
    // popup returns at once, without waiting for a choice. The chosen word and link therefore have
    // to be stored before this line, as the menu actions read them later.
    Pop_Mouseup->popup(QCursor::pos());
}

void TF_Text::NMemoTextDblClick()
{
    // Read before the search runs, because the search may move the query to another row; the last
    // line uses it to return to the text that was clicked.
    const QString id = Form_DB_Init->QText->AsString(Textspalte::rID);
    const QString wort = Wort_extrahieren(NMemoText, NMemoText->textCursor().position());
    FGrd->Suchwort_eintragen(wort);
    Wortsuche(wort);
    Text_finden_ID(id, Fehlmeldung::Melden);
}

// Only opens the search panel at the top left with the word filled in. The search itself starts
// with the button or the Return key.
void TF_Text::Wortfragmentsuche(const QString& wort)
{
    Ed_Wort_suchen->setText(wort);
    Pn_Wortsuche->move(0, 0);
    Pn_Wortsuche->show();
    Pn_Wortsuche->raise();
    Ed_Wort_suchen->setFocus();
    // Puts the caret behind the word without selecting it, so typing extends the word instead of
    // replacing it.
    Ed_Wort_suchen->end(false);
}

// Each click goes on from the position the previous search left behind, so repeated clicks walk
// from hit to hit.
void TF_Text::Bt_Wort__suchenClick() { Wort_Such_Prozedur(NMemoText, Ed_Wort_suchen->text()); }

void TF_Text::Bt_Wort__suchen_EndeClick()
{
    Ed_Wort_suchen->clear();
    Pn_Wortsuche->hide();
}

void TF_Text::Bt_Link_oeffnenClick() { Desktop_oeffnen(Ed_Bild_Link->text()); }

void TF_Text::Bt_Link_SuchenClick() { Texte_neu_abfragen(Sort_Link, 0, "0"); }

// 1 turns the panel red; any other value gives it its ordinary colour.
void TF_Text::Swapfarbe_aktivieren(int a)
{
    Hintergrund_setzen(Pn__Bild_Link_oeffnen, a == 1 ? Farbe_Rot : Farbe_Bild_Link);
}

// The handlers ask for the chosen word and link when an entry is triggered, not when it is
// connected. One set of connections thus serves every later popup.
void TF_Text::Menues_verbinden()
{
    auto eintrag = [this](QAction* a, const char* operation, auto slot) {
        ::verbinden(a, &QAction::triggered, this, QString::fromUtf8(operation), slot);
    };
    eintrag(MN_Wort_in_Zwischenspeicher, "Wort in den Zwischenspeicher",
            [this] { QGuiApplication::clipboard()->setText(Gewaehltes_Wort()); });
    eintrag(MN_Wortsuche_gesamte_DB, "Wortsuche", [this] { Wortsuche(Gewaehltes_Wort()); });
    eintrag(MN_Wortsuche_aktuelle_Selektion, "Wortsuche in der Auswahl",
            [this] { Differenzierte_Wortsuche(Gewaehltes_Wort(), Suchfelder::Alle); });
    eintrag(MN_Wortfragm_Suche, "Wortfragment-Suche", [this] { Wortfragmentsuche(Gewaehltes_Wort()); });
    eintrag(MN_mit_Wort_zur_Keywort_Liste, "Wort in die Keywort-Liste",
            [this] { Form_Haeufige_Suchworte->Wort_ins_Keywort_Textfeld_eintragen(Gewaehltes_Wort()); });
    eintrag(MN_als_SW_eintragen, "Schlagwort eintragen", [this] { Schlagwort_neu(Gewaehltes_Wort()); });
    eintrag(MN_als_Rubrik_eintragenMenuItem8, "Rubrik eintragen", [this] { Rubrik_neu(Gewaehltes_Wort()); });
    eintrag(MN_URL_Datei_oeffnen, "Link öffnen", [this] { Desktop_oeffnen(Gewaehlter_Link); });
    eintrag(Mn_Wort_austauschen, "Wort austauschen", [this] {
        // Places the window 500 pixels left of the right edge: with x 100 and width 900 it opens
        // at x 500.
        Form_Wort_austauschen->move(x() + width() - 500, y() + 40);
        Form_Wort_austauschen->Oeffnen(Gewaehltes_Wort());
    });
    ::verbinden(Bt_Wort__suchen, &QPushButton::clicked, this, "Wort suchen", &TF_Text::Bt_Wort__suchenClick);
    ::verbinden(Ed_Wort_suchen, &QLineEdit::returnPressed, this, "Wort suchen", &TF_Text::Bt_Wort__suchenClick);
    ::verbinden(Bt_Wort__suchen_Ende, &QPushButton::clicked, this, "Wortsuche beenden",
                &TF_Text::Bt_Wort__suchen_EndeClick);
    ::verbinden(Bt_Link_oeffnen, &QPushButton::clicked, this, "Link öffnen", &TF_Text::Bt_Link_oeffnenClick);
    ::verbinden(Bt_Link_Suchen, &QPushButton::clicked, this, "Texte mit Link zeigen", &TF_Text::Bt_Link_SuchenClick);
    Markierungsmenues_verbinden();
}
