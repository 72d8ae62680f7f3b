// SPDX-License-Identifier: MIT
#include "tables/gridtext.h"

#include <algorithm>

namespace gridtext {

std::string FromGrid(const GridCells& grid, int left, int top, int bottom, int right) {
  const int columns = grid.columnCount();
  const int rows = grid.visibleRows();
  // Rows end at visibleRows(), which counts the fixed rows, so hidden data rows are never copied.
  if (right < left || bottom < top || right < 0 || bottom < 0 || left >= columns || top >= rows) return {};
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, columns - 1);
  bottom = std::min(bottom, rows - 1);
  std::string text;
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      text += grid.cell(column, row);
      // Every row ends with CR LF, the last one too: columns 1..2 of rows 2..3 give
      // "a\tb\r\nc\td\r\n".
      text += column < right ? "\t" : "\r\n";
    }
  }
  return text;
}

PasteExtent ToGrid(std::string_view text, GridCells& grid, int c0, int r0) {
  c0 = std::max(c0, 0);
  r0 = std::max(r0, 0);
  PasteExtent extent;
  std::string field;
  int j = 0;
  int i = 0;
  // Without it, text ending in a line end would store one more empty cell in the next row.
  bool pending = false;  // bytes read since the last separator
  int countedRow = -1;   // the text row last counted as left out
  // Empty fields are stored too, so an empty field in the text clears its cell.
  auto store = [&] {
    const int column = c0 + j;
    const int row = r0 + i;
    if (row > grid.lastRow()) {
      // Only fields that hold text count toward rowsLeftOut, and each text row counts once. With
      // lastRow 101, r0 100 and four filled text rows, rows 100 and 101 are written and
      // rowsLeftOut is 2.
      if (!field.empty() && countedRow != i) {
        ++extent.rowsLeftOut;
        countedRow = i;
      }
    } else if (column < grid.columnCount()) {
      grid.setCell(column, row, field);
      if (!field.empty()) extent.lastFilledRow = std::max(extent.lastFilledRow, row);
    }
    field.clear();
    pending = false;
  };
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char byte = text[k];
    if (byte == '\t') {
      store();
      ++j;
    } else if (byte == '\r' || byte == '\n') {
      store();
      j = 0;
      ++i;
      // CR LF counts as one line end, not two.
      if (byte == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
    } else {
      field += byte;
      pending = true;
    }
  }
  // A last field with no separator after it is stored here. After a trailing TAB nothing is
  // pending, so the cell after it keeps its text.
  if (pending) store();
  return extent;
}

}  // namespace gridtext
