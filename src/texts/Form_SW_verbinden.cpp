#include "texts/Form_SW_verbinden.h"

TForm_SW_verbinden* Form_SW_verbinden = nullptr;

TForm_SW_verbinden::TForm_SW_verbinden(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_SW_verbinden");
    setWindowTitle(QStringLiteral("Zwei Schlagworte zu einem verbinden"));
}
