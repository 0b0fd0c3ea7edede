/*
 * Swallows input for a fixed set of windows by an event filter on the application object. The
 * constructor records the top-level windows and installs the filter, and the destructor removes
 * it. In between, eventFilter sorts events by type and looks up the window of the target in the
 * recorded set.
 */
#include "program/Eingabesperre.h"

#include <QApplication>
#include <QEvent>

namespace {

bool ist_eingabe(QEvent::Type t)
{
    // Types not listed, such as paint and timer events, pass through, so locked windows still
    // repaint.
    switch (t) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Drop:
    case QEvent::Close:
    // Handlers of these store or show texts, which needs the database.
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
    case QEvent::ToolTip:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        return true;
    default:
        return false;
    }
}

} // namespace

Eingabesperre::Eingabesperre()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        gesperrt.insert(w);
    qApp->installEventFilter(this);
}

Eingabesperre::~Eingabesperre() { qApp->removeEventFilter(this); }

bool Eingabesperre::eventFilter(QObject* ziel, QEvent* ereignis)
{
    if (!ist_eingabe(ereignis->type()) || !ziel->isWidgetType())
        return false;
    // window() leads from a child control to its top-level window, so recording only the top-level
    // windows is enough.
    return gesperrt.contains(static_cast<QWidget*>(ziel)->window());
}
