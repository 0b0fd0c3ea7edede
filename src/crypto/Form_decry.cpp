#include "crypto/Form_decry.h"

#include "platform/Farben.h"

TForm_decry* Form_decry = nullptr;

TForm_decry::TForm_decry(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_decry"));
    setWindowTitle(QStringLiteral("Zettora --- entschlüsselter Text"));
    Hintergrund_setzen(this, Farbe_Rot);
    resize(657, 710);
}
