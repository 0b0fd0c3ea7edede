#include "lists/Form_Shortcut.h"

TForm_Shortcut* Form_Shortcut = nullptr;

TForm_Shortcut::TForm_Shortcut(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_Shortcut");
    setWindowTitle(QStringLiteral("Meine Shortcuts"));
}
