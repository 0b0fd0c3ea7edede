// What a long gpg run shows. The run stays synchronous for its callers:
// up to the grace period it simply blocks; after it a small wait window
// appears whose "Abbrechen" ends gpg, and the event loop runs until gpg has
// ended. Tests install their own (a short grace period, a scripted press).
#pragma once

#include <functional>

class GPG_Warten {
public:
    virtual ~GPG_Warten() = default;
    // Milliseconds a run may take before the wait window appears.
    int Frist_ms = 2000;
    // Shows the wait window; its "Abbrechen" calls abbrechen. The window
    // stays until schliessen(), after which abbrechen is never called.
    virtual void zeigen(std::function<void()> abbrechen) = 0;
    virtual void schliessen() = 0;
};

// The process-wide seam; until one is set, the real wait window is used.
GPG_Warten& gpg_warten();
// Installs another implementation (not owned); nullptr restores the window.
void GPG_Warten_setzen(GPG_Warten* neue);
