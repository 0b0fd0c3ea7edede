#include "lists/Form_Vorschau.h"

TForm_Vorschau* Form_Vorschau = nullptr;

TForm_Vorschau::TForm_Vorschau(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_Vorschau");
    setWindowTitle(QStringLiteral("Vorschau"));
}
