#include "platform/Datenquelle.h"

Datenquelle::Datenquelle(Abfrage* a, const QString& name, QObject* parent) : QObject(parent), abfrage(a)
{
    setObjectName(name);
    // Plain connects: they only pass the query's signals on; their receivers have the boundary.
    connect(a, &Abfrage::DataChange, this, [this] {
        if (aktiv)
            emit DataChange();
    });
    connect(a, &Abfrage::ZeilenWerdenErsetzt, this, &Datenquelle::ZeilenWerdenErsetzt);
    connect(a, &Abfrage::ZeilenErsetzt, this, &Datenquelle::ZeilenErsetzt);
}

void Datenquelle::setEnabled(bool an)
{
    if (an == aktiv)
        return;
    emit ZeilenWerdenErsetzt();
    aktiv = an;
    emit ZeilenErsetzt();
    if (aktiv)
        emit DataChange();
}
