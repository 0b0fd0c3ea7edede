// The titles the title list holds, in its order.
#pragma once

#include "datastore/Form_DB_Init.h"
#include "platform/Abfrage.h"

#include <QStringList>

inline QStringList Gelistete_Titel()
{
    QStringList aus;
    Abfrage* q = Form_DB_Init->QText;
    for (int i = 0; i < q->RecordCount(); ++i)
        aus << q->Wert(i, "rTitel").toString();
    return aus;
}
