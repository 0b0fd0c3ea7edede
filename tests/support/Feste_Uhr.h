// A clock that stands still (the test moves it) and only counts waiting.
#pragma once

#include "platform/Uhr.h"

class Feste_Uhr final : public Uhr {
public:
    explicit Feste_Uhr(QDateTime start = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))) : zeit(start) {}
    QDateTime zeit;
    int gewartet = 0;
    QDateTime jetzt() const override { return zeit; }
    void warten(int ms) override { gewartet += ms; }
    qint64 ticks() const override { return 0; }
};
