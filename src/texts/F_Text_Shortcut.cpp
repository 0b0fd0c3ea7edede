#include "texts/F_Text.h"

#include "lists/Form_Shortcut.h"

#include <QApplication>
#include <QLineEdit>

void TF_Text::Mache_Shortcut_visible()
{
    Form_Shortcut->move(x() + 20, y() + 20);
    Form_Shortcut->Ed_Screenshot->clear();
    Form_Shortcut->show();
    Form_Shortcut->Ed_Screenshot->setFocus();
    Form_Shortcut->raise();
    QApplication::processEvents();
}
