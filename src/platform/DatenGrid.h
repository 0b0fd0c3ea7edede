// The data-aware grid: a table view over a Datenquelle. The grid's current
// row and the query's current row are one and the same.
#pragma once

#include "platform/Datenquelle.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QTableView>

struct GridSpalte {
    QString feld;
    QString titel;
    int breite = 100;
};

class AbfrageModell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit AbfrageModell(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void setDatenquelle(Datenquelle* quelle);
    Datenquelle* quelle() const { return ds; }
    void setSpalten(const QList<GridSpalte>& spalten);
    const QList<GridSpalte>& spalten() const { return liste; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    Abfrage* abfrage() const;
    QList<GridSpalte> aktive_spalten() const;

    QPointer<Datenquelle> ds;
    QList<GridSpalte> liste;
    bool zuruecksetzen_laeuft = false;
};

class DatenGrid : public QTableView {
    Q_OBJECT
public:
    explicit DatenGrid(QWidget* parent = nullptr);

    // Binds the grid to a data source (nullptr unbinds).
    void setDatenquelle(Datenquelle* quelle);
    Datenquelle* DataSource() const { return modell->quelle(); }
    void setSpalten(const QList<GridSpalte>& spalten);
    AbfrageModell* Modell() const { return modell; }
    // Shows the query's current row (also keeps it in view).
    void Zeile_folgen();
    // Keeps a strip of this height above the rows (for a panel over the
    // grid's top edge), or the column header's height when that is more.
    void Kopfraum_setzen(int hoehe);

protected:
    void updateGeometries() override;

private:
    int kopfraum = 0;
    AbfrageModell* modell;
    bool folgt = false;
};
