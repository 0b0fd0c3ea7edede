/*
 * Finds top-level windows by object name and hides their components.
 */
#include "datastore/Fenster.h"

#include <QApplication>

// With duplicate names the first match in Qt's list wins, hidden windows included.
QWidget* Fenster_nach_Name(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

void Komponente_verbergen(const QString& fenster, const QString& komponente)
{
    if (auto* w = Fenster_Objekt<QWidget>(Fenster_nach_Name(fenster), komponente))
        w->hide();
}
