#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>

// A read-only table over figures held elsewhere: the cells are asked for
// when shown, so a long list costs nothing until it is scrolled to.
class FigureTableModel : public QAbstractTableModel {
public:
    // The value of a cell for a role (display, accessible text, alignment...).
    using Cell = std::function<QVariant(int row, int column, int role)>;

    explicit FigureTableModel(QObject* parent = nullptr);

    void setFigures(QStringList headers, int rows, Cell cell);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList headers_;
    int rows_ = 0;
    Cell cell_;
};
