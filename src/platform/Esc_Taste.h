// Esc for a whole window: whichever of its controls has the focus, Esc runs
// the window's own answer (under the error boundary) and goes no further.
#pragma once

#include <QString>
#include <functional>

class QWidget;

void Esc_verbinden(QWidget* fenster, const QString& operation, std::function<void()> antwort);
