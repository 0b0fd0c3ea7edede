// Key preview of a window: every key pressed in any of its controls reaches
// the handler before the control; a handler that answers true consumes it.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QKeyEvent;
class QWidget;

class Tastenvorschau : public QObject {
public:
    using Handler = std::function<bool(QKeyEvent*)>;
    // Lives as long as the window; runs the handler under the error boundary.
    Tastenvorschau(QWidget* fenster, const QString& operation, Handler handler);
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* fenster;
    QString operation;
    Handler handler;
};
