// SPDX-License-Identifier: MIT
// Drawing pieces that several result sheets share: the groundwater mark of the depth plots, the
// borehole information line above a sheet, the stacked column headers of the 5 mm-per-metre
// sheets (older road bridge, building) and the information line and notes of the road-bridge
// sheets. All positions are paper millimetres; texts use the font and alignment the caller has
// selected unless a piece says otherwise.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>

#include "views/figures/figurelayout.h"
#include "views/figures/sheetpainter.h"

struct BoringRecord;

namespace figures {

// The groundwater mark of a depth plot whose left edge is plotLeft: a triangle pointing down with its
// apex at (plotLeft + 2.5, y), and three strokes below it. y is not clamped to the sheet.
void DrawGroundwaterMark(SheetPainter& paint, double plotLeft, double y);

// The information line of the 5 mm-per-metre sheets at `top` in the current font and alignment, at the
// four x positions: title, boring number, ground elevation and groundwater level (GL-m).
struct InfoLineX {
  double title, boringNo, elevation, groundwater;
};
void DrawBoreholeInfoLine(SheetPainter& paint, const BoringRecord& document, const InfoLineX& x, double top,
                          double elevation, double groundwater);
// The information line at its usual place: tops at y 37, left-aligned, at x 40, 150, 190 and 225, with
// the stored elevation and groundwater level; the previous alignment is restored. Its underlines are
// at y 40 under each item.
constexpr InfoLineX kHeadingItemsX{40, 150, 190, 225};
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
// The legend of the FL judgement and, with withPL, of the PL judgement: lines 3 mm apart from top.
void DrawJudgementLegend(SheetPainter& paint, double x, double top, bool withPL);
// The PL box below a frame: 40 mm wide from left, 10 mm high from top, its value cell 10 mm wide
// at the right, split at half height; "ＰＬ法" in the title font and, when pl is given, the value
// and its rank in the main font. Leaves `main` selected and left/top alignment.
void DrawPLBox(SheetPainter& paint, double left, double top, const double* pl, const draw::Font& title,
               const draw::Font& main);

// Layer rows of the 5 mm-per-metre sheets: boring-log cell from logLeft to logLeft + 10, the row
// line to logLeft + 60, and left/bottom texts at logLeft + 12, 22, 32, 42, 52: bottom depth,
// thickness, γt, γsat, γ′. Rows are placed by the 20 m cut or, without it, held to the bottom and
// ended at the first layer reaching the range. The caller selects the main font and left/bottom
// alignment (selected again after a narrow row); a row lower than textHeight gets a font of its own height.
struct StackedLayerRows {
  double logLeft = 30;
  DepthScale scale;
  bool judgedTo20m = true;   // the 20 m cut; otherwise held to the bottom line
  bool storedDepths = true;  // stored depths; otherwise with the fill added when its top is the surface
  int displayUnit = 0;
  double conversionFactor = 9.81;
  int printing = 0;
  int textHeight = 0;
  void Draw(SheetPainter& paint, const BoringRecord& document, int top) const;
};

// N-value marks (black dots) and FL marks (white circles) of a plot from plotLeft to plotLeft + 40
// (0.8 mm per N, 20 mm per FL), each series joined from one mark to the next.
class StackedPlotMarks {
 public:
  StackedPlotMarks(SheetPainter& paint, double plotLeft, int radius)
      : m_paint(paint), m_left(plotLeft), m_r(radius) {}
  // The marks of one row at device y; no FL mark when withFL is false.
  void Add(int y, double n, double fl, bool withFL);

 private:
  SheetPainter& m_paint;
  double m_left;
  int m_r;
  std::optional<draw::Point> m_previousN;
  std::optional<draw::Point> m_previousFL;
};

// One line of the CNL rule below a road-bridge table: the text in the 2.5 mm font at `top` below
// the table bottom and up to three subscripts in the 2.1 mm font 1 mm lower, x from the left edge.
struct CnlSubscript {
  const char* text;  // null: no subscript
  double x;
};
struct CnlLegendLine {
  double top;
  const char* text;
  CnlSubscript subs[3];
};
// The CNL rule at plotLeft below a table whose bottom line is at `bottom` (left/top).
void DrawCnlLegend(SheetPainter& paint, double plotLeft, double bottom, std::span<const CnlLegendLine> lines,
                   const draw::Font& text, const draw::Font& subscript);

// An FL series of triangles pointing up (2r wide and high around the point) joined by lines, with
// the caller's pen and brush. With coverLines the line to a point is drawn first and both markers
// over its ends, so that no line crosses an open marker; otherwise each marker comes first and the
// line to it after.
class FLTriangleSeries {
 public:
  FLTriangleSeries(SheetPainter& paint, int r, bool coverLines)
      : m_paint(paint), m_r(r), m_cover(coverLines) {}
  void Add(draw::Point at);

 private:
  void Triangle(draw::Point at);
  SheetPainter& m_paint;
  int m_r;
  bool m_cover;
  std::optional<draw::Point> m_previous;
};

// The fonts of the road-bridge sheets (4 mm, 4 mm vertical, 3 mm, 3 mm bold, 2.5 mm, 2.1 mm) and
// their marker radius: the device length of 2.5 mm divided by 2.5, about one millimetre.
struct RoadSheetFonts {
  explicit RoadSheetFonts(const SheetPainter& paint);
  draw::Font m_f4, m_f4v, m_f3, m_f3b, m_f25, m_f21;
  int m_r = 1;
};

// The information line of the road-bridge sheets (3 mm font, left/top at y 39, underlined at y 43),
// placed dx mm from the position of the road-family sheet; labels only without a document.
void DrawRoadInfoLine(SheetPainter& paint, const BoringRecord* document, const draw::Font& font, double dx);
// The notes below a road-bridge table whose bottom line is at `bottom`, dx mm from their place on
// the road-family sheet, each shifted right by `shift` device units; the γd note carries the slope.
void DrawRoadNotes(SheetPainter& paint, double bottom, double dx, int shift, double depthReductionSlope,
                   const draw::Font& font);

}  // namespace figures
