// The real wait window of a long gpg run: a small application-modal window
// "gpg arbeitet noch ..." with the button "Abbrechen". Closing it counts as
// "Abbrechen" too.
#pragma once

#include "crypto/GPG_Warten.h"

#include <memory>

class QWidget;

class GPG_Wartefenster final : public GPG_Warten {
public:
    GPG_Wartefenster();
    ~GPG_Wartefenster() override;
    void zeigen(std::function<void()> abbrechen) override;
    void schliessen() override;

private:
    std::unique_ptr<QWidget> fenster;
};
