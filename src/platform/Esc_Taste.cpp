/*
 * Installs a filter on the whole application that picks out Esc presses meant for one window and
 * runs that window's answer.
 */
#include "platform/Esc_Taste.h"

#include "platform/Fehlergrenze.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Sees the key before the control does, as a window with key preview.
class Esc_Filter final : public QObject {
public:
    Esc_Filter(QWidget* fenster, QString operation, std::function<void()> antwort)
        : QObject(fenster), fenster(fenster), operation(std::move(operation)), antwort(std::move(antwort))
    {
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Qt also sends key presses to the QWindow; only real widgets may reach the cast below.
        if (e->type() != QEvent::KeyPress || !o->isWidgetType())
            return false;
        if (static_cast<QKeyEvent*>(e)->key() != Qt::Key_Escape)
            return false;
        // A dialog opened over fenster is a window of its own, so its Esc passes through.
        if (static_cast<QWidget*>(o)->window() != fenster)
            return false;
        return Fehlergrenze_Filter(operation, [this] {
            antwort();
            return true;
        });
    }

private:
    QWidget* const fenster;
    const QString operation;
    const std::function<void()> antwort;
};

} // namespace

void Esc_verbinden(QWidget* fenster, const QString& operation, std::function<void()> antwort)
{
    // The window is the filter's parent and deletes it; Qt then drops it from the application.
    qApp->installEventFilter(new Esc_Filter(fenster, operation, std::move(antwort)));
}
