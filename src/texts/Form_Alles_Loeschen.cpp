#include "texts/Form_Alles_Loeschen.h"

TForm_Alles_Loeschen* Form_Alles_Loeschen = nullptr;

TForm_Alles_Loeschen::TForm_Alles_Loeschen(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_Alles_Loeschen");
    setWindowTitle(QStringLiteral("Löschfunktion"));
}
