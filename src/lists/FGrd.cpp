#include "lists/FGrd.h"

TFGrd* FGrd = nullptr;

TFGrd::TFGrd(QWidget* parent) : QWidget(parent)
{
    setObjectName("FGrd");
    setWindowTitle(QStringLiteral("Zettora:   Datensatz-Listen"));
}

void TFGrd::Erster_Start_n() {}
void TFGrd::FGrd_Resizen() {}
void TFGrd::Alles_einklappen() {}
void TFGrd::Lb_Warnung_betreten(const QString&, int) {}
