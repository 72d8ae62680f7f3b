// SPDX-License-Identifier: MIT
#include "tables/gridcells.h"

#include <algorithm>

#include "platform/cp932text.h"

GridCells::GridCells(int columnCount, int dataRows, int fixedRows, int fixedColumns)
    : m_columns(columnCount),
      m_dataRows(dataRows),
      m_fixedRows(fixedRows),
      m_fixedColumns(fixedColumns),
      m_visibleRows(fixedRows + 1),
      m_cells(static_cast<std::size_t>(columnCount * (fixedRows + dataRows))),
      m_maxBytes(static_cast<std::size_t>(columnCount), 0) {}

void GridCells::resetDataRows(int dataRows) {
  m_cells.resize(static_cast<std::size_t>(m_columns * m_fixedRows));
  m_dataRows = std::max(dataRows, 0);
  m_cells.resize(static_cast<std::size_t>(m_columns * rowCount()));
  m_visibleRows = rowCount();
  notify(-1, -1);
}

GridCells::Batch::~Batch() {
  if (--m_cells.m_batchDepth > 0 || m_cells.m_pendingFirst == -2) return;
  const int first = m_cells.m_pendingFirst;
  const int last = m_cells.m_pendingLast;
  m_cells.m_pendingFirst = m_cells.m_pendingLast = -2;
  if (first == -1)
    m_cells.notify(-1, -1);  // a reset covers the cells too
  else
    m_cells.notify(first, last);
}

void GridCells::notify(int firstRow, int lastRow) {
  if (m_batchDepth > 0) {
    if (firstRow == -1 || m_pendingFirst == -1) {
      m_pendingFirst = m_pendingLast = -1;
    } else if (m_pendingFirst == -2) {
      m_pendingFirst = firstRow;
      m_pendingLast = lastRow;
    } else {
      m_pendingFirst = std::min(m_pendingFirst, firstRow);
      m_pendingLast = std::max(m_pendingLast, lastRow);
    }
    return;
  }
  if (changed) changed(firstRow, lastRow);
}

const std::string& GridCells::cell(int column, int row) const {
  static const std::string kEmpty;
  if (!contains(column, row)) return kEmpty;
  return m_cells[static_cast<std::size_t>(row * m_columns + column)];
}

void GridCells::setCell(int column, int row, std::string_view text) {
  if (!contains(column, row)) return;
  const std::size_t limit = m_maxBytes[static_cast<std::size_t>(column)];
  std::string value = limit ? cp932::Cut(text, limit) : std::string(text);
  if (at(column, row) == value) return;
  at(column, row) = std::move(value);
  notify(row, row);
}

void GridCells::setMaxBytes(int column, std::size_t maxBytes) {
  if (column >= 0 && column < m_columns) m_maxBytes[static_cast<std::size_t>(column)] = maxBytes;
}

std::size_t GridCells::maxBytes(int column) const {
  return column >= 0 && column < m_columns ? m_maxBytes[static_cast<std::size_t>(column)] : 0;
}

void GridCells::setVisibleRows(int rows) {
  rows = std::clamp(rows, std::min(m_fixedRows + 1, rowCount()), rowCount());
  if (rows == m_visibleRows) return;
  m_visibleRows = rows;
  notify(-1, -1);
}

void GridCells::shiftDown(int first, int last) {
  first = std::max(first, m_fixedRows);
  last = std::min(last, lastRow());
  if (first >= last) return;
  for (int row = last; row > first; --row)
    for (int c = m_fixedColumns; c < m_columns; ++c) at(c, row) = at(c, row - 1);
  notify(first, last);
}

void GridCells::shiftUp(int first, int last) {
  first = std::max(first, m_fixedRows);
  last = std::min(last, lastRow());
  if (first >= last) return;
  for (int row = first; row < last; ++row)
    for (int c = m_fixedColumns; c < m_columns; ++c) at(c, row) = at(c, row + 1);
  notify(first, last);
}

void GridCells::clearRow(int row) {
  if (!isDataRow(row)) return;
  for (int c = m_fixedColumns; c < m_columns; ++c) at(c, row).clear();
  notify(row, row);
}

bool GridCells::isRowEmpty(int row) const {
  for (int c = m_fixedColumns; c < m_columns; ++c)
    if (!isEmpty(c, row)) return false;
  return true;
}

void GridCells::numberRows() {
  if (m_fixedColumns == 0) return;
  for (int row = m_fixedRows; row <= lastRow(); ++row) at(0, row) = std::to_string(row - m_fixedRows + 1);
  notify(m_fixedRows, lastRow());
}
