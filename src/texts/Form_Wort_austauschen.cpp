#include "texts/Form_Wort_austauschen.h"

TForm_Wort_austauschen* Form_Wort_austauschen = nullptr;

TForm_Wort_austauschen::TForm_Wort_austauschen(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_Wort_austauschen");
    setWindowTitle(QStringLiteral("Wort / Textpassage  in der Datenbank austauschen"));
}
