// SPDX-License-Identifier: MIT
// "全貼り付け" of a grid page: a block of cells from the clipboard, as a spreadsheet puts it
// there, into the page's data rows.
#pragma once

#include "platform/messagebox.h"  // WindowHandle

class GridCells;
class QLineEdit;

// Pastes the clipboard's block with its first cell at column 1 of the first data row, into every
// data row it reaches. The count field then shows at least the rows the block filled (its own
// handler shows them); rows beyond the last data row are left out, and the user is told how many
// in a box owned by `owner`.
void PasteBlockIntoPage(GridCells& cells, QLineEdit* countField, WindowHandle owner);
