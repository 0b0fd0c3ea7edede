#include "texts/Textfenster_Nachbarn.h"

#include "datastore/Fenster.h"
#include "lists/FGrd.h"
#include "platform/Farben.h"
#include "texts/F_Text.h"

#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QTimer>

void Listenfilter_pruefen()
{
    // Called by name: the list window offers these routines as invokable
    // methods once its keyword and category fields are built.
    if (!FGrd)
        return;
    for (const char* name : {"Check_Schlagwort_gibts_ned", "Check_Rubrik_gibts_ned"})
        if (FGrd->metaObject()->indexOfMethod(QByteArray(name).append("()").constData()) >= 0)
            QMetaObject::invokeMethod(FGrd, name, Qt::DirectConnection);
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
    if (auto* p = Fenster_Objekt<QWidget>(Fenster_FGrd(), "Pn_Gespeichert"))
        Hintergrund_setzen(p, bbggrr);
    if (F_Text)
        Hintergrund_setzen(F_Text->Pn_Gespeichert2, bbggrr);
}

void FGrd_Komponente_zeigen(const QString& name, bool zeigen)
{
    if (auto* w = Fenster_Objekt<QWidget>(Fenster_FGrd(), name)) {
        w->setVisible(zeigen);
        if (zeigen)
            w->raise();
    }
}

void FGrd_Label_setzen(const QString& name, const QString& text)
{
    if (auto* l = Fenster_Objekt<QLabel>(Fenster_FGrd(), name))
        l->setText(text);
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

void Fenster_verbergen(const QString& name)
{
    if (QWidget* w = Fenster_nach_Name(name))
        w->hide();
}

void Fenster_schliessen(const QString& name)
{
    if (QWidget* w = Fenster_nach_Name(name))
        w->close();
}

QString Arbeitsblatt_Text_ID()
{
    auto* e = Fenster_Objekt<QLineEdit>(Fenster_nach_Name("Form_Arbbla"), "Ed_Arbla_ID");
    return e ? e->text() : QString();
}
