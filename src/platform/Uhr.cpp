/*
 * Supplies the system clock, built at the first call of uhr(), unless Uhr_setzen has put another
 * in its place.
 */
#include "platform/Uhr.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

class System_Uhr final : public Uhr {
public:
    System_Uhr() { start.start(); }
    QDateTime jetzt() const override { return QDateTime::currentDateTime(); }
    void warten(int ms) override
    {
        if (ms <= 0 || !QCoreApplication::instance()) {
            return;
        }
        QEventLoop schleife;
        QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
        // The nested loop runs until the timer quits it; holding back user input keeps a click
        // from starting another handler during the wait.
        schleife.exec(QEventLoop::ExcludeUserInputEvents);
    }
    qint64 ticks() const override { return start.elapsed(); }

private:
    QElapsedTimer start;
};

Uhr*& aktuelle()
{
    static Uhr* u = nullptr;
    return u;
}

} // namespace

Uhr& uhr()
{
    static System_Uhr system;
    return aktuelle() ? *aktuelle() : system;
}

void Uhr_setzen(Uhr* neue) { aktuelle() = neue; }
