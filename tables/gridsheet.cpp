// SPDX-License-Identifier: MIT
#include "tables/gridsheet.h"

#include <algorithm>

#include "tables/cellnumber.h"

// An empty text gives one data row before any parse; a text that does not parse as an integer
// gives nothing, so the caller can keep the count it had.
std::optional<int> VisibleRowsForCount(const GridCells& cells, std::string_view countText) {
  if (countText.empty()) return cells.fixedRows() + 1;
  const std::optional<int> count = cellnum::ParseInt(countText);
  if (!count) return std::nullopt;
  // With two fixed rows and 102 rows in all: "0" gives clamp(2, 3, 102) = 3, "10" gives 12 and
  // "500" gives 102.
  return std::clamp(*count + cells.fixedRows(), cells.fixedRows() + 1, cells.rowCount());
}

std::string TableFullMessage() {
  return "最後の行にデータがあるため、行を追加できません。\n最後の行を削除してからやり直してください。";
}

GridSheet::GridSheet(int columnCount, int dataRows) : m_cells(columnCount, dataRows) {}

void GridSheet::select(int column, int row) {
  m_selectedColumn = column;
  m_selectedRow = row;
}

int GridSheet::selectedDataRow() const { return m_cells.isDataRow(m_selectedRow) ? m_selectedRow : -1; }

void GridSheet::setSelectedRowCell(int column, std::string_view text) {
  if (const int row = selectedDataRow(); row >= 0) m_cells.setCell(column, row, text);
}

void GridSheet::moveRowsDown(int row) { m_cells.shiftDown(row, m_cells.lastRow()); }
void GridSheet::moveRowsUp(int row) { m_cells.shiftUp(row, m_cells.lastRow()); }
void GridSheet::clearRow(int row) { m_cells.clearRow(row); }

// Also sets message() to the refusal text when it answers true, so every kTableFull caller has its
// message ready.
bool GridSheet::lastRowFilled() {
  if (m_cells.isRowEmpty(m_cells.lastRow())) return false;
  m_message = TableFullMessage();
  return true;
}

RowEdit GridSheet::copyRow() {
  const int row = selectedDataRow();
  if (row < 0) return RowEdit::kIgnored;
  if (!readRowIntoClipboard(row)) return RowEdit::kBadNumber;
  m_clipboardFull = true;
  return RowEdit::kDone;
}

RowEdit GridSheet::cutRow() {
  const int row = selectedDataRow();
  // The row is read before copyRow, but it is used only when copyRow answered kDone, and that
  // needs a selected data row.
  const RowEdit copied = copyRow();
  if (copied != RowEdit::kDone) return copied;
  // One notification for the whole cut: the batch ends at return, after the move and the clear.
  const GridCells::Batch batch(m_cells);
  moveRowsUp(row);
  clearRow(m_cells.lastRow());
  return RowEdit::kDone;
}

RowEdit GridSheet::pasteRow() {
  const int row = selectedDataRow();
  if (row < 0 || !m_clipboardFull) return RowEdit::kIgnored;
  // Pasting into the last row overwrites it; anywhere else the rows below make room.
  if (row < m_cells.lastRow()) {
    // The check comes before any move, so a refusal leaves every row as it was.
    if (lastRowFilled()) return RowEdit::kTableFull;
    const GridCells::Batch batch(m_cells);
    moveRowsDown(row);
    writeClipboardToRow(row);
    return RowEdit::kDone;
  }
  // On the last row nothing is pushed out, so no room is needed and no refusal is possible.
  writeClipboardToRow(row);
  return RowEdit::kDone;
}

RowEdit GridSheet::insertRow() {
  const int row = selectedDataRow();
  if (row < 0) return RowEdit::kIgnored;
  if (lastRowFilled()) return RowEdit::kTableFull;
  const GridCells::Batch batch(m_cells);
  moveRowsDown(row);
  // moveRowsDown leaves row `row` unchanged, so it must be emptied here: inserting at 5 copies
  // 5..100 into 6..101, then clears 5.
  clearRow(row);
  return RowEdit::kDone;
}
