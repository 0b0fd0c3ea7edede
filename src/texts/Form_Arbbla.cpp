#include "texts/Form_Arbbla.h"

TForm_Arbbla* Form_Arbbla = nullptr;

TForm_Arbbla::TForm_Arbbla(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_Arbbla");
    setWindowTitle(QStringLiteral("Arbeitsblatt"));
}
