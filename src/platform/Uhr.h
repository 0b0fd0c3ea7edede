// Injectable clock and sleep, so dates, due backups and short flashes can be
// tested on any day and without waiting.
#pragma once

#include <QDateTime>

class Uhr {
public:
    virtual ~Uhr() = default;
    virtual QDateTime jetzt() const = 0;
    // Waits ms milliseconds; painting, timers and posted events go on, user
    // input waits until afterwards.
    virtual void warten(int ms) = 0;
    // Millisecond tick count (for elapsed-time checks).
    virtual qint64 ticks() const = 0;
};

Uhr& uhr();
// Installs another clock (not owned); nullptr restores the system clock.
void Uhr_setzen(Uhr* neue);
