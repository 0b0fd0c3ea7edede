/*
 * Builds two fixed panels, one above the other, on a parent widget given from outside, and later
 * changes just two things in them: whether the notice shows and which count stands beside the
 * titles. The constructor creates each child and keeps the pointers, and both methods rely on them
 * without a null check. The grids are neither filled nor is the button connected here.
 */
#include "lists/FGrd_Zuordnung.h"

#include "datastore/Textzeile.h"
#include "lists/FGrd_Bausteine.h"
#include "platform/Bausteine.h"
#include "platform/DatenGrid.h"
#include "platform/Farben.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

// besitzer is the QObject parent and deletes this object, while the panels are built on klient.
// The pointers kept here are therefore only good as long as klient's widgets exist.
FGrd_Zuordnung::FGrd_Zuordnung(QObject* besitzer, QWidget* klient) : QObject(besitzer)
{
    Pn_SW_Zuordnung = Panel_neu(klient, "Pn_SW_Zuordnung", QRect(820, 3, 200, 240), Farbe_Listenfenster);
    Beschriftung_neu(Pn_SW_Zuordnung, "Lb_SW_Zuordnung", "Schlagwort-Zuordnung:", QRect(6, 6, 180, 18));
    DBGridSchlagok =
        Listengrid_neu(Pn_SW_Zuordnung, "DBGridSchlagok", "rSchlagw", "Schlagwort", QRect(3, 30, 190, 180));
    BtSchlagwortVerknuepfungLoeschen =
        Knopf_neu(Pn_SW_Zuordnung, "BtSchlagwortVerknuepfungLoeschen", QStringLiteral("SW lö"), QRect(3, 213, 190, 22));
    // The notice at the foot of the text's keyword list, which then holds the default keyword only.
    Mm_SW_fehlt =
        Memo_neu(Pn_SW_Zuordnung, "Mm_SW_fehlt", QStringLiteral("Diesem Text ist kein Schlagwort zugeordnet."),
                 QRect(4, 149, 188, 60), Farbe_Warnzeile);
    Mm_SW_fehlt->setFrameShape(QFrame::NoFrame);
    Mm_SW_fehlt->document()->setDocumentMargin(2);
    Mm_SW_fehlt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Mm_SW_fehlt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without focus the notice stays out of the tab order and a click does not put a caret into
    // it.
    Mm_SW_fehlt->setFocusPolicy(Qt::NoFocus);
    Mm_SW_fehlt->hide();
    Pn_weitere_Titel = Panel_neu(klient, "Pn_weitere_Titel", QRect(820, 250, 200, 350), Farbe_Listenfenster);
    Beschriftung_neu(Pn_weitere_Titel, "Label32", "Titel zu", QRect(6, 6, 60, 18));
    Beschriftung_neu(Pn_weitere_Titel, "Lb_SW_weitere_Titel", "obigem Schlagwort:", QRect(6, 24, 140, 18));
    Lb_weitere_Titel = Beschriftung_neu(Pn_weitere_Titel, "Lb_weitere_Titel", " 0 ", QRect(70, 6, 60, 18));
    DBGridTitelok =
        Listengrid_neu(Pn_weitere_Titel, "DBGridTitelok", Textspalte::rTitel, "Titel", QRect(3, 48, 190, 290));
}

void FGrd_Zuordnung::SW_fehlt_zeigen(bool zeigen)
{
    // The notice covers y 149 to 209 of the panel and the keyword grid y 30 to 210, so they
    // overlap and the notice has to be raised to be seen.
    Mm_SW_fehlt->setVisible(zeigen);
    if (zeigen)
        Mm_SW_fehlt->raise();
}

// The blanks on both sides match the initial text " 0 ".
void FGrd_Zuordnung::Titelanzahl_zeigen(int n) { Lb_weitere_Titel->setText(" " + QString::number(n) + " "); }
