// SPDX-License-Identifier: MIT
// The cells of a grid page, kept apart from any widget. Cells are addressed (column, row) as the
// page code thinks of them: the fixed header rows come first (by default two: titles and units),
// then the fixed title column (by default one, column 0, holding the row numbers), and the data
// rows run from fixedRows() to fixedRows() + dataRows - 1. Every data row is
// kept whatever number of rows is shown: shrinking the visible row count hides rows, it never
// clears them, and code may read and write hidden rows.
//
// Texts are cp932 bytes. A column may carry a byte limit; text written into such a column is cut
// to it at a character boundary. Writes made here never count as the user's edits: the view's
// model reports those separately.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class GridCells {
 public:
  static constexpr int kFixedRows = 2;  // the pages' default

  // fixedRows 1 or more, fixedColumns 0 or 1.
  GridCells(int columnCount, int dataRows, int fixedRows = kFixedRows, int fixedColumns = 1);

  int columnCount() const { return m_columns; }
  int fixedRows() const { return m_fixedRows; }
  int fixedColumns() const { return m_fixedColumns; }
  // All rows, fixed ones included (102 for 100 data rows).
  int rowCount() const { return m_fixedRows + m_dataRows; }
  int lastRow() const { return rowCount() - 1; }
  bool isDataRow(int row) const { return row >= m_fixedRows && row <= lastRow(); }
  // Replaces every cell by a store of `dataRows` empty data rows, all of them shown; the header
  // rows are kept.
  void resetDataRows(int dataRows);
  bool contains(int column, int row) const {
    return column >= 0 && column < m_columns && row >= 0 && row < rowCount();
  }

  // Empty text outside the grid.
  const std::string& cell(int column, int row) const;
  // Ignored outside the grid.
  void setCell(int column, int row, std::string_view text);
  bool isEmpty(int column, int row) const { return cell(column, row).empty(); }

  // Byte limit of a column's texts; 0 (the default) means none.
  void setMaxBytes(int column, std::size_t maxBytes);
  std::size_t maxBytes(int column) const;

  // Rows shown, fixed rows included: clamped to at least fixedRows() + 1 and at most rowCount().
  int visibleRows() const { return m_visibleRows; }
  void setVisibleRows(int rows);

  // Row operations on the data columns (the title column stays).
  // Copies rows first..last-1 one row down into first+1..last; row `first` keeps its content.
  void shiftDown(int first, int last);
  // Copies rows first+1..last one row up into first..last-1; row `last` keeps its content.
  void shiftUp(int first, int last);
  void clearRow(int row);
  bool isRowEmpty(int row) const;

  // Fills column 0 of the data rows with the numbers 1, 2, ...
  void numberRows();

  // Collects the change notifications of a run of writes into one, sent when the last open batch
  // ends (a Transfer writes hundreds of cells).
  class Batch {
   public:
    explicit Batch(GridCells& cells) : m_cells(cells) { ++m_cells.m_batchDepth; }
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    GridCells& m_cells;
  };

  // Called after every change of cells (first row, last row; all columns) or of the visible row
  // count (-1, -1: any cell may have changed too). The view's model listens here.
  std::function<void(int firstRow, int lastRow)> changed;

 private:
  std::string& at(int column, int row) { return m_cells[static_cast<std::size_t>(row * m_columns + column)]; }
  void notify(int firstRow, int lastRow);

  int m_columns;
  int m_dataRows;
  int m_fixedRows;
  int m_fixedColumns;
  int m_visibleRows;
  std::vector<std::string> m_cells;
  std::vector<std::size_t> m_maxBytes;
  int m_batchDepth = 0;
  int m_pendingFirst = -2;  // -2: nothing pending; -1: the visible row count changed
  int m_pendingLast = -2;
};
