/*
 * Puts together the one-column lists and the small sort buttons from the general platform builders
 * and sets the properties in which they differ from those.
 */
#include "lists/FGrd_Bausteine.h"

#include "lists/Sortmarker.h"
#include "platform/Bausteine.h"
#include "platform/DatenGrid.h"
#include "platform/Farben.h"

#include <QHeaderView>
#include <QPushButton>

DatenGrid* Listengrid_neu(QWidget* eltern, const char* name, const QString& feld, const QString& titel, QRect r)
{
    auto* g = Baustein<DatenGrid>(eltern, name, r);
    g->setSpalten({{feld, titel, 400}});
    // The only column fills the width of the list, so the 400 above is just its starting width.
    g->horizontalHeader()->setStretchLastSection(true);
    g->horizontalHeader()->hide();
    // With this policy Qt emits customContextMenuRequested instead of opening a menu itself;
    // Eingaben_verbinden connects that signal to the popups.
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    return g;
}

QPushButton* Sortpaar_neu(QWidget* eltern, const Sortmarker& s, QRect r)
{
    // Panel and button take their names from the Sortmarker, and Eingaben_verbinden finds them by
    // these names. The button covers the top 18 pixels; if r is taller, the rest shows the colour
    // of the panel.
    QWidget* p = Panel_neu(eltern, s.panel, r, s.start_panel);
    QPushButton* b = Knopf_neu(p, s.knopf, "X", QRect(0, 0, r.width(), 18));
    QFont f = b->font();
    f.setPixelSize(8);
    b->setFont(f);
    Hintergrund_setzen(b, s.start_knopf);
    return b;
}
