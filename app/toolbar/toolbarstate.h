// SPDX-License-Identifier: MIT
// The toolbar's buttons as data: place, id, left edge, pictures, hint and forwarded command; the
// enabled state each menu state gives them; and what the figure/list button shows.
#pragma once

#include <array>

#include "document/figurekind.h"

struct ToolbarButtonSpec {
  int id;
  int left;        // x of the button on the strip; every button is 20 x 18 at y 3
  int bitmaps[3];  // pictures: normal, pressed, disabled
  const char* hint;  // UTF-8
  int command;     // menu command forwarded to the frame; 0 for the buttons that act themselves
};

constexpr int kToolbarButtonCount = 11;
constexpr int kToolbarButtonWidth = 20;
constexpr int kToolbarButtonHeight = 18;
constexpr int kToolbarButtonTop = 3;

// In their order on the strip, left to right.
extern const ToolbarButtonSpec kToolbarButtons[kToolbarButtonCount];

namespace tbid {
constexpr int kNew = 1001;
constexpr int kOpen = 1002;
constexpr int kConvert = 1003;
constexpr int kSave = 1004;
constexpr int kSaveAs = 1005;
constexpr int kInputTable = 1006;
constexpr int kCalculate = 1007;
constexpr int kFigureList = 1008;
constexpr int kPrevious = 1009;
constexpr int kNext = 1010;
constexpr int kPrint = 1011;
}  // namespace tbid

// The table row (place, pictures, hint, command) of a button id; null for any other id.
const ToolbarButtonSpec* FindToolbarButton(int id);

enum class ButtonChange { Keep, Enable, Disable };

// What menu state 0-3 does to each button (index = place on the strip). In state 0 the conversion
// button 1003 follows its menu command 40003: disabled when that command is greyed (the soil-class
// database could not be reached), kept otherwise; later states leave it alone. Any other state
// keeps every button.
std::array<ButtonChange, kToolbarButtonCount> ToolbarStateChanges(int state, bool convertCommandGreyed);

// What the figure/list button does.
struct ToggleAction {
  enum Kind { Nothing, ShowFigure, ShowList, FirstFigure } what = Nothing;
  FigureKind kind = -1;
};
// listKind / figureKind: the kind of the list or figure window when it is visible, else -1. A
// visible list shows the figure of its kind; a visible figure shows the list of its kind (4 → 3,
// 9 → 8, 11 → 10; nothing for 5, 6 and 7); otherwise the first enabled figure command runs.
ToggleAction FigureListToggle(bool listVisible, FigureKind listKind, bool figureVisible, FigureKind figureKind);
