// SPDX-License-Identifier: MIT
#include "views/figures/sheetparts.h"

#include <algorithm>
#include <array>
#include <vector>

#include "views/canvas/convertcoord.h"

namespace figures {

// Like MinchoFont, a zero or negative height becomes 1; the weight is draw::Font's default.
draw::Font GothicFont(int height) {
  draw::Font font;
  font.face = "ＭＳ ゴシック";
  font.height = std::max(1, height);
  return font;
}

// An escapement of 900 turns the Mincho text 90°, so it runs upward.
draw::Font UpwardMinchoFont(int height) {
  draw::Font font = MinchoFont(height);
  font.escapement = 900;
  return font;
}

// The outline is drawn only on screen (printing 0), from the paper origin to (width, height), with
// the current pen and brush.
void DrawScreenOutline(SheetPainter& paint, double width, double height, int printing) {
  if (printing != 0) return;
  const draw::Point a = paint.ToDevice(0, 0);
  const draw::Point b = paint.ToDevice(width, height);
  paint.Dc().Rectangle(a.x, a.y, b.x, b.y);
}

// The pen is 3 device units wide when printing and 1 on screen. The null brush leaves the inside
// unpainted. The right and bottom device edges are passed one unit further out, and the pen and
// brush are restored in reverse order.
void DrawHeavyFrame(SheetPainter& paint, double left, double top, double right, double bottom, int printing) {
  draw::Dc& dc = paint.Dc();
  const draw::Pen previousPen = dc.SelectPen(draw::Pen{draw::PenStyle::Solid, printing != 0 ? 3 : 1});
  const draw::Brush previousBrush = dc.SelectBrush(draw::NullBrush());
  const draw::Point a = paint.ToDevice(left, top);
  const draw::Point b = paint.ToDevice(right, bottom);
  dc.Rectangle(a.x, a.y, b.x + 1, b.y + 1);
  dc.SelectBrush(previousBrush);
  dc.SelectPen(previousPen);
}

// All points are mapped first and drawn as one polyline, so the corners are joined. The outline
// closes only if the last point repeats the first.
void DrawHeavyOutline(SheetPainter& paint, std::initializer_list<MmPoint> points, int printing) {
  std::vector<draw::Point> device;
  device.reserve(points.size());
  for (const MmPoint& p : points) device.push_back(paint.ToDevice(p.x, p.y));
  draw::Dc& dc = paint.Dc();
  const draw::Pen previous = dc.SelectPen(draw::Pen{draw::PenStyle::Solid, printing != 0 ? 3 : 1});
  dc.Polyline(device);
  dc.SelectPen(previous);
}

// The text is drawn top-aligned, so the underline sits at its top plus ascent plus half the
// descent (at least 1). For example, ascent 30 and descent 8 at y 100 put the line at 134. The
// width comes from the caller's current font.
void UnderlinedText(SheetPainter& paint, double x, double y, const std::string& text) {
  draw::Dc& dc = paint.Dc();
  const unsigned previous = dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  const draw::Point at = paint.ToDevice(x, y);
  dc.TextOut(at.x, at.y, text);
  const draw::TextMetrics metrics = dc.GetTextMetrics();
  const int width = dc.GetTextExtent(text).cx;
  const int underline = at.y + metrics.ascent + std::max(1, metrics.descent / 2);
  paint.LineDevice({at.x, underline}, {at.x + width, underline});
  dc.SetTextAlign(previous);
}

void DrawGroundwaterMark(SheetPainter& paint, double plotLeft, double y) {
  const double x = plotLeft + 2.5;
  const std::array<draw::Point, 4> triangle = {paint.ToDevice(x, y), paint.ToDevice(x + 1, y - 2),
                                               paint.ToDevice(x - 1, y - 2), paint.ToDevice(x, y)};
  paint.Dc().Polyline(triangle);
  paint.Line(x - 2.5, y, x + 2.5, y);
  paint.Line(x - 1.5, y + 0.5, x + 1.5, y + 0.5);
  paint.Line(x - 0.5, y + 1, x + 0.5, y + 1);
}

// The lines are 3 mm apart from `top`; withPL adds four more, down to top + 18.
void DrawJudgementLegend(SheetPainter& paint, double x, double top, bool withPL) {
  paint.Text(x, top, "ＦＬ値による判定");
  paint.Text(x, top + 3, "　Ｘ－液状化すると判定");
  paint.Text(x, top + 6, "　○－液状化しないと判定");
  if (!withPL) return;
  paint.Text(x, top + 9, "ＰＬ法による判定");
  paint.Text(x, top + 12, "　Ｘ－ＰＬ＞１５　　　液状化危険度が極めて高い");
  paint.Text(x, top + 15, "　△－１５≧ＰＬ＞５　液状化危険度が高い");
  paint.Text(x, top + 18, "　○－ＰＬ≦５　　　　液状化危険度が低い");
}

// The frame has three verticals and a bottom line, plus a divider at top + 5 that splits the 10 mm
// right column into two cells. A null pl leaves the frame and title only. The value goes through
// TextInCell, so a wide number shrinks rather than losing digits.
void DrawPLBox(SheetPainter& paint, double left, double top, const double* pl, const draw::Font& title,
               const draw::Font& main) {
  for (double x : {left, left + 30, left + 40}) paint.Line(x, top, x, top + 10);
  paint.Line(left, top + 10, left + 40, top + 10);
  paint.Line(left + 30, top + 5, left + 40, top + 5);
  paint.Dc().SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  paint.Dc().SelectFont(title);
  paint.Text(left + 10, top + 2, "ＰＬ法");
  paint.Dc().SelectFont(main);
  if (pl == nullptr) return;
  paint.TextInCell(left + 31, top + 2, left + 30, left + 40, Format("%5.2f", *pl));
  paint.Text(left + 34, top + 7, PlRankSymbol(*pl));
}

// `y` is already in device units, and only x is mapped. Each N dot is filled black, then joined to
// the previous N dot. The FL circles use the white brush. When withFL is false, m_previousFL is
// left as it was, so the next FL point joins the last one drawn.
void StackedPlotMarks::Add(int y, double n, double fl, bool withFL) {
  draw::Dc& dc = m_paint.Dc();
  const draw::Point nMark = {m_paint.DeviceX(PlotX(n, 0.8, m_left, m_left + 40)), y};
  dc.SelectBrush(draw::BlackBrush());
  dc.Ellipse(nMark.x - m_r, nMark.y - m_r, nMark.x + m_r, nMark.y + m_r);
  dc.SelectBrush(draw::WhiteBrush());
  if (m_previousN) m_paint.LineDevice(*m_previousN, nMark);
  m_previousN = nMark;
  if (!withFL) return;
  const draw::Point flMark = {m_paint.DeviceX(PlotX(fl, 20, m_left, m_left + 40)), y};
  dc.Ellipse(flMark.x - m_r, flMark.y - m_r, flMark.x + m_r, flMark.y + m_r);
  if (m_previousFL) m_paint.LineDevice(*m_previousFL, flMark);
  m_previousFL = flMark;
}

// The device length is divided by 2.4 and truncated; for example, a length of 24 gives a radius of
// 10.
int ChartPointRadius(const SheetPainter& paint, double mm) {
  return TruncateToDevice(paint.Length(mm) / 2.4);
}

// Any rank other than 1, 2 or 3, including 0 or a negative rank, gives "Ⅳ".
const char* RankNumeral(int rank) {
  switch (rank) {
    case 1:
      return "Ⅰ";
    case 2:
      return "Ⅱ";
    case 3:
      return "Ⅲ";
    default:
      return "Ⅳ";
  }
}

}  // namespace figures
