// Named, captioned menu entries of the list window whose click runs their
// action under the error boundary.
#pragma once

#include "platform/Bausteine.h"
#include "platform/Fehlergrenze.h"

#include <QAction>
#include <QMenu>

template <class Kontext, class Wirkung>
QAction* Menuepunkt(Kontext* k, QWidget* menue, const char* name, const QString& text, Wirkung wirkung)
{
    QAction* a = Eintrag_neu(menue, name, text);
    verbinden(a, &QAction::triggered, k, text, std::move(wirkung));
    return a;
}

// A submenu whose entry carries the name.
inline QMenu* Untermenue(QMenu* menue, const char* name, const QString& text)
{
    QMenu* m = menue->addMenu(text);
    m->setObjectName(QLatin1String(name));
    m->menuAction()->setObjectName(QLatin1String(name));
    return m;
}
