// Ends the test program when a test runs longer than its bound, so a
// blocked gpg run or modal loop fails fast instead of hanging.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

class Wachhund {
public:
    explicit Wachhund(int sekunden)
        : faden([this, sekunden] {
              std::unique_lock<std::mutex> sperre(mutex);
              if (!signal.wait_for(sperre, std::chrono::seconds(sekunden), [this] { return fertig; })) {
                  std::fprintf(stderr, "test exceeded its bound of %d s\n", sekunden);
                  std::_Exit(3);
              }
          })
    {
    }
    ~Wachhund()
    {
        {
            std::lock_guard<std::mutex> sperre(mutex);
            fertig = true;
        }
        signal.notify_all();
        faden.join();
    }

private:
    std::mutex mutex;
    std::condition_variable signal;
    bool fertig = false;
    std::thread faden;
};
