#include "lists/Form_Assoz.h"

TForm_Assoz* Form_Assoz = nullptr;

TForm_Assoz::TForm_Assoz(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_Assoz");
    setWindowTitle(QStringLiteral("Eingabemaske \"assoziatives Suchen\""));
}
