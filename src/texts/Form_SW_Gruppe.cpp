#include "texts/Form_SW_Gruppe.h"

TForm_SW_Gruppe* Form_SW_Gruppe = nullptr;

TForm_SW_Gruppe::TForm_SW_Gruppe(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_SW_Gruppe");
    setWindowTitle(QStringLiteral("SchlagwortGRUPPE erstellen und bearbeiten"));
}
