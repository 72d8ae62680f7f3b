// SPDX-License-Identifier: MIT
// Drawing pieces that several result sheets share: fonts, the screen outline and heavy frame of a
// sheet, underlined text, the groundwater mark, the judgement legend and PL box, the N and FL marks of
// the depth plots, chart point radius, rank numerals and γw. All positions are paper millimetres,
// origin at the sheet's top-left corner; texts use the font and alignment the caller has selected
// unless a piece says otherwise.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "views/figures/figurelayout.h"
#include "views/figures/sheetpainter.h"

namespace figures {

// "ＭＳ ゴシック" of a height in device units (at least 1).
draw::Font GothicFont(int height);

// "ＭＳ 明朝" with escapement 900: text running upward.
draw::Font UpwardMinchoFont(int height);

// On screen (printing 0) the outline (0, 0)-(width, height) mm with the context's current pen and
// brush; nothing on paper.
void DrawScreenOutline(SheetPainter& paint, double width, double height, int printing);

// The outer frame (left, top)-(right, bottom) with a pen 3 units wide when printing, 1 on screen,
// its right and bottom edges one device unit further out, not filled; the previous pen and brush
// are selected again.
void DrawHeavyFrame(SheetPainter& paint, double left, double top, double right, double bottom, int printing);

// A polyline through the paper points (first to last; repeat the first point to close it) with a pen
// 3 units wide when printing, 1 on screen; the previous pen is selected again.
struct MmPoint {
  double x, y;
};
void DrawHeavyOutline(SheetPainter& paint, std::initializer_list<MmPoint> points, int printing);

// A text with its top-left corner at (x, y) followed by an underline along its width.
void UnderlinedText(SheetPainter& paint, double x, double y, const std::string& text);


// The groundwater mark of a depth plot whose left edge is plotLeft: a triangle pointing down with its
// apex at (plotLeft + 2.5, y), and three strokes below it. y is not clamped to the sheet.
void DrawGroundwaterMark(SheetPainter& paint, double plotLeft, double y);


// The legend of the FL judgement and, with withPL, of the PL judgement: lines 3 mm apart from top.
void DrawJudgementLegend(SheetPainter& paint, double x, double top, bool withPL);
// The PL box below a frame: 40 mm wide from left, 10 mm high from top, its value cell 10 mm wide
// at the right, split at half height; "ＰＬ法" in the title font and, when pl is given, the value
// and its rank in the main font. Leaves `main` selected and left/top alignment.
void DrawPLBox(SheetPainter& paint, double left, double top, const double* pl, const draw::Font& title,
               const draw::Font& main);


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


// Radius in device units of the point marks of the charts: the device length of `mm` divided by
// 2.4, truncated.
int ChartPointRadius(const SheetPainter& paint, double mm);

// Predicted rank of the port and reclaimed-land sheets: 1 "Ⅰ", 2 "Ⅱ", 3 "Ⅲ", any other value "Ⅳ".
const char* RankNumeral(int rank);

}  // namespace figures
