#include "lists/Form_Haeufige_Suchworte.h"

TForm_Haeufige_Suchworte* Form_Haeufige_Suchworte = nullptr;

TForm_Haeufige_Suchworte::TForm_Haeufige_Suchworte(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_Haeufige_Suchworte");
    setWindowTitle(QStringLiteral("differenzierte Wortsuche   Schlüsselworte   Key-Words"));
}

void TForm_Haeufige_Suchworte::Keywords_laden() {}
void TForm_Haeufige_Suchworte::Keywords_speichern() {}
