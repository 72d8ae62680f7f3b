// SPDX-License-Identifier: MIT
// The liquefaction zone chart of the port facility standard as the port and reclaimed-land figures
// draw it: equivalent acceleration (0-600 gal) across, equivalent N-value (0-30) upward, the boundary
// lines of ranks I-IV from the calculation's own zone definition (calc/portzonechart.h), and the rules
// that place a test point on it.
#pragma once

#include <string>
#include <vector>

#include "calc/portzonechart.h"
#include "views/figures/sheetparts.h"

struct BoringRecord;

namespace figures {

// Where the chart lies on the sheet (paper mm): the origin (a 0, n 0) and the scales.
struct ZoneChartFrame {
  double left = 42;     // x of a = 0
  double bottom = 150;  // y of n = 0
  double mmPerGal = 0.2;
  double mmPerN = 4;
  double X(double a) const { return left + a * mmPerGal; }
  double Y(double n) const { return bottom - n * mmPerN; }
  double Right() const { return X(portzone::kMaxAcceleration); }
  double Top() const { return Y(portzone::kMaxN); }
};
// The full-size charts (120 mm square at 42, 30) and the half-scale chart of the reclaimed-land sheet.
constexpr ZoneChartFrame kFullZoneChart{42, 150, 0.2, 4};
constexpr ZoneChartFrame kHalfZoneChart{223, 110, 0.1, 2};

// The grid every 100 gal and every 5 N-values; `outer` false leaves out the four edges.
void DrawZoneGrid(SheetPainter& paint, const ZoneChartFrame& chart, bool outer = true);
// The edges of the grid only.
void DrawZoneGridEdges(SheetPainter& paint, const ZoneChartFrame& chart);
// The three boundary lines I/II, II/III and III/IV with the current pen.
void DrawZoneBoundaries(SheetPainter& paint, const ZoneChartFrame& chart);

// The paper x of an acceleration and y of an N-value held on the axes: a >= 600 on the right edge,
// a <= 0 on the left one; n >= 30 on the top, n <= 0 on the bottom.
double ClampedChartX(const ZoneChartFrame& chart, double a);
double ClampedChartY(const ZoneChartFrame& chart, double n);

// A test the charts consider: at or below the groundwater level (stored depths; one on it within
// kSameDepth of numlib/layermembership.h is on it, as the calculation ranks it) with grading class
// exactly 1.
bool IsChartedTest(const BoringRecord& doc, int test);

// One chart sheet (A4 portrait, the 120 mm chart at 42, 30): what the port and the reclaimed-land
// charts draw differently, and the points they place.
struct ZoneChartMark {
  double a;  // gal, plotted clamped to the axes
  double n;
  std::string label;  // depth, written 1 mm right of the point with its top at the point's centre
};
struct ZoneChartPage {
  std::string title;
  std::string subtitle;      // centred below the title when not empty
  bool heavyEdges = false;   // outer grid lines and boundaries with the heavy pen (3 printing, 2 screen)
  bool filledMarks = false;  // black dots instead of open circles
  bool axisNumbersFullWidth = false;  // the reclaimed-land chart's full-width axis numbers
  double depthNoteX = 42;             // x of "図中の数字は深度(m)を表す"
  bool notes = false;                 // the port chart's notes on the two equivalent N-values
  std::vector<ZoneChartMark> marks;
  std::vector<std::string> notPlotted;  // labels of points whose rank no plotted value gives
};
// Draws the page; `doc` (may be null) gives the boring number. Leaves the context with its defaults.
void DrawZoneChartPage(SheetPainter& paint, int printing, const BoringRecord* doc, const ZoneChartPage& page);

}  // namespace figures
