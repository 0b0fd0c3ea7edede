/*
 * Shows the rows of a query in a table and keeps the current row the same on both sides. The model
 * reads cells straight from the query and wraps each replacement of rows in a model reset. A row
 * chosen in the grid goes to the query through setRecNo(); a move of the query comes back through
 * DataChange to Zeile_folgen(). The flag folgt breaks that circle.
 */
#include "platform/DatenGrid.h"

#include "platform/Fehlergrenze.h"

#include <QHeaderView>

Abfrage* AbfrageModell::abfrage() const { return ds ? ds->DataSet() : nullptr; }

void AbfrageModell::setDatenquelle(Datenquelle* quelle)
{
    beginResetModel();
    // Drops the connections of the old source, whose signals would otherwise still reset this
    // model.
    if (ds)
        disconnect(ds, nullptr, this, nullptr);
    ds = quelle;
    if (ds) {
        // Plain connects: the model's own reset bracket, which calls no operation.
        connect(ds, &Datenquelle::ZeilenWerdenErsetzt, this, [this] {
            // Begin and end of a reset must pair up. The flag lets only the first of several
            // announcements open it and only the matching end close it.
            if (!zuruecksetzen_laeuft) {
                zuruecksetzen_laeuft = true;
                beginResetModel();
            }
        });
        connect(ds, &Datenquelle::ZeilenErsetzt, this, [this] {
            if (zuruecksetzen_laeuft) {
                zuruecksetzen_laeuft = false;
                endResetModel();
            }
        });
    }
    endResetModel();
}

void AbfrageModell::setSpalten(const QList<GridSpalte>& spalten)
{
    beginResetModel();
    liste = spalten;
    endResetModel();
}

QList<GridSpalte> AbfrageModell::aktive_spalten() const
{
    // Without columns of its own the model shows every field of the query, with the field name as
    // title.
    if (!liste.isEmpty() || !abfrage())
        return liste;
    QList<GridSpalte> alle;
    for (const QString& f : abfrage()->Felder())
        alle.append({f, f, 100});
    return alle;
}

int AbfrageModell::rowCount(const QModelIndex& parent) const
{
    // While rows are being replaced the model reports none, so views do not ask for rows that are
    // going away.
    if (parent.isValid() || !ds || !ds->Enabled() || !abfrage() || zuruecksetzen_laeuft)
        return 0;
    return abfrage()->RecordCount();
}

int AbfrageModell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(aktive_spalten().size());
}

QVariant AbfrageModell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole) || !abfrage())
        return {};
    const auto spalten = aktive_spalten();
    if (index.column() >= spalten.size())
        return {};
    return abfrage()->Wert(index.row(), spalten[index.column()].feld).toString();
}

QVariant AbfrageModell::headerData(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    const auto spalten = aktive_spalten();
    return section < spalten.size() ? QVariant(spalten[section].titel) : QVariant();
}

DatenGrid::DatenGrid(QWidget* parent) : QTableView(parent), modell(new AbfrageModell(this))
{
    // Must come before selectionModel() is used below, because setModel() creates the selection
    // model. Changing the source later keeps modell, and so this connection.
    setModel(modell);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    verbinden(selectionModel(), &QItemSelectionModel::currentRowChanged, this, "Zeile wählen",
              [this](const QModelIndex& neu) {
                  // Ignores changes made by Zeile_folgen() itself and the invalid index left by a
                  // reset.
                  if (folgt || !neu.isValid() || !DataSource() || !DataSource()->DataSet())
                      return;
                  DataSource()->DataSet()->setRecNo(neu.row());
              });
}

void DatenGrid::Kopfraum_setzen(int hoehe)
{
    kopfraum = hoehe;
    updateGeometries();
}

void DatenGrid::updateGeometries()
{
    // The base class sets the margins anew from the header on each run, so the strip is added
    // afterwards. With a header of 24 and a kopfraum of 40 the top becomes 40; with 20 it stays
    // 24.
    QTableView::updateGeometries();
    const QMargins m = viewportMargins();
    if (m.top() < kopfraum)
        setViewportMargins(m.left(), kopfraum, m.right(), m.bottom());
}

void DatenGrid::setDatenquelle(Datenquelle* quelle)
{
    // Done before the model changes, since DataSource() returns the source held by the model.
    if (DataSource())
        disconnect(DataSource(), nullptr, this, nullptr);
    // The model connects first, and Qt calls slots in the order of connection. On ZeilenErsetzt
    // the model has thus ended its reset before Zeile_folgen() asks for the row count.
    modell->setDatenquelle(quelle);
    if (quelle) {
        verbinden(quelle, &Datenquelle::DataChange, this, "Listenzeile zeigen", &DatenGrid::Zeile_folgen);
        verbinden(quelle, &Datenquelle::ZeilenErsetzt, this, "Listenzeile zeigen", &DatenGrid::Zeile_folgen);
    }
    Zeile_folgen();
}

void DatenGrid::setSpalten(const QList<GridSpalte>& spalten)
{
    // Comes before the widths, which need the new columns to exist. The reset also loses the
    // current index, so the row is shown again at the end.
    modell->setSpalten(spalten);
    for (int i = 0; i < spalten.size(); ++i)
        setColumnWidth(i, spalten[i].breite);
    Zeile_folgen();
}

void DatenGrid::Zeile_folgen()
{
    if (!DataSource() || !DataSource()->DataSet())
        return;
    const Abfrage* q = DataSource()->DataSet();
    const int zeile = q->RecNo();
    const int zeilen = modell->rowCount();
    folgt = true;
    if (zeile >= 0 && zeile < zeilen) {
        // Keeps the column the user was in; without a current index column() is -1 and column 0 is
        // taken.
        const int spalte = qMax(0, currentIndex().column());
        // The rows around it first: those below, then those above, so that
        // in a short grid the row and the ones above it stay in view.
        if (q->Umgebung() > 0) {
            // Clamped to the grid: row 5 of 7 rows with an Umgebung of 3 scrolls to row 6, then to
            // row 2.
            scrollTo(modell->index(qMin(zeile + q->Umgebung(), zeilen - 1), spalte));
            scrollTo(modell->index(qMax(zeile - q->Umgebung(), 0), spalte));
        }
        const QModelIndex idx = modell->index(zeile, spalte);
        setCurrentIndex(idx);
        scrollTo(idx);
    }
    folgt = false;
}
