// Links a query to grids and to a data-change handler; can be disabled.
#pragma once

#include "platform/Abfrage.h"

#include <QPointer>

class Datenquelle : public QObject {
    Q_OBJECT
public:
    Datenquelle(Abfrage* abfrage, const QString& name, QObject* parent = nullptr);

    Abfrage* DataSet() const { return abfrage; }
    void setEnabled(bool an);
    bool Enabled() const { return aktiv; }

signals:
    // The query moved to another row, was opened or re-filled (while enabled).
    void DataChange();
    // Forwarded for grid models.
    void ZeilenWerdenErsetzt();
    void ZeilenErsetzt();

private:
    QPointer<Abfrage> abfrage;
    bool aktiv = false;
};
