// The shared state of the program at its start values for as long as it
// lives: reset when made and again when it goes, so a test neither meets nor
// leaves another test's values.
#pragma once

#include "program/Programmzustand.h"

class Startzustand {
public:
    Startzustand() { Programmzustand_zuruecksetzen(); }
    ~Startzustand() { Programmzustand_zuruecksetzen(); }
    Startzustand(const Startzustand&) = delete;
    Startzustand& operator=(const Startzustand&) = delete;
};
