// SPDX-License-Identifier: MIT
// What every grid page model has besides its own columns: the cells, the selected cell, a
// one-row clipboard and the row edits on the selected data row. A row pushed down past the last
// data row is refused (kTableFull) rather than lost; a cut pulls the rows below up, the last one
// included. The page supplies how a row goes into and out of its clipboard.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tables/gridcells.h"

enum class RowEdit {
  kDone,
  kIgnored,    // no data row selected, or nothing to paste
  kBadNumber,  // a cell of the row does not convert; nothing changed (see message())
  kTableFull,  // the last row holds data and would be pushed out; nothing changed
};

// Rows a grid shows for a count text: count + fixed rows, at least one data row, at most all
// rows of `cells`; one data row for an empty text; nothing for a text that is not an integer.
std::optional<int> VisibleRowsForCount(const GridCells& cells, std::string_view countText);

// The refusal of a row edit that would push the last row's data out (UTF-8).
std::string TableFullMessage();

class GridSheet {
 public:
  GridSheet(int columnCount, int dataRows);
  virtual ~GridSheet() = default;

  GridCells& cells() { return m_cells; }
  const GridCells& cells() const { return m_cells; }

  // The selected cell (grid address); -1, -1 when none.
  int selectedColumn() const { return m_selectedColumn; }
  int selectedRow() const { return m_selectedRow; }
  void select(int column, int row);
  void forgetSelection() { m_selectedColumn = m_selectedRow = -1; }
  // The selected row when it is a data row, else -1.
  int selectedDataRow() const;
  // Writes `text` into a column of the selected data row (nothing without one).
  void setSelectedRowCell(int column, std::string_view text);

  RowEdit copyRow();
  RowEdit cutRow();
  RowEdit pasteRow();
  RowEdit insertRow();
  bool clipboardFull() const { return m_clipboardFull; }
  // The user-facing text (UTF-8) of the last kBadNumber or kTableFull.
  const std::string& message() const { return m_message; }

 protected:
  // Reads the row into the page's clipboard; false with message set when a cell does not convert
  // (the clipboard is then left as it was).
  virtual bool readRowIntoClipboard(int row) = 0;
  virtual void writeClipboardToRow(int row) = 0;
  // Row moves with whatever a row carries besides its cells.
  virtual void moveRowsDown(int row);  // rows row..last-1 into row+1..last
  virtual void moveRowsUp(int row);    // rows row+1..last into row..last-1
  virtual void clearRow(int row);
  void emptyClipboard() { m_clipboardFull = false; }
  void setMessage(std::string message) { m_message = std::move(message); }

  GridCells m_cells;

 private:
  bool lastRowFilled();

  int m_selectedColumn = -1;
  int m_selectedRow = -1;
  bool m_clipboardFull = false;
  std::string m_message;
};
