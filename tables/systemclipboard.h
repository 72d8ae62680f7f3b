// SPDX-License-Identifier: MIT
// Plain text on the system clipboard, in cp932 on this side: the clipboard holds Unicode.
#pragma once

#include <string>
#include <string_view>

#include "tables/gridtext.h"

namespace systemclipboard {

void SetText(std::string_view cp932Text);
// Empty when the clipboard holds no text.
std::string Text();

// A block of cells to the clipboard and back (the rules of gridtext.h).
void CopyCells(const GridCells& grid, int left, int top, int bottom, int right);
gridtext::PasteExtent PasteCells(GridCells& grid, int c0, int r0);

}  // namespace systemclipboard
