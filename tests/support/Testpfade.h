// The program runs from a test folder while the object lives: every path lies
// below the folder as at a real start (a start within the test finds the same
// ones), and the paths from before come back at the end.
#pragma once

#include "datastore/Pfade.h"

#include <QString>

class Testpfade {
public:
    // programmordner ends with "/"; it need not exist.
    explicit Testpfade(const QString& programmordner) : vorher(Pfade_tauschen(Pfade_zu(programmordner + "zettora")))
    {
        Programmdatei_vorgeben(Programmdatei);
    }
    ~Testpfade()
    {
        Programmdatei_vorgeben(QString());
        Pfade_tauschen(vorher);
    }
    Testpfade(const Testpfade&) = delete;
    Testpfade& operator=(const Testpfade&) = delete;

private:
    Programmpfade vorher;
};
