/*
 * Builds and runs a word column whose differences all come from a Wortspalte_Art table, so one
 * class serves keywords and categories. The table's member pointers lead to the query in
 * Form_DB_Init and to the matching routine of Listen_Aufrufe, and they are resolved at each call.
 * The caption last chosen is kept, so a new count can arrange the head again without the layout's
 * help. The table is held by reference and must outlive the column, which the two global tables
 * do.
 */
#include "lists/FGrd_Wortspalte.h"

#include "datastore/Form_DB_Init.h"
#include "lists/FGrd_Bausteine.h"
#include "lists/Listen_Aufrufe.h"
#include "lists/Sortmarker.h"
#include "lists/logik/Suchmuster.h"
#include "platform/Bausteine.h"
#include "platform/DatenGrid.h"
#include "platform/Farben.h"
#include "platform/Fehlergrenze.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Designated initializers must follow the order in which the struct declares its fields. The
// column spans x 310 to 560, which leaves 10 before the category column at 570.
const Wortspalte_Art Schlagwortspalte_Art = {
    .panel = "Panel_Mitte",
    .links = 310,
    .breite = 250,
    .kopf = "Pn_Schlagw",
    .beschriftung = "Lb_Schlagw",
    .titel = "Schlagwort",
    .titelbreite = 70,
    .kurztitel = "SW",
    .anzahl = "LbSchlag_DS_gezeigt",
    .anzahl_links = 83,
    .sortcode = 31,
    .unten = "Pn_miun",
    .suche = "Ed_SuchSchlagw",
    .neu = "BtNeuSchlagw",
    .verknuepfen = "BtSchlagwverknuepfen1",
    .liste = "DBGridSchlagwort",
    .feld = "rSchlagw",
    .abfrage = &TForm_DB_Init::QSchlag,
    .laden_und_finden = &Listen_Aufrufe::Schlagworte_laden_und_finden,
    .finden = &Listen_Aufrufe::Schlagwort_finden,
    .wieder_alle =
        "Ein Schlagwort mit Ihren Vorgaben gibt es nicht!  Es sind deshalb wieder alle Schlagworte angezeigt!!",
};

// Without a short title, Kopf_anordnen leaves caption and count where they were built, here with
// the count at 62.
const Wortspalte_Art Rubrikspalte_Art = {
    .panel = "Panel_Rechts",
    .links = 570,
    .breite = 240,
    .kopf = "Pn_Rubrik",
    .beschriftung = "LbRubriktop",
    .titel = "Rubrik",
    .titelbreite = 54,
    .kurztitel = nullptr,
    .anzahl = "LbRubrik_DS_gezeigt",
    .anzahl_links = 62,
    .sortcode = 32,
    .unten = "Pn_reun",
    .suche = "Ed_SuchRubrik",
    .neu = "BtNeuRubrik",
    .verknuepfen = "Bt_Rubrik_verknuepfen",
    .liste = "DBGridRubrik",
    .feld = "rRubrik",
    .abfrage = &TForm_DB_Init::QRubrik,
    .laden_und_finden = &Listen_Aufrufe::Rubriken_laden_und_finden,
    .finden = &Listen_Aufrufe::Rubrik_finden,
    .wieder_alle =
        "Eine Rubrik mit Ihren Vorgaben gibt es nicht!  Es sind deshalb wieder alle Rubrikeinträge angezeigt!!",
};

FGrd_Wortspalte::FGrd_Wortspalte(QObject* besitzer, QWidget* klient, const Wortspalte_Art& a)
    : QObject(besitzer), art(a), kopftitel(QString::fromUtf8(a.titel))
{
    const int b = art.breite;
    Panel = Panel_neu(klient, art.panel, QRect(art.links, 3, b, 600), Farbe_Listenfenster);
    QWidget* kopf = Panel_neu(Panel, art.kopf, QRect(0, 0, b, 30), Farbe_Silber);
    Beschriftung = Beschriftung_neu(kopf, art.beschriftung, art.titel, QRect(6, 5, art.titelbreite, 21));
    Anzahl = Beschriftung_neu(kopf, art.anzahl, "0", QRect(art.anzahl_links, 6, 50, 18));
    // The result is dereferenced at once, so sortcode must be a code that Sortmarker_zu finds.
    Sortknopf = Sortpaar_neu(kopf, *Sortmarker_zu(art.sortcode), QRect(b - 20, 1, 18, 28));
    QWidget* unten = Panel_neu(Panel, art.unten, QRect(3, 36, b - 6, 78), Farbe_Listenfenster);
    Suche = Feld_neu(unten, art.suche, QRect(6, 2, b - 18, 22));
    Neu = Knopf_neu(unten, art.neu, "E", QRect(6, 27, b - 18, 22));
    Verknuepfen = Knopf_neu(unten, art.verknuepfen, "z", QRect(6, 52, b - 18, 22));
    Liste = Listengrid_neu(Panel, art.liste, art.feld, art.titel, QRect(3, 120, b - 10, 400));

    // The search edit keeps only the characters a name may have.
    QLineEdit* e = Suche;
    // setText fires textChanged again from inside this handler. The comparison ends that: the
    // second pass finds the text already filtered and sets nothing.
    verbinden(e, &QLineEdit::textChanged, this, "Suchfeld filtern", [e] {
        const QString gefiltert = Schlagwort_Zeichen_filtern(e->text());
        if (gefiltert != e->text())
            e->setText(gefiltert);
    });
}

Abfrage* FGrd_Wortspalte::Liste_Abfrage() const { return Form_DB_Init->*art.abfrage; }

void FGrd_Wortspalte::Suche_leeren() { Suche->clear(); }

void FGrd_Wortspalte::Verknuepfbar(bool ja) { Verknuepfen->setEnabled(ja); }

void FGrd_Wortspalte::Anzahl_zeigen(int n)
{
    // The number is set before the head is arranged, because its width decides between the long
    // and the short caption.
    Anzahl->setText(QString::number(n));
    Kopf_anordnen(kopftitel);
}

void FGrd_Wortspalte::Kopf_anordnen(const QString& titel)
{
    kopftitel = titel;
    QWidget* sortpaar = Sortknopf->parentWidget();
    // Keeps the sort button 2 from the right edge: a head 250 wide and a pair 18 wide give x =
    // 230. In a very narrow head it stops at 0.
    sortpaar->move(qMax(0, sortpaar->parentWidget()->width() - sortpaar->width() - 2), sortpaar->y());
    // A lambda and not a value, since the room changes each time the count is moved.
    const auto platz = [&] { return sortpaar->x() - Anzahl->x() - 2; };
    if (art.kurztitel) {
        const auto beschriften = [&](const QString& text) {
            Beschriftung->setText(text);
            Beschriftung->adjustSize();
            Anzahl->move(Beschriftung->width() + 13, Anzahl->y());
        };
        // The long caption is tried first and then measured. With the sort button at 90 and a
        // caption 60 wide, the count starts at 73 and has 90 - 73 - 2 = 15 left; a number 28 wide
        // does not fit, so the short caption is set and the count moves left.
        beschriften(titel);
        if (platz() < Anzahl->fontMetrics().horizontalAdvance(Anzahl->text()))
            beschriften(QString::fromUtf8(art.kurztitel));
    }
    // The room can be negative in a narrow head, and qBound turns that into width 0.
    Anzahl->resize(qBound(0, platz(), 50), Anzahl->height());
}

void FGrd_Wortspalte::Liste_faerben(quint32 hintergrund, quint32 schrift)
{
    Hintergrund_setzen(Liste, hintergrund);
    Schriftfarbe_setzen(Liste, schrift);
}

QString FGrd_Wortspalte::Liste_als_Text()
{
    Abfrage* q = Liste_Abfrage();
    // The row is remembered by its name, and the column's find routine returns to it at the end.
    const QString gemerkt = q->AsString(art.feld);
    QString text = "\n";
    // Controls are off while the rows are read, so the list does not follow the reading. They are
    // on again before the find, so it can show the row found. An empty list gives just the leading
    // line break.
    q->DisableControls();
    for (int i = 0; i < q->RecordCount(); ++i)
        text += q->Wert(i, art.feld).toString() + "\n";
    q->EnableControls();
    (aufrufe().*art.finden)(gemerkt);
    return text;
}
