/*
 * One event filter on the application object decides by its flag aus whether tooltip events get
 * through. Tooltips_umschalten flips the setting and Tooltips_anwenden carries it to the filter;
 * the text and list windows show the state if they exist.
 */
#include "program/Tooltip_Anzeige.h"

#include "datastore/Einstellungswerte.h"
#include "datastore/Globale_Routinen.h"
#include "lists/FGrd.h"
#include "texts/F_Text.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

// Swallows tooltip events while hover help is off.
class Tooltip_Sperre : public QObject {
public:
    bool aus = false;
    bool eventFilter(QObject*, QEvent* e) override { return aus && e->type() == QEvent::ToolTip; }
};

// Only the first call installs the filter, so it must come after the application object exists.
Tooltip_Sperre* sperre()
{
    static Tooltip_Sperre* s = [] {
        auto* neu = new Tooltip_Sperre;
        if (qApp)
            qApp->installEventFilter(neu);
        return neu;
    }();
    return s;
}

} // namespace

bool Tooltips_sichtbar() { return !sperre()->aus; }

void Tooltip_Anzeige_anwenden(bool an)
{
    sperre()->aus = !an;
    if (F_Text)
        F_Text->Tooltip_Anzeige_zeigen(an);
    if (FGrd)
        FGrd->Tooltip_Menue_beschriften(an);
}

void Tooltips_umschalten()
{
    Tooltips_setzen(!Tooltips_an);
    Tooltips_anwenden();
}

void Tooltips_anwenden() { Tooltip_Anzeige_anwenden(Tooltips_an); }
