#include "texts/Form_Import.h"

TForm_Import* Form_Import = nullptr;

TForm_Import::TForm_Import(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_Import");
    setWindowTitle(QStringLiteral("Dateien importieren"));
}
