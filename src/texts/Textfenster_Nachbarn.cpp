/*
 * Passes the text window's requests on to the global window pointers, so that its code need not
 * know those classes; requests to the list window are dropped while FGrd is null.
 */
#include "texts/Textfenster_Nachbarn.h"

#include "lists/FGrd.h"
#include "platform/Tafel.h"
#include "texts/F_Text.h"
#include "texts/Form_Arbbla.h"

#include <QTimer>

void Listenfilter_pruefen()
{
    if (!FGrd)
        return;
    FGrd->Listenfilter_pruefen();
}

void Listenfarben_zuruecksetzen()
{
    if (FGrd)
        FGrd->Grid_und_Memo_Farben_reset();
}

void Listenfenster_heben()
{
    if (FGrd)
        FGrd->raise();
}

void Demo_Hinweis_ausblenden()
{
    if (FGrd)
        FGrd->PN_Demo_ausblenden();
}

void Speicheranzeigen_faerben(quint32 bbggrr)
{
    // The two windows are tested apart, so one indicator is coloured even while the other window
    // does not exist.
    if (FGrd)
        FGrd->Speicheranzeige_faerben(bbggrr);
    if (F_Text)
        F_Text->Speicheranzeige_faerben(bbggrr);
}

void Komponente_zeigen(QWidget* w, bool zeigen)
{
    w->setVisible(zeigen);
    if (zeigen)
        w->raise();
}

void Warnzeile(const QString& text, int art)
{
    if (FGrd)
        FGrd->Lb_Warnung_betreten(text, art);
}

void Warnzeile_zuruecknehmen(const QString& text)
{
    if (FGrd)
        FGrd->Warnung_zuruecknehmen(text);
}

void Aufrufstatistik_einschalten() { Aufrufstatistik_ein(); }

// Needs Form_Arbbla to exist already.
QString Arbeitsblatt_Text_ID() { return Form_Arbbla->Gehaltene_Text_ID(); }
