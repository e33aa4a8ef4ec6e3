/*
 * Serves a Qt view from a header list, a row count and a callback that computes a cell on request.
 * setFigures swaps all three inside one model reset, so views drop their old indexes before they
 * ask for new rows.
 */
#include "ui/record/figure_table_model.h"

FigureTableModel::FigureTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void FigureTableModel::setFigures(QStringList headers, int rows, Cell cell)
{
    beginResetModel();
    headers_ = std::move(headers);
    rows_ = rows;
    cell_ = std::move(cell);
    endResetModel();
}

int FigureTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int FigureTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant FigureTableModel::data(const QModelIndex& index, int role) const
{
    // Calling an empty std::function throws, so before the first setFigures a cell is an empty
    // value.
    if (!index.isValid() || !cell_ || index.row() >= rows_) return {};
    return cell_(index.row(), index.column(), role);
}

QVariant FigureTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < headers_.size()) {
        return headers_[section];
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}
