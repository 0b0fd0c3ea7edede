/*
 * Lets the user put together a keyword search from eight fields in three groups and runs it. Each
 * visible field shows a keyword's name and has a partner field outside the window that holds its
 * id; Felder and ID_Felder pair them by position. A double click fills or empties such a pair from
 * the keyword list's current row, and the space key lists the texts for one field alone. The
 * search in Analyse_Schlagworte_nn reads only the ids, so name and id must always change together.
 * Its result is then found in Form_DB_Init->QText.
 */
#include "lists/Form_Suchlogik_Schlagwort.h"

#include "datastore/Form_DB_Init.h"
#include "lists/FGrd.h"
#include "lists/Listen_Aufrufe.h"
#include "lists/Wortsuchen.h"
#include "lists/daten/Suchlogik.h"
#include "platform/Bausteine.h"
#include "platform/Dialoge.h"
#include "platform/Fehlergrenze.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

TForm_Suchlogik_Schlagwort* Form_Suchlogik_Schlagwort = nullptr;

TForm_Suchlogik_Schlagwort::TForm_Suchlogik_Schlagwort(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_Suchlogik_Schlagwort");
    setWindowTitle(QStringLiteral("Textsuche Schlagwort-Logik"));
    resize(456, 606);

    Beschriftung_neu(this, "Label1", QStringLiteral("Wählen Sie zunächst ein Schlagwort im Fenster \"Datensätze\""),
                     QRect(8, 4, 440, 18));
    Beschriftung_neu(this, "Label5", QStringLiteral("Ein Doppelklick auf das Eingabefeld fügt dieses Schlagwort ein"),
                     QRect(8, 22, 440, 18));
    Beschriftung_neu(this, "Label6", QStringLiteral("Ein erneuter Doppelklick leert das Feld"), QRect(8, 40, 440, 18));
    Beschriftung_neu(this, "Label7", QStringLiteral("Die Leertaste sucht die Texte nur zu diesem Schlagwort"),
                     QRect(8, 58, 440, 18));

    PN_SW_Logik = Baustein<QFrame>(this, "PN_SW_Logik", QRect(8, 82, 440, 130));
    // The fields leave the explanations beside them room for their longest line.
    Pn_Und3 = Panel_neu(PN_SW_Logik, "Pn_Und3", QRect(0, 0, 184, 130), Farbe_Oder);
    // Makes one keyword field for a panel 184 wide: a margin of 6 plus a width of 172 leaves 6 on
    // the right as well.
    auto feld = [](QWidget* p, const char* name, int oben) { return Feld_neu(p, name, QRect(6, oben, 172, 22), true); };
    auto erklaerung = [this](const char* name, const char* text, const QRect& ort) {
        QPlainTextEdit* m = Memo_neu(this, name, QString::fromUtf8(text), ort);
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return m;
    };
    Ed_Oder1 = feld(Pn_Und3, "Ed_Oder1", 4);
    Ed_Oder2 = feld(Pn_Und3, "Ed_Oder2", 36);
    Ed_Oder3 = feld(Pn_Und3, "Ed_Oder3", 68);
    Ed_Oder4 = feld(Pn_Und3, "Ed_Oder4", 100);
    // The tops are 24, 56 and 88, which sets each "oder" in the gap between two fields; the first
    // field ends at 4 + 22 = 26 and the second begins at 36.
    for (int i = 0; i < 3; ++i)
        Baustein<QLabel>(Pn_Und3, "", QRect(72, 24 + 32 * i, 40, 14), QStringLiteral("oder"));
    Memo1 =
        erklaerung("Memo1", "...zeigt alle Texte, die einem der\nSchlagwörter dieses grünen\nFeldes zugeordnet sind.",
                   QRect(200, 82, 248, 70));

    Beschriftung_neu(this, "Label2", "U N D", QRect(8, 218, 100, 18));
    Pn_Und4 = Panel_neu(this, "Pn_Und4", QRect(8, 238, 184, 66), Farbe_Und);
    Ed_Und_Oder1 = feld(Pn_Und4, "Ed_Und_Oder1", 4);
    Ed_Und_Oder2 = feld(Pn_Und4, "Ed_Und_Oder2", 38);
    Baustein<QLabel>(Pn_Und4, "", QRect(72, 25, 40, 14), QStringLiteral("oder"));
    Memo2 = erklaerung("Memo2",
                       "...zeigt nur Texte, die Schlagwörtern\ndes grünen UND(!) des blauen Feldese\nzugeordnet sind.",
                       QRect(200, 238, 248, 66));

    Beschriftung_neu(this, "Label4", "N I C H T", QRect(8, 310, 100, 18));
    Pn_Und5 = Panel_neu(this, "Pn_Und5", QRect(8, 330, 184, 66), Farbe_Nicht);
    Ed_Nicht_Oder1 = feld(Pn_Und5, "Ed_Nicht_Oder1", 4);
    Ed_Nicht_Oder2 = feld(Pn_Und5, "Ed_Nicht_Oder2", 38);
    Baustein<QLabel>(Pn_Und5, "", QRect(72, 25, 40, 14), QStringLiteral("oder"));
    Memo3 = erklaerung("Memo3", "...zeigt Texte NICHT, die einem\nSchlagwort des roten Feldes\nzugeordnet sind.",
                       QRect(200, 330, 248, 66));

    // The ids lie outside the visible area.
    const char* id_namen[] = {"Ed_ID_Oder1",     "Ed_ID_Oder2",     "Ed_ID_Oder3",       "Ed_ID_Oder4",
                              "Ed_ID_Und_Oder1", "Ed_ID_Und_Oder2", "Ed_ID_Nicht_Oder1", "Ed_ID_Nicht_Oder2"};
    // Holds the addresses of the member pointers, so that the loop can assign the members
    // themselves. The order must match id_namen: i = 4 creates "Ed_ID_Und_Oder1" at y = 2096 and
    // stores it in Ed_ID_Und_Oder1.
    QLineEdit** ids[] = {&Ed_ID_Oder1,     &Ed_ID_Oder2,     &Ed_ID_Oder3,       &Ed_ID_Oder4,
                         &Ed_ID_Und_Oder1, &Ed_ID_Und_Oder2, &Ed_ID_Nicht_Oder1, &Ed_ID_Nicht_Oder2};
    for (int i = 0; i < 8; ++i)
        *ids[i] = Feld_neu(this, id_namen[i], QRect(2000, 2000 + 24 * i, 60, 22));

    Pn_Analyse = Panel_neu(this, "Pn_Analyse", QRect(8, 406, 440, 40), Farbe_Oder);
    Bt_Analyse_SW = Knopf_neu(Pn_Analyse, "Bt_Analyse_SW", "Abfrage starten...", QRect(6, 6, 428, 28));
    BtOderleer = Knopf_neu(this, "BtOderleer", "alle Felder leeren", QRect(8, 452, 214, 28));
    BtErwSucheAbbruch = Knopf_neu(this, "BtErwSucheAbbruch", "Ende", QRect(234, 452, 214, 28));
    Bt_Selektion_zu_gemerkten_Texten =
        Knopf_neu(this, "Bt_Selektion_zu_gemerkten_Texten",
                  QStringLiteral("aktuelle Selektion den \"gemerkten Texten\" hinzufügen"), QRect(8, 490, 440, 28));
    Bt_gemerkte_Texte_anzeigen =
        Knopf_neu(this, "Bt_gemerkte_Texte_anzeigen", "\"gemerkte Texte\" zeigen", QRect(8, 524, 440, 28));

    // Has to follow the creation of the fields, because Felder() copies the member pointers as
    // they are at that moment. The id fields get no filter, as the user never reaches them.
    for (QLineEdit* f : Felder())
        f->installEventFilter(this);
    // Ties a button to its action and passes the operation's name on to verbinden; auto lets each
    // lambda keep its own type.
    auto klick = [this](QPushButton* b, const QString& operation, auto wirkung) {
        verbinden(b, &QPushButton::clicked, this, operation, wirkung);
    };
    klick(Bt_Analyse_SW, "Schlagwort-Logik", [this] { Analyse_Schlagworte_nn(); });
    klick(BtOderleer, "Felder leeren", [this] { BtOderleerClick(); });
    klick(BtErwSucheAbbruch, "Ende", [this] { hide(); });
    klick(Bt_gemerkte_Texte_anzeigen, "Gemerkte Texte zeigen",
          [] { aufrufe().Texte_neu_abfragen(Sort_Gemerkt, 0, "0"); });
    klick(Bt_Selektion_zu_gemerkten_Texten, "Auswahl merken", [] { aufrufe().Auswahl_merken(); });
}

QList<QLineEdit*> TForm_Suchlogik_Schlagwort::Felder() const
{
    return {Ed_Oder1, Ed_Oder2, Ed_Oder3, Ed_Oder4, Ed_Und_Oder1, Ed_Und_Oder2, Ed_Nicht_Oder1, Ed_Nicht_Oder2};
}

QList<QLineEdit*> TForm_Suchlogik_Schlagwort::ID_Felder() const
{
    return {Ed_ID_Oder1,     Ed_ID_Oder2,     Ed_ID_Oder3,       Ed_ID_Oder4,
            Ed_ID_Und_Oder1, Ed_ID_Und_Oder2, Ed_ID_Nicht_Oder1, Ed_ID_Nicht_Oder2};
}

void TForm_Suchlogik_Schlagwort::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The place is worked out anew at each show event, so the window follows the list window. The
    // position passed along is 360 to the right of and 30 above FGrd: from (100, 200) it is (460,
    // 170). Without FGrd the window stays where it is.
    if (FGrd)
        move(FGrd->Platz_neben_Schlagwortliste(this, FGrd->pos() + QPoint(360, -30),
                                               Im_Blick::Titel_und_Schlagwortliste));
}

bool TForm_Suchlogik_Schlagwort::eventFilter(QObject* o, QEvent* e)
{
    // The cast gives null for anything that is not a line edit, and such events pass through
    // untouched.
    auto* feld = qobject_cast<QLineEdit*>(o);
    if (!feld)
        return false;
    if (e->type() == QEvent::MouseButtonDblClick) {
        Fehlergrenze("Schlagwort ins Feld", [&] { Feld_DblClick(feld); });
        // Consumes the double click, which would otherwise make the line edit select a word.
        return true;
    }
    // The space acts as a command here: the lambda answers true so that it isn't typed into the
    // field. Other keys reach the false below and work as usual.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space)
        return Fehlergrenze_Filter("Texte zum Schlagwort", [&] {
            Feld_Leertaste(feld);
            return true;
        });
    return false;
}

void TForm_Suchlogik_Schlagwort::Feld_DblClick(QLineEdit* feld)
{
    // The shared position leads from a field to its id: Ed_Nicht_Oder1 is index 6 in both lists.
    // For an unknown field indexOf gives -1, and value() then returns null instead of reading
    // outside the list.
    QLineEdit* id = ID_Felder().value(Felder().indexOf(feld));
    if (!id)
        return;
    // The visible text decides whether the pair counts as filled. The id is cleared along with it,
    // or the search would go on using a keyword that is no longer shown.
    if (!feld->text().isEmpty()) {
        feld->clear();
        id->clear();
        return;
    }
    // An empty keyword list has no current keyword.
    Abfrage* schlag = Form_DB_Init->QSchlag;
    if (!schlag->Active() || schlag->RecordCount() == 0)
        return;
    // Name and id are read from the same current row, so they belong to the same keyword.
    feld->setText(schlag->AsString("rSchlagw"));
    id->setText(schlag->AsString("rId"));
}

void TForm_Suchlogik_Schlagwort::Feld_Leertaste(QLineEdit* feld)
{
    // The id is looked up by position, as for the double click. An empty field has an empty id,
    // which is passed on as it is.
    QLineEdit* id = ID_Felder().value(Felder().indexOf(feld));
    if (id)
        aufrufe().Texte_zum_Schlagwort(id->text());
}

void TForm_Suchlogik_Schlagwort::BtOderleerClick()
{
    // Adding the lists gives all sixteen fields; clearing just the visible eight would leave the
    // old ids in force for the next search.
    for (QLineEdit* f : Felder() + ID_Felder())
        f->clear();
}

void TForm_Suchlogik_Schlagwort::Analyse_Schlagworte_nn()
{
    // The three groups go in as OR, AND and NOT, in that order. Unused fields are included as
    // empty strings, so Schlagwortlogik_planen receives four, two and two entries every time.
    const Suchlogik_Plan plan = Schlagwortlogik_planen(
        {Ed_ID_Oder1->text(), Ed_ID_Oder2->text(), Ed_ID_Oder3->text(), Ed_ID_Oder4->text()},
        {Ed_ID_Und_Oder1->text(), Ed_ID_Und_Oder2->text()}, {Ed_ID_Nicht_Oder1->text(), Ed_ID_Nicht_Oder2->text()});
    // The count of all texts stays, so the result counts as a selection.
    Markieren_und_abfragen(plan, Suchbereich::Alle_Texte);
    Abfrage* q = Form_DB_Init->QText;
    // Moves to the first hit, so that the display at the end starts from the top of the result.
    q->First();
    if (q->RecordCount() == 0) {
        ShowMessage(
            QStringLiteral("Ihre Suche ergab keine Treffer!\nEs werden deshalb wieder alle Titel aufgelistet."));
        // After an empty result the full list is loaded again, so the display call below doesn't
        // work on an empty selection.
        aufrufe().Alle_Texte_laden();
    }
    aufrufe().Datensatz_anzeigen(Anzeige::Teilweise);
}
