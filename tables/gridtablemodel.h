// SPDX-License-Identifier: MIT
// GridCells seen by a QTableView. The fixed rows become the column titles (one line each), the
// fixed column the row titles; with the pages' two fixed rows and one fixed column, cell (column,
// row) of the grid is model index (row - 2, column - 1). The model shows the
// rows the grid shows. A change the user makes through the view is written into the cells and
// then reported through `userEdited`; changes made by code directly in the GridCells are not.
#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <string>
#include <unordered_map>

#include "tables/gridcells.h"

class GridTableModel : public QAbstractTableModel {
 public:
  explicit GridTableModel(GridCells& cells, QObject* parent = nullptr);
  ~GridTableModel() override;

  GridCells& cells() const { return m_cells; }
  // Grid address of a model index and back (invalid index for a fixed cell).
  int gridColumn(const QModelIndex& index) const { return index.column() + m_cells.fixedColumns(); }
  int gridRow(const QModelIndex& index) const { return index.row() + m_cells.fixedRows(); }
  QModelIndex indexOf(int column, int row) const {
    return index(row - m_cells.fixedRows(), column - m_cells.fixedColumns());
  }

  // Whether the user may edit cells (default true).
  void setEditable(bool editable) { m_editable = editable; }
  // Extra roles of a data cell (background, alignment, ...): an invalid QVariant leaves the
  // view's default.
  std::function<QVariant(int column, int row, int role)> cellRole;
  // The user changed a cell through the view (after it is stored).
  std::function<void(int column, int row)> userEdited;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  void onCellsChanged(int firstRow, int lastRow);
  QString Text(const std::string& cp932Text) const;

  GridCells& m_cells;
  int m_rows;  // data rows the view knows of
  bool m_editable = true;
  mutable std::unordered_map<std::string, QString> m_converted;
};
