#include "lists/Form_Suchlogik_Schlagwort.h"

TForm_Suchlogik_Schlagwort* Form_Suchlogik_Schlagwort = nullptr;

TForm_Suchlogik_Schlagwort::TForm_Suchlogik_Schlagwort(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_Suchlogik_Schlagwort");
    setWindowTitle(QStringLiteral("Textsuche Schlagwort-Logik"));
}
