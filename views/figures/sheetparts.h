// SPDX-License-Identifier: MIT
// Drawing pieces that several result sheets share: the groundwater mark of the depth plots, the
// borehole information line above a sheet, the stacked column headers of the 5 mm-per-metre
// sheets (older road bridge, building) and the information line and notes of the road-bridge
// sheets. All positions are paper millimetres; texts use the font and alignment the caller has
// selected unless a piece says otherwise.
#pragma once

#include <initializer_list>
#include <string>

#include "views/figures/sheetpainter.h"

struct BoringRecord;

namespace figures {

// The groundwater mark of a depth plot whose left edge is plotLeft: a triangle pointing down with its
// apex at (plotLeft + 2.5, y), and three strokes below it. y is not clamped to the sheet.
void DrawGroundwaterMark(SheetPainter& paint, double plotLeft, double y);

// The information line of the building and older road-bridge sheets, left/top in the current font
// at the four x positions: title, boring number, ground elevation and groundwater level (GL-m).
struct InfoLineX {
  double title, boringNo, elevation, groundwater;
};
void DrawBoreholeInfoLine(SheetPainter& paint, const BoringRecord& document, const InfoLineX& x, double top,
                          double elevation, double groundwater);

// Stacked headers: one character per text at the heights 50, 55, 60 and 65 (left/top).
void DrawHeaderStack(SheetPainter& paint, double x, std::initializer_list<const char*> texts);
// Header of a depth-scale column starting at x: "標", "尺" and "(m)" in the small font.
void DrawDepthScaleHeader(SheetPainter& paint, double x, const draw::Font& main, const draw::Font& small);
// Header of a unit-weight column starting at x: the name at x + nameX, the unit opening ("(kN" or
// "(tf"), " /ｍ )" and a raised "3" in the superscript font. Leaves `main` selected.
void DrawUnitWeightHeader(SheetPainter& paint, double x, const char* name, double nameX, const char* unit,
                          const draw::Font& main, const draw::Font& superscript);
// Header of a stress column starting at x: the name at x + nameX, the unit opening and "  /㎡)".
void DrawStressHeader(SheetPainter& paint, double x, const char* name, double nameX, const char* unit);

// The information line of the road-bridge sheets (3 mm font, left/top at y 39, underlined at y 43),
// placed dx mm from the position of the road-family sheet; labels only without a document.
void DrawRoadInfoLine(SheetPainter& paint, const BoringRecord* document, const draw::Font& font, double dx);
// The notes below a road-bridge table whose bottom line is at `bottom`, dx mm from their place on
// the road-family sheet, each shifted right by `shift` device units; the γd note carries the slope.
void DrawRoadNotes(SheetPainter& paint, double bottom, double dx, int shift, double depthReductionSlope,
                   const draw::Font& font);

}  // namespace figures
