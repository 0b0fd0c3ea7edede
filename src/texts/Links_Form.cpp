#include "texts/Links_Form.h"

TLinks_Form* Links_Form = nullptr;

TLinks_Form::TLinks_Form(QWidget* parent) : QWidget(parent)
{
    setObjectName("Links_Form");
    setWindowTitle(QStringLiteral("Link-Liste"));
}
