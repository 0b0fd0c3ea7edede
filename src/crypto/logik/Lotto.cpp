/*
 * Draws distinct random numbers by drawing again whenever a number has already come up; Lotto(10,
 * 10) gives the digits 0 to 9 in random order.
 */
#include "crypto/logik/Lotto.h"

#include <QRandomGenerator>
#include <stdexcept>

QStringList Lotto(int n, int m)
{
    // With n above m the inner loop would run out of new numbers and never end.
    if (n > m)
        throw std::invalid_argument("Man kann nicht mehr Elemente aus einer Menge ziehen, als vorhanden!");
    QStringList gezogen;
    while (gezogen.size() < n) {
        QString zahl;
        do
            zahl = QString::number(QRandomGenerator::system()->bounded(m));
        while (gezogen.contains(zahl));
        gezogen << zahl;
    }
    return gezogen;
}
