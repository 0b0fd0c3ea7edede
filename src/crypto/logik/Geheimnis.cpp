/*
 * Zeroes the buffer with explicit_bzero, which the compiler may not optimise away, and then
 * empties the object.
 */
#include "crypto/logik/Geheimnis.h"

#include <string.h>

void Geheimnis_loeschen(QString& s)
{
    // The non-const data() detaches a shared buffer, so other holders keep their contents.
    if (!s.isEmpty())
        explicit_bzero(s.data(), size_t(s.size()) * sizeof(QChar));
    s.clear();
}

void Geheimnis_loeschen(QByteArray& b)
{
    if (!b.isEmpty())
        explicit_bzero(b.data(), size_t(b.size()));
    b.clear();
}
