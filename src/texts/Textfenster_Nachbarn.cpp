#include "texts/Textfenster_Nachbarn.h"

#include "lists/FGrd.h"
#include "platform/Farben.h"
#include "platform/Tafel.h"
#include "texts/F_Text.h"
#include "texts/Form_Arbbla.h"

#include <QLineEdit>
#include <QTimer>

void Listenfilter_pruefen()
{
    if (!FGrd)
        return;
    FGrd->Check_Schlagwort_gibts_ned();
    FGrd->Check_Rubrik_gibts_ned();
}

void Listenfarben_zuruecksetzen()
{
    if (FGrd)
        FGrd->Grid_und_Memo_Farben_reset();
}

void Demo_Hinweis_ausblenden()
{
    if (FGrd)
        FGrd->PN_Demo_ausblenden();
}

void Speicheranzeigen_faerben(quint32 bbggrr)
{
    if (FGrd)
        Hintergrund_setzen(FGrd->Pn_Gespeichert, bbggrr);
    if (F_Text)
        Hintergrund_setzen(F_Text->Pn_Gespeichert2, bbggrr);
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

void Aufrufstatistik_einschalten()
{
    if (FGrd && FGrd->Timer_Aufruf_Zaehler_und_Historie && !FGrd->Timer_Aufruf_Zaehler_und_Historie->isActive())
        FGrd->Timer_Aufruf_Zaehler_und_Historie->start();
}

QString Arbeitsblatt_Text_ID() { return Form_Arbbla->Gehaltene_Text_ID(); }
