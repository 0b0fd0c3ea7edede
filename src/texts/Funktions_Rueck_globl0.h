// What the analysis of a file for import gives back: four numbers (the
// second is the file kind) and title, body, hint and message of the text it
// would become.
#pragma once

#include <QString>

struct Funktions_Rueck_globl0 {
    int Zahl1 = 0;
    int Dateiart = 0;
    int Zahl3 = 0;
    int Zahl4 = 0;
    QString Titel, Text, Hinweis, Meldung;
};
