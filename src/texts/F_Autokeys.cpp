#include "texts/F_Autokeys.h"

TF_Autokeys* F_Autokeys = nullptr;

TF_Autokeys::TF_Autokeys(QWidget* parent) : QWidget(parent)
{
    setObjectName("F_Autokeys");
    setWindowTitle(QStringLiteral("Textanalyse"));
}
