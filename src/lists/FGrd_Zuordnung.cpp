#include "lists/FGrd_Zuordnung.h"

#include "datastore/Textzeile.h"
#include "lists/FGrd_Bausteine.h"
#include "platform/Bausteine.h"
#include "platform/DatenGrid.h"
#include "platform/Farben.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

FGrd_Zuordnung::FGrd_Zuordnung(QObject* besitzer, QWidget* klient) : QObject(besitzer)
{
    Pn_SW_Zuordnung = Panel_neu(klient, "Pn_SW_Zuordnung", QRect(820, 3, 200, 240), Farbe_Listenfenster);
    Beschriftung_neu(Pn_SW_Zuordnung, "Lb_SW_Zuordnung", "Schlagwort-Zuordnung:", QRect(6, 6, 180, 18));
    DBGridSchlagok =
        Listengrid_neu(Pn_SW_Zuordnung, "DBGridSchlagok", "rSchlagw", "Schlagwort", QRect(3, 30, 190, 180));
    BtSchlagwortVerknuepfungLoeschen =
        Knopf_neu(Pn_SW_Zuordnung, "BtSchlagwortVerknuepfungLoeschen", QStringLiteral("SW lö"), QRect(3, 213, 190, 22));
    Mm_SW_fehlt = Baustein<QPlainTextEdit>(Pn_SW_Zuordnung, "Mm_SW_fehlt", QRect(3, 150, 190, 60));
    Mm_SW_fehlt->setReadOnly(true);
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
    Mm_SW_fehlt->setVisible(zeigen);
    if (zeigen)
        Mm_SW_fehlt->raise();
}

void FGrd_Zuordnung::Titelanzahl_zeigen(int n) { Lb_weitere_Titel->setText(" " + QString::number(n) + " "); }
