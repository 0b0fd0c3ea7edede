// Scripted wait window for tests: no grace period, counts how often it was
// shown and closed, and presses "Abbrechen" once a condition holds while it
// is open. Installed for its lifetime.
#pragma once

#include "crypto/GPG_Warten.h"

#include <QTimer>
#include <functional>
#include <memory>

class Skript_Warten final : public GPG_Warten {
public:
    Skript_Warten()
    {
        Frist_ms = 0;
        GPG_Warten_setzen(this);
    }
    ~Skript_Warten() override { GPG_Warten_setzen(nullptr); }

    // Checked every few milliseconds while the window is open; unset: never pressed.
    std::function<bool()> abbrechen_wenn;
    int gezeigt = 0;
    int geschlossen = 0;

    void zeigen(std::function<void()> abbrechen) override
    {
        ++gezeigt;
        pruefer = std::make_unique<QTimer>();
        QObject::connect(pruefer.get(), &QTimer::timeout, [this, abbrechen] {
            if (abbrechen_wenn && abbrechen_wenn()) {
                pruefer->stop();
                abbrechen();
            }
        });
        pruefer->start(5);
    }
    void schliessen() override
    {
        ++geschlossen;
        pruefer.reset();
    }

private:
    std::unique_ptr<QTimer> pruefer;
};
