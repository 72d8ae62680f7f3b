// SPDX-License-Identifier: MIT
// A block of grid cells as clipboard text: cells separated by TAB, rows ended by CR LF, cp932
// bytes (the widget side converts to and from the system clipboard's Unicode). A copy takes the
// rows the grid shows (GridCells::visibleRows()); a paste fills every row the grid keeps.
#pragma once

#include <string>
#include <string_view>

#include "tables/gridcells.h"

namespace gridtext {

// The cells of columns left..right and rows top..bottom. A negative left or top becomes 0, and a
// right or bottom beyond the grid its last column or row. Empty text when right < left,
// bottom < top, right or bottom is negative, or left or top lies beyond the grid.
std::string FromGrid(const GridCells& grid, int left, int top, int bottom, int right);

// What a paste did: the last row that received text (-1 when none did), and how many rows of the
// text that hold any fell below the grid's last row and were left out.
struct PasteExtent {
  int lastFilledRow = -1;
  int rowsLeftOut = 0;
};

// Writes the text's cells with the first one at (c0, r0) (negative values become 0). A TAB ends
// a cell; CR, LF and CR LF each end a row, so text from programs that end lines with LF alone
// lands in the same cells. The last cell is stored also without a line end after it. Rows hidden
// by the shown row count are written too; cells beyond the columns or below the last row are
// skipped. The grid is not enlarged.
PasteExtent ToGrid(std::string_view text, GridCells& grid, int c0, int r0);

}  // namespace gridtext
