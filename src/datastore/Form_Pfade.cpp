/*
 * Gives the paths window its object name and title.
 */
#include "datastore/Form_Pfade.h"

TForm_Pfade* Form_Pfade = nullptr;

TForm_Pfade::TForm_Pfade(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_Pfade");
    setWindowTitle(QStringLiteral("Die Pfade in \"Zettora\""));
}
