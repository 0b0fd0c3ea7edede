/*
 * Builds the title column once, in the constructor, and then offers small calls that change what
 * it shows. No signal is connected here: the window reaches the widgets through the public
 * pointers and attaches its own handlers. The widgets are built under the client widget, while the
 * column object itself belongs to its QObject owner. Sort buttons from the head and from the
 * selection bar share one hash, keyed by marker code. The bar and the keyword-group list start
 * hidden and lie over the title list when shown.
 */
#include "lists/FGrd_Titelspalte.h"

#include "datastore/Textzeile.h"
#include "lists/FGrd_Bausteine.h"
#include "lists/Sortmarker.h"
#include "platform/Bausteine.h"
#include "platform/DatenGrid.h"
#include "platform/Farben.h"
#include "platform/Tafel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

FGrd_Titelspalte::FGrd_Titelspalte(QObject* besitzer, QWidget* klient) : QObject(besitzer)
{
    Panel_Links = Panel_neu(klient, "Panel_Links", QRect(3, 3, 300, 600), Farbe_Listenfenster);
    Pn_Titel = Panel_neu(Panel_Links, "Pn_Titel", QRect(0, 0, 300, 30), Farbe_Silber);
    QWidget* pn_titel = Pn_Titel;
    Beschriftung_neu(pn_titel, "Label2", "Titel", QRect(6, 5, 40, 21));
    Lb_Anzahl_DS_gezeigt = Beschriftung_neu(pn_titel, "Lb_Anzahl_DS_gezeigt", "0", QRect(48, 6, 46, 18));
    QWidget* sortbereich = Baustein<QWidget>(pn_titel, "Pn_Sortierbereich", QRect(96, 1, 121, 28));
    // Left edges for eight sort buttons, each 16 wide; the last ends at 103 + 16 = 119, inside the
    // area's 121.
    const int links_titel[] = {2, 16, 30, 44, 60, 74, 88, 103};
    int i = 0;
    // The first eight markers in list order take these places. The check on i keeps the index
    // inside the array and passes over the rest.
    for (const Sortmarker& s : Sortmarker_Liste())
        if (i < 8)
            Sortknoepfe.insert(s.code, Sortpaar_neu(sortbereich, s, QRect(links_titel[i++], 0, 16, 27)));

    Pn_liun = Panel_neu(Panel_Links, "Pn_liun", QRect(3, 36, 294, 78), Farbe_Listenfenster);
    QWidget* pn_liun = Pn_liun;
    EditSuchTitel = Feld_neu(pn_liun, "EditSuchTitel", QRect(6, 2, 270, 22));
    EdSuch1_n = Feld_neu(pn_liun, "EdSuch1_n", QRect(3, 28, 130, 22));
    EdSuch2_n = Feld_neu(pn_liun, "EdSuch2_n", QRect(140, 28, 130, 22));
    BtUndverkn = Knopf_neu(pn_liun, "BtUndverkn", "UND", QRect(3, 53, 80, 22));
    BtODERVerkn = Knopf_neu(pn_liun, "BtODERVerkn", "ODER", QRect(92, 53, 80, 22));
    Knopf_neu(pn_liun, "Bt_Diff_Wortsuche_Menue", QStringLiteral("Menü"), QRect(175, 53, 80, 22));

    DBGridTitel = Listengrid_neu(Panel_Links, "DBGridTitel", Textspalte::rTitel, "Titel", QRect(3, 120, 290, 400));
    // Save indicator of the shown text (green stored, red changed) in the strip
    // above the title rows, where the head has no room for it beside the sort
    // buttons; the window answers its click.
    Pn_Gespeichert = Tafel_neu(DBGridTitel, "Pn_Gespeichert", QRect(250, 3, 18, 18));
    Hintergrund_setzen(Pn_Gespeichert, Farbe_Gespeichert);

    Pn_alle_Texte_zeigen = Panel_neu(Panel_Links, "Pn_alle_Texte_zeigen", QRect(3, 560, 290, 30), Farbe_Listenfenster);
    Bt_alle_Texte_wieder_anzeigen =
        Knopf_neu(Pn_alle_Texte_zeigen, "Bt_alle_Texte_wieder_anzeigen", "Alle Titel zeigen", QRect(2, 3, 130, 24));
    // The three selection markers stand at x = 140, 160 and 180, to the right of the button, which
    // ends at 132. They go into the same hash as the head's buttons, so a code must not occur in
    // both groups.
    int x = 140;
    for (const Sortmarker& s : Sortmarker_Liste())
        if (s.code >= 20 && s.code <= 22) {
            Sortknoepfe.insert(s.code, Sortpaar_neu(Pn_alle_Texte_zeigen, s, QRect(x, 1, 18, 27)));
            x += 20;
        }
    Pn_alle_Texte_zeigen->hide();

    // Its area, y 160 to 460, lies within that of the title list, so it covers titles while
    // visible.
    DBGridGruppe_B = Listengrid_neu(Panel_Links, "DBGridGruppe_B", "rSchlagw", "Schlagwort", QRect(150, 160, 150, 300));
    DBGridGruppe_B->hide();
}

void FGrd_Titelspalte::Anzahl_zeigen(int n) { Lb_Anzahl_DS_gezeigt->setText(QString::number(n)); }

void FGrd_Titelspalte::Titelsuche_leeren() { EditSuchTitel->clear(); }

void FGrd_Titelspalte::Erstes_Suchwort_setzen(const QString& wort) { EdSuch1_n->setText(wort); }

// An empty first field takes the word; otherwise the second does, even if it is filled. With
// "Haus" and "Hof" entered, "Baum" replaces "Hof".
void FGrd_Titelspalte::Suchwort_eintragen(const QString& wort)
{
    (EdSuch1_n->text().isEmpty() ? EdSuch1_n : EdSuch2_n)->setText(wort);
}

void FGrd_Titelspalte::Gruppenliste_zeigen(bool zeigen)
{
    // show alone keeps the stacking order, so raise is needed to bring the list before siblings
    // that were raised later, such as the selection bar.
    if (zeigen) {
        DBGridGruppe_B->show();
        DBGridGruppe_B->raise();
    } else {
        DBGridGruppe_B->hide();
    }
}

void FGrd_Titelspalte::Auswahlleiste_zeigen(bool zeigen)
{
    Pn_alle_Texte_zeigen->setVisible(zeigen);
    if (!zeigen)
        return;
    // The bar is raised because it can overlap the title list. With the built sizes the list gets
    // 600 - 30 - 78 - 30 - 12 = 450 in height. Hiding the bar returns earlier and leaves the
    // list's height as it is.
    Pn_alle_Texte_zeigen->raise();
    DBGridTitel->resize(DBGridTitel->width(), Panel_Links->height() - Pn_Titel->height() - Pn_liun->height()
                                                  - Pn_alle_Texte_zeigen->height() - 12);
}
