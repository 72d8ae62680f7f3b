// SPDX-License-Identifier: MIT
// The popup menus the grid pages share: the row-edit submenu and the menus whose items write a
// fixed value into a column of the selected row.
#pragma once

#include <QMenu>
#include <functional>
#include <initializer_list>
#include <utility>

#include "tables/gridsheet.h"

// Adds "行編集モード(&E)" with cut, copy, paste and insert on `sheet` to `menu`; every edit's
// outcome goes to `outcome`. Returns the paste item (enabled by the caller while the row clipboard
// is full). The shortcuts show in the captions only: the menu is the way in.
QAction* AddRowEditMenu(QMenu* menu, GridSheet& sheet, std::function<void(RowEdit)> outcome);

// A popup whose items (caption, value) write their value into `column` of the selected row.
QMenu* MakeCellValueMenu(QWidget* parent, GridSheet& sheet, int column,
                         std::initializer_list<std::pair<const char*, const char*>> items);
