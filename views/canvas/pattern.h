// SPDX-License-Identifier: MIT
// The legend of a soil code in a boring-log cell: a background colour and a list of hatch shapes,
// scaled for the screen or a printer. Device units throughout.
#pragma once

#include <vector>

#include "platform/drawing/dc.h"
#include "views/canvas/hatchshapes.h"

// How a code's background is painted.
enum class SoilBackground {
  None,    // nothing painted; the caller's brush fills the shapes
  Colour,  // the colour; on a printer of 2 colours or fewer white instead (nothing for #9983C4)
  White,   // white on every device
};

struct SoilPattern {
  SoilBackground background = SoilBackground::None;
  draw::Rgb colour = draw::kWhite;  // for SoilBackground::Colour
  std::vector<int> shapes;          // hatch shapes 1-53 in drawing order
};

// Background and shapes of a single soil code (composites are split by PaintSoilCell first).
// Codes of 68099-69999 are read digit by digit through DigitFromRight, which overwrites g_TextBuffer.
SoilPattern SelectSoilPattern(unsigned code);

// Units of one call: on the screen u = v = 1, k = 2, f = 2.0; on a printer u = LOGPIXELS / 100 and
// v = 2u / 3 (each truncated, and at least 1 so that the tile walks always advance), k = 1, f = 1.5.
HatchUnits HatchUnitsFor(const draw::Dc& dc, bool printing);
// Colours the device can show: 3 on the screen; on a printer its planes, or its colour count when
// it has one plane (a negative count meaning more than an int holds).
int SoilColourCount(const draw::Dc& dc, bool printing);

// Fills the cell (device units) with the background and hatch of the code, using the caller's pen
// for every line; clipped to the cell (right and bottom excluded). Leaves the context in transparent
// background mode, without a clip, with the caller's brush selected.
void PaintSoilPattern(draw::Dc& dc, const draw::Rect& cell, unsigned code, bool printing);

// A boring-log layer cell by the composite-code rule: codes 10000-59999 and 73000-75999 are painted
// as two halves (left from left to (left + right) / 2), the others as the whole cell; every painted
// part is outlined with the caller's pen. Used by every figure with a boring log.
void PaintSoilCell(draw::Dc& dc, const draw::Rect& cell, unsigned code, bool printing);
// The two codes of a composite: {left, right}; {code, code} with split = false for a single code.
struct SoilCellSplit {
  bool split = false;
  unsigned left = 0;
  unsigned right = 0;
};
SoilCellSplit SplitSoilCode(unsigned code);

// The n-th decimal digit from the right of value (n = 1: units), -1 when value has fewer digits.
// Formats value into g_TextBuffer on the way.
int DigitFromRight(unsigned value, int n);
