#include "texts/daten/Zentrieren.h"

#include "platform/Abfrage.h"

#include <algorithm>

void Zeile_zentrieren(Abfrage* q)
{
    const int nummer = q->RecNo() + 1;
    const int n = std::min(nummer - 1, 7);
    q->MoveBy(-n);
    q->MoveBy(n);
    const int m = std::min(q->RecordCount() - nummer, 7);
    q->MoveBy(m);
    q->MoveBy(-m);
}
