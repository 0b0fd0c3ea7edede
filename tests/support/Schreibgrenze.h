// A file-size limit for the running process, standing in for a full disk.
#pragma once

#include <QtGlobal>

#include <csignal>
#include <sys/resource.h>

// Lets no file of this process grow beyond grenze bytes while it lives, as a
// full disk would: writes past it fail (for root too).
class Schreibgrenze {
public:
    explicit Schreibgrenze(qint64 grenze)
    {
        signal_vorher = std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of ending the program
        if (getrlimit(RLIMIT_FSIZE, &vorher) != 0)
            return;
        rlimit neu = vorher;
        neu.rlim_cur = rlim_t(grenze);
        gesetzt = setrlimit(RLIMIT_FSIZE, &neu) == 0;
    }
    ~Schreibgrenze()
    {
        if (gesetzt)
            setrlimit(RLIMIT_FSIZE, &vorher);
        std::signal(SIGXFSZ, signal_vorher);
    }
    Schreibgrenze(const Schreibgrenze&) = delete;
    Schreibgrenze& operator=(const Schreibgrenze&) = delete;
    bool gesetzt = false;

private:
    rlimit vorher{};
    void (*signal_vorher)(int) = SIG_DFL;
};
