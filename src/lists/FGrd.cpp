#include "lists/FGrd.h"

TFGrd* FGrd = nullptr;

TFGrd::TFGrd(QWidget* parent) : QWidget(parent)
{
    setObjectName("FGrd");
    Timer_Aufruf_Zaehler_und_Historie = new QTimer(this);
    Timer_Aufruf_Zaehler_und_Historie->setObjectName("Timer_Aufruf_Zaehler_und_Historie");
    Timer_Aufruf_Zaehler_und_Historie->setSingleShot(true);
    Timer_Aufruf_Zaehler_und_Historie->setInterval(30000);
    setWindowTitle(QStringLiteral("Zettora:   Datensatz-Listen"));
}

void TFGrd::Erster_Start_n() {}
void TFGrd::FGrd_Resizen() {}
void TFGrd::Alles_einklappen() {}
void TFGrd::Lb_Warnung_betreten(const QString&, int) {}
