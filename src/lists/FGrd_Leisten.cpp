/*
 * Puts three narrow panels on the window's left edge and widens one while the pointer is on it. A
 * single table drives building, event handling and folding in, so a further strip needs a row
 * there and a member for its pointer. The constructor fills these pointers, which the other two
 * methods then rely on.
 */
#include "lists/FGrd_Leisten.h"

#include "platform/Farben.h"
#include "platform/Fehlergrenze.h"
#include "platform/Tafel.h"

#include <QEvent>

namespace {

struct Leiste {
    Tafel* FGrd_Leisten::*panel;
    const char* name;
    int oben;
    quint32 farbe;
    const char* text;
};

const Leiste Leisten[] = {
    {&FGrd_Leisten::Pn_Recall_erstellen_Klapp, "Pn_Recall_erstellen_Klapp", 208, Farbe_Klapp_Recall, "Meine Recalls"},
    {&FGrd_Leisten::Pn_gemerkteTitel_zeigen, "Pn_gemerkteTitel_zeigen", 240, Farbe_Klapp_Gemerkt, "\"gemerkte Liste\""},
    {&FGrd_Leisten::Pn__Arbeitsblatt_oeffnen, "Pn__Arbeitsblatt_oeffnen", 272, Farbe_Klapp_Arbeitsblatt,
     "Arbeitsblatt [F12]"},
};

constexpr int Eingeklappt = 10;
constexpr int Ausgeklappt = 200;

} // namespace

FGrd_Leisten::FGrd_Leisten(QWidget* fenster) : QObject(fenster)
{
    for (const Leiste& l : Leisten) {
        Tafel* t = Tafel_neu(fenster, l.name, QRect(0, l.oben, Eingeklappt, 20));
        t->setAutoFillBackground(true);
        Hintergrund_setzen(t, l.farbe);
        Schriftfarbe_setzen(t, Farbe_Klapp_Schrift);
        t->raise();
        t->installEventFilter(this);
        this->*l.panel = t;
    }
}

bool FGrd_Leisten::eventFilter(QObject* o, QEvent* e)
{
    return Fehlergrenze_Filter("Listenfenster", [&] {
        for (const Leiste& l : Leisten) {
            Tafel* t = this->*l.panel;
            if (o != t)
                continue;
            if (e->type() == QEvent::Enter) {
                t->setText(QString::fromUtf8(l.text));
                t->resize(Ausgeklappt, t->height());
            } else if (e->type() == QEvent::Leave) {
                // Alles_einklappen changes only the sizes, so the caption has to be cleared
                // separately.
                t->clear();
                Alles_einklappen();
            }
        }
        // False in each case lets the event go on to the strip, whose own mouse handling is still
        // needed for clicks.
        return false;
    });
}

void FGrd_Leisten::Alles_einklappen()
{
    for (const Leiste& l : Leisten)
        (this->*l.panel)->resize(Eingeklappt, 20);
}
