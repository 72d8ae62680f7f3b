// SPDX-License-Identifier: MIT
// The heading and column headers above the tables of the 5 mm-per-metre sheets (older road bridge,
// building, port, reclaimed land, fire-service new standard): the information line, the depth-scale,
// unit-weight and stress headers, the plot header and the depth labels. Paper millimetres; texts use
// the font and alignment the caller has selected unless a piece says otherwise.
#pragma once

#include <initializer_list>

#include "views/figures/figurelayout.h"
#include "views/figures/sheetpainter.h"

struct BoringRecord;

namespace figures {

// The information line of the 5 mm-per-metre sheets at `top` in the current font and alignment, at the
// four x positions: title, boring number, ground elevation and groundwater level (GL-m). The title
// stays within its field, which ends at titleEnd (the end of its underline).
struct InfoLineX {
  double title, titleEnd, boringNo, elevation, groundwater;
};
void DrawBoreholeInfoLine(SheetPainter& paint, const BoringRecord& document, const InfoLineX& x, double top,
                          double elevation, double groundwater);
// The information line at its usual place: tops at y 37, left-aligned, at x 40 (the title's field
// ending at 140), 150, 190 and 225, with the stored elevation and groundwater level; the previous
// alignment is restored. Its underlines are at y 40 under each item.
constexpr InfoLineX kHeadingItemsX{40, 140, 150, 190, 225};
void DrawHeadingItems(SheetPainter& paint, const BoringRecord& document);
void DrawHeadingUnderlines(SheetPainter& paint);

// Stacked headers: one character per text at the heights 50, 55, 60 and 65 (left/top).
void DrawHeaderStack(SheetPainter& paint, double x, std::initializer_list<const char*> texts);
// Header of a depth-scale column starting at x: "標", "尺" and "(m)" (in `small`) at x + 1; the
// previous font is selected again.
void DrawDepthScaleHeader(SheetPainter& paint, double x, const draw::Font& small);
// The depth-scale header and the fixed labels 5-20 at x + 1, top at y 70 + 5·depth (the 20 m tables).
void DrawDepthScaleColumn(SheetPainter& paint, double x, const draw::Font& small);

// Column-header unit of a unit weight: "(kN" (SI) or "(tf" at (x, 65), " /ｍ )" at (x, 68) in the
// selected font, a superscript "3" in `super` 6 mm right of x at y 67.7. Left/top alignment.
void DrawWeightUnit(SheetPainter& paint, double x, bool si, const draw::Font& super);
// Column-header unit of a stress: "(kN" or "(tf" at (x, 65), "  /㎡)" at (x, 68).
void DrawStressUnit(SheetPainter& paint, double x, bool si);
// Header of a unit-weight column starting at x: the name at x + nameX, its unit at x + 1.
void DrawUnitWeightHeader(SheetPainter& paint, double x, const char* name, double nameX, bool si,
                          const draw::Font& superscript);
// Header of a stress column starting at x: the name at x + nameX, its unit at x + 1.
void DrawStressHeader(SheetPainter& paint, double x, const char* name, double nameX, bool si);

// Column headers of the 5 mm/m tables whose depth scale starts at x 35, in the selected font with
// left/top alignment: boring log, layer depth, thickness, γt, γsat, γ′ (with their weight units,
// superscripts in `super`), calculation depth, N-value, σv and σv′ (with stress units).
void DrawLayerPointColumnHeaders(SheetPainter& paint, bool si, const draw::Font& super);
// The same headers after the depth-scale column at x 35 with its fixed labels (fire-service new
// standard, reclaimed land).
void DrawLayerPointHeaders(SheetPainter& paint, bool si, const draw::Font& small, const draw::Font& super);

// Plot header of the 5 mm-per-metre sheets over the plot starting at plotLeft (left/top, current
// font): the N title with its dot, the N labels 10-40 (the label 40 at plotLeft + fortyAt), the FL
// title with its circle and the FL labels 0.5-1.5.
void DrawStackedPlotHeader(SheetPainter& paint, double plotLeft, double fortyAt);
// Depth labels "%2d" every 5 m above the range of the scale, left/top at (x + 1, y(z) − 1) for
// both depth-scale columns.
void DrawStackedDepthLabels(SheetPainter& paint, double leftScale, double rightScale,
                            const DepthScale& scale);

}  // namespace figures
