// Drawing distinct numbers for the shuffled digit pad.
#pragma once

#include <QStringList>

// n distinct whole numbers below m, as decimal texts, in drawing order.
// Throws std::invalid_argument when n > m.
QStringList Lotto(int n, int m);
