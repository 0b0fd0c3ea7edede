#include "lists/Form_Shortcut_Beispiel.h"

TForm_Shortcut_Beispiel* Form_Shortcut_Beispiel = nullptr;

TForm_Shortcut_Beispiel::TForm_Shortcut_Beispiel(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_Shortcut_Beispiel");
    setWindowTitle(QStringLiteral("Shortcut Beispiele"));
}
