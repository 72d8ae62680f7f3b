// SPDX-License-Identifier: MIT
#include "views/figures/zonechart.h"

#include <vector>

#include "document/boringrecord.h"
#include "numlib/layermembership.h"
#include "platform/cp932text.h"
#include "views/canvas/convertcoord.h"
#include "views/figures/sheetparts.h"

namespace figures {

namespace {

template <std::size_t N>
void DrawBoundary(SheetPainter& paint, const ZoneChartFrame& chart,
                  const std::array<portzone::ChartPoint, N>& line) {
  std::vector<draw::Point> points;
  // Each (acceleration, N) point is mapped through the frame and joined in array order.
  for (const portzone::ChartPoint& p : line) points.push_back(paint.ToDevice(chart.X(p.a), chart.Y(p.n)));
  paint.Dc().Polyline(points);
}

}  // namespace

void DrawZoneGrid(SheetPainter& paint, const ZoneChartFrame& chart, bool outer) {
  // N lines run every 5 from 0 to 30, giving 7 lines, or 5 without the edges.
  for (int n = 0; n <= 30; n += 5) {
    if (!outer && (n == 0 || n == 30)) continue;
    paint.Line(chart.left, chart.Y(n), chart.Right(), chart.Y(n));
  }
  // Acceleration lines run every 100 gal from 0 to 600, giving 7 lines, or 5 when outer is false.
  for (int a = 0; a <= 600; a += 100) {
    if (!outer && (a == 0 || a == 600)) continue;
    paint.Line(chart.X(a), chart.Top(), chart.X(a), chart.bottom);
  }
}

void DrawZoneGridEdges(SheetPainter& paint, const ZoneChartFrame& chart) {
  // The edges are drawn on their own so that a different pen can be selected for them.
  paint.Line(chart.left, chart.Top(), chart.Right(), chart.Top());
  paint.Line(chart.left, chart.bottom, chart.Right(), chart.bottom);
  paint.Line(chart.left, chart.Top(), chart.left, chart.bottom);
  paint.Line(chart.Right(), chart.Top(), chart.Right(), chart.bottom);
}

void DrawZoneBoundaries(SheetPainter& paint, const ZoneChartFrame& chart) {
  DrawBoundary(paint, chart, portzone::kBoundaryIII_IV);
  DrawBoundary(paint, chart, portzone::kBoundaryII_III);
  DrawBoundary(paint, chart, portzone::kBoundaryI_II);
}

double ClampedChartX(const ZoneChartFrame& chart, double a) {
  if (a >= portzone::kMaxAcceleration) return chart.Right();
  // !(a > 0) also sends NaN to the left edge, because every comparison with NaN is false. On the
  // full chart, 250 gal gives 42 + 50 = 92.
  if (!(a > 0)) return chart.left;
  return chart.X(a);
}

double ClampedChartY(const ZoneChartFrame& chart, double n) {
  if (n >= portzone::kMaxN) return chart.Top();
  // NaN and values of 0 or below go to the bottom edge; on the full chart, n 10 gives 150 − 40 =
  // 110.
  if (!(n > 0)) return chart.bottom;
  return chart.Y(n);
}

bool IsChartedTest(const BoringRecord& doc, int test) {
  // A test is charted only when both the depth test and grading class 1 hold.
  return numlib::DepthAtOrBelow(doc.calcDepth[test], doc.groundwaterDepth) && doc.gradingClass[test] == 1;
}

void DrawZoneChartPage(SheetPainter& paint, int printing, const BoringRecord* doc,
                       const ZoneChartPage& page) {
  const ZoneChartFrame& chart = kFullZoneChart;
  draw::Dc& dc = paint.Dc();
  DrawScreenOutline(paint, 210, 297, printing);
  // Font heights are device lengths of 3, 4 and 5 mm, so text scales with the view.
  const draw::Font small = MinchoFont(paint.Length(3));
  const draw::Font text = MinchoFont(paint.Length(4));
  const draw::Font title = MinchoFont(paint.Length(5));
  const draw::Font upward = UpwardMinchoFont(paint.Length(4));
  const draw::Pen thin{draw::PenStyle::Solid, 1, draw::kBlack};
  const draw::Pen heavy{draw::PenStyle::Solid, printing != 0 ? 3 : 2, draw::kBlack};
  // The mark radius comes from 3 mm.
  const int radius = ChartPointRadius(paint, 3);
  dc.SelectPen(thin);

  dc.SelectFont(title);
  dc.SetTextAlign(draw::ta::kCenter | draw::ta::kTop);
  paint.Text(105, 11, page.title);
  if (!page.subtitle.empty()) paint.Text(105, 16, page.subtitle);
  dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  dc.SelectFont(text);
  if (doc != nullptr)
    paint.Text(40, 24, Format("ﾎﾞｰﾘﾝｸﾞNo. %s", cp932::ToUtf8(doc->boringNo.View()).c_str()));

  if (page.heavyEdges) {
    DrawZoneGrid(paint, chart, false);
    // The heavy pen stays selected through DrawZoneBoundaries, so heavy-edged pages draw the
    // boundaries heavy as well; other pages draw them thin.
    dc.SelectPen(heavy);
    DrawZoneGridEdges(paint, chart);
  } else {
    const draw::Point a = paint.ToDevice(chart.left, chart.Top());
    const draw::Point b = paint.ToDevice(chart.Right(), chart.bottom);
    // The white rectangle is painted first so that the grid lines lie on top of it.
    dc.SelectBrush(draw::WhiteBrush());
    dc.Rectangle(a.x, a.y, b.x, b.y);
    DrawZoneGrid(paint, chart);
  }

  paint.Text(82, 158, "等価加速度(Gal)");
  paint.Text(page.depthNoteX, 170, "図中の数字は深度(m)を表す");
  dc.SelectFont(small);
  if (page.axisNumbersFullWidth) {
    const char* across[] = {"　０", "１００", "２００", "３００", "４００", "５００", "６００"};
    // Across positions step 20 mm, which is 100 gal at 0.2 mm per gal.
    const double acrossX[] = {40, 56, 76, 96, 116, 136, 156};
    const char* up[] = {"　０", "　５", "１０", "１５", "２０", "２５", "３０"};
    const double upY[] = {148, 128, 108, 88, 68, 52, 32};
    for (int k = 0; k < 7; ++k) {
      paint.Text(acrossX[k], 152, across[k]);
      paint.Text(34, upY[k], up[k]);
    }
  } else {
    dc.SetTextAlign(draw::ta::kCenter | draw::ta::kTop);
    for (int k = 0; k <= 6; ++k) paint.Text(42 + 20 * k, 152, Format("%d", 100 * k));
    dc.SetTextAlign(draw::ta::kRight | draw::ta::kTop);
    // N labels are right-aligned at x 40, 20 mm per 5 N-values upward from 148.5.
    for (int k = 0; k <= 6; ++k) paint.Text(40, 148.5 - 20 * k, Format("%d", 5 * k));
  }
  dc.SelectFont(upward);
  dc.SetTextAlign((page.heavyEdges ? draw::ta::kRight : draw::ta::kLeft) | draw::ta::kTop);
  paint.Text(27, 88, "等価Ｎ値");

  DrawZoneBoundaries(paint, chart);
  // The thin pen is restored after the boundaries so that the mark circles are thin.
  dc.SelectPen(thin);
  dc.SelectFont(text);
  struct ZoneLabel {
    double x, y;
    const char* text;
  };
  if (page.heavyEdges) {
    dc.SetTextAlign(draw::ta::kCenter | draw::ta::kTop);
    for (const ZoneLabel& l : {ZoneLabel{132, 98, "Ⅰ"}, ZoneLabel{96, 98, "Ⅱ"}, ZoneLabel{132, 58, "Ⅲ"},
                               ZoneLabel{132, 38, "Ⅳ"}}) {
      paint.Text(l.x, l.y, l.text);
    }
  } else {
    dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
    for (const ZoneLabel& l : {ZoneLabel{132, 94, "Ⅰ"}, ZoneLabel{96, 98, "Ⅱ"}, ZoneLabel{132, 62, "Ⅲ"},
                               ZoneLabel{132, 40, "Ⅳ"}}) {
      paint.Text(l.x, l.y, l.text);
    }
  }

  dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  dc.SelectFont(small);
  // The brush selected here makes the marks filled black dots or open circles.
  dc.SelectBrush(page.filledMarks ? draw::BlackBrush() : draw::NullBrush());
  for (const ZoneChartMark& mark : page.marks) {
    const double x = ClampedChartX(chart, mark.a);
    const double y = ClampedChartY(chart, mark.n);
    const draw::Point p = paint.ToDevice(x, y);
    // The ellipse's bounding box is a square of side 2 × radius centred on the clamped point.
    dc.Ellipse(p.x - radius, p.y - radius, p.x + radius, p.y + radius);
    paint.Text(x + 1, y, mark.label);
  }
  // The brush is set back to white before the notes are written.
  dc.SelectBrush(draw::WhiteBrush());
  if (page.notes) {
    paint.Text(42, 180,
               "※塑性指数が10以上20未満かつ細粒分含有率が15%以上の場合，等価N値は2つ計算されますが，");
    paint.Text(42, 185, "　最終的なランクと一致するデータのみプロットしています。");
  }
  if (!page.notPlotted.empty()) {
    std::string list = "　(";
    for (std::size_t k = 0; k < page.notPlotted.size(); ++k) list += (k > 0 ? "," : "") + page.notPlotted[k];
    paint.Text(42, 190, "※下記の深度は，最終的なランクと一致するデータが無いため，プロットしていません。");
    paint.Text(42, 195, list + ")");
  }
  // The defaults are restored last, so callers get a plain context whatever this page selected.
  dc.RestoreDefaults();
}

}  // namespace figures
