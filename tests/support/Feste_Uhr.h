// A clock that stands still (the test moves it) and only counts waiting; its
// tick count moves on by takt at every look (0: it stands too).
// Installed for its lifetime; the clock that was there before comes back after.
#pragma once

#include "platform/Uhr.h"

class Feste_Uhr final : public Uhr {
public:
    explicit Feste_Uhr(QDateTime start = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))) : zeit(start)
    {
        Uhr_setzen(this);
    }
    ~Feste_Uhr() override { Uhr_setzen(vorher); }
    Feste_Uhr(const Feste_Uhr&) = delete;
    Feste_Uhr& operator=(const Feste_Uhr&) = delete;

    QDateTime zeit;
    int gewartet = 0;
    qint64 takt = 0;
    QDateTime jetzt() const override { return zeit; }
    void warten(int ms) override { gewartet += ms; }
    qint64 ticks() const override { return tick += takt; }

private:
    mutable qint64 tick = 0;
    Uhr* const vorher = &uhr();
};
