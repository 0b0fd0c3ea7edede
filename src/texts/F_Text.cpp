#include "texts/F_Text.h"

TF_Text* F_Text = nullptr;

TF_Text::TF_Text(QWidget* parent) : QWidget(parent)
{
    setObjectName("F_Text");
    setWindowTitle(QStringLiteral("Zettora:   Textfeld"));
}

void TF_Text::Zeige_Pfad(const QString&, const QString&) {}
void TF_Text::Datensatz__updaten_und_Oberflaeche_bearbeiten() {}
