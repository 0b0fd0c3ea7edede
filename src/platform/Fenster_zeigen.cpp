/*
 * Clears only the minimised bit, so a window that was also maximised comes back maximised, then
 * shows and raises it.
 */
#include "platform/Fenster_zeigen.h"

#include <QWidget>

void Fenster_zeigen(QWidget* fenster)
{
    if (fenster->isMinimized())
        fenster->setWindowState(fenster->windowState() & ~Qt::WindowMinimized);
    fenster->show();
    fenster->raise();
    if (!fenster->testAttribute(Qt::WA_ShowWithoutActivating))
        fenster->activateWindow();
}
