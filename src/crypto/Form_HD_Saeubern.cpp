#include "crypto/Form_HD_Saeubern.h"

#include "platform/Farben.h"

TForm_HD_Saeubern* Form_HD_Saeubern = nullptr;

TForm_HD_Saeubern::TForm_HD_Saeubern(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_HD_Saeubern"));
    setWindowTitle(QStringLiteral("Zettora   Festplatte säubern..."));
    Hintergrund_setzen(this, Farbe_HD_Saeubern);
    setFixedSize(612, 717);
}
