// The list window's answers to the title-list engine.
#include "lists/FGrd.h"
#include "lists/daten/Titelliste.h"
#include "platform/DatenGrid.h"
#include "platform/Farben.h"
#include "platform/Uhr.h"

#include <QLineEdit>

namespace {

const char* const Meldung_keine_Treffer =
    "Zu Ihrer Suche passte kein Datensatz! Es sind deshalb wieder alle Datensätze aufgelistet";

} // namespace

void TFGrd::Titelliste_folgen()
{
    Titelliste_verbinden(&Titelliste::Titelliste_neu, this, "Titelsuche leeren", [this] { EditSuchTitel->clear(); });
    Titelliste_verbinden(&Titelliste::Keine_Treffer, this, "Keine Treffer zeigen", [this] { Keine_Treffer_zeigen(); });
    Titelliste_verbinden(&Titelliste::Titelliste_bereit, this, "Listenfenster anordnen", [this] {
        FGrd_Resizen();
        DBGridGruppe_B->hide();
    });
}

void TFGrd::Keine_Treffer_zeigen()
{
    Lb_Warnung_betreten(QString::fromUtf8(Meldung_keine_Treffer), Warnart::Warnung);
    Hintergrund_setzen(Panel_Links, Farbe_Rot);
    // Painted at once and without an event-loop pass, so no click or key is
    // handled in the middle of the operation that re-queried.
    repaint();
    uhr().warten(300);
    Hintergrund_setzen(Panel_Links, Farbe_Listenfenster);
}
