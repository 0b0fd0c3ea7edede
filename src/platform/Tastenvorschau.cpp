#include "platform/Tastenvorschau.h"

#include "platform/Fehlergrenze.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

Tastenvorschau::Tastenvorschau(QWidget* fenster, const QString& operation, Handler handler)
    : QObject(fenster), fenster(fenster), operation(operation), handler(std::move(handler))
{
    qApp->installEventFilter(this);
}

bool Tastenvorschau::eventFilter(QObject* o, QEvent* e)
{
    // Once per key: for the control that has the focus, not for the parents
    // it is passed on to.
    if (e->type() != QEvent::KeyPress || o != QApplication::focusWidget())
        return false;
    if (static_cast<QWidget*>(o)->window() != fenster)
        return false;
    return Fehlergrenze_Filter(operation, [&] { return handler(static_cast<QKeyEvent*>(e)); });
}
