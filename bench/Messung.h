// Timing helpers shared by the benchmark's parts.
#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <vector>

// The median of the runs (the upper one of an even count).
inline double Median(std::vector<double> t)
{
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// Milliseconds f takes.
inline double Messen(const std::function<void()>& f)
{
    QElapsedTimer u;
    u.start();
    f();
    return u.nsecsElapsed() / 1e6;
}
