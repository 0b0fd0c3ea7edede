#include "texts/F_Text.h"

#include "lists/Form_Shortcut.h"

#include <QApplication>
#include <QLineEdit>

void TF_Text::Mache_Shortcut_visible()
{
    TForm_Shortcut* box = Form_Shortcut;
    box->move(x() + 20, y() + 20);
    box->Ed_Screenshot->clear();
    // Open, minimised or behind another window: the box takes the keyboard.
    box->setWindowState(box->windowState() & ~Qt::WindowMinimized);
    box->show();
    box->raise();
    box->activateWindow();
    box->Ed_Screenshot->setFocus();
    QApplication::processEvents();
}
