// SPDX-License-Identifier: MIT
// A context menu of string items tracked at the cursor's screen position, owned by a window.
#pragma once

#include <string>
#include <utility>
#include <vector>

class QWidget;

// Shows the items (command id, UTF-8 text) and waits; returns the chosen command, 0 when the menu
// was closed without a choice.
int TrackPopupMenu(QWidget* owner, const std::vector<std::pair<int, std::string>>& items);
