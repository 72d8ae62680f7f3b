// SPDX-License-Identifier: MIT
#include "views/figures/firestage1chart.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "document/boringrecord.h"
#include "views/canvas/convertcoord.h"
#include "views/figures/firestage1rules.h"
#include "views/figures/sheetparts.h"

namespace figures {

namespace {

// Both axes use 2 mm per unit, so N 10 is 20 mm up and Fc 10 % is 20 mm to the right, up to the 35
// % step.
constexpr double kMmPerUnit = 2.0;  // per N and per %
// Points are clamped to N 0..22.5, which keeps them inside the 45 mm vertical grid.
constexpr double kAxisN = 22.5;     // top of the N axis (45 mm)
constexpr double kGridEnd = 85.0;   // length of the Fc axis (mm)

struct Origin {
  double x;
  double y;
};
// Each origin is the bottom-left corner of its grid in paper mm. Offsets are measured upward,
// which is why At subtracts dy.
constexpr Origin kRegionA{22, 63};
constexpr Origin kRegionB{22, 135};

class Stage1Chart {
 public:
  Stage1Chart(const FigureCall& call, const FigureInputs& inputs)
      : m_call(call),
        m_in(inputs),
        m_paint(call.dc, call.coord, call.deviceRect),
        m_dc(call.dc),
        m_text(MinchoFont(m_paint.Length(2.4))),
        m_titleFont(MinchoFont(m_paint.Length(3.8))),
        m_r(ChartPointRadius(m_paint, 2.4)) {}

  void Draw();

 private:
  void DrawChart(const Origin& o, const CriticalSteps& steps);
  void DrawLabels(const Origin& o, const CriticalSteps& steps);
  void DrawPoints(const Origin& o);
  // Returns the device point dx mm right of and dy mm above the origin.
  draw::Point At(const Origin& o, double dx, double dy) { return m_paint.ToDevice(o.x + dx, o.y - dy); }

  const FigureCall& m_call;
  const FigureInputs& m_in;
  SheetPainter m_paint;
  draw::Dc& m_dc;
  draw::Font m_text, m_titleFont;
  int m_r;
};

void Stage1Chart::Draw() {
  DrawScreenOutline(m_paint, 124, 170, m_call.printing);
  m_dc.SelectFont(m_titleFont);
  m_paint.Text(35, 5, "消防法第１段階基準の算定結果図");
  m_dc.SelectFont(m_text);
  const CriticalSteps a = CriticalStepsOf(0);
  const CriticalSteps b = CriticalStepsOf(1);
  DrawChart(kRegionA, a);
  DrawChart(kRegionB, b);
  m_paint.Text(48, 13, "Ａ　の　範　囲");
  m_paint.Text(48, 82, "Ｂ　の　範　囲");
  m_paint.Text(48, 70, "細　粒　分　含　有　率　％");
  m_paint.Text(48, 141, "細　粒　分　含　有　率　％");
  m_paint.Text(15, 43, "Ｎ");
  m_paint.Text(15, 109, "Ｎ");
  m_paint.Text(15, 51, "値");
  m_paint.Text(15, 117, "値");
  DrawLabels(kRegionA, a);
  DrawLabels(kRegionB, b);
  m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  if (m_in.document != nullptr && m_in.stress != nullptr) {
    // fireRegion 0 plots the points on region A. Any other value, or no params at all, plots them
    // on region B.
    const int region = m_in.params != nullptr ? m_in.params->fireRegion : 1;
    DrawPoints(region == 0 ? kRegionA : kRegionB);
  }
  m_dc.RestoreDefaults();
}

void Stage1Chart::DrawChart(const Origin& o, const CriticalSteps& s) {
  // Vertical lines fall every 20 mm (Fc 10, 20, 30 and 45 %); horizontal lines mark N 0, 10 and
  // 20.
  for (double x : {0.0, 20.0, 40.0, 60.0, 80.0}) m_paint.Line(o.x + x, o.y, o.x + x, o.y - 45);
  for (double y : {0.0, 20.0, 40.0}) m_paint.Line(o.x, o.y - y, o.x + kGridEnd, o.y - y);
  const double x5 = 5 * kMmPerUnit, x10 = 10 * kMmPerUnit, x35 = kCriticalFcLimit * kMmPerUnit;
  // Example for region A: the line starts at N 12 (24 mm), drops to 8 (16 mm) at Fc 5 % (x 10),
  // drops to 6 (12 mm) at 10 % (x 20), then falls to 0 at 35 % (x 70).
  const double n1 = s.below5 * kMmPerUnit, n2 = s.below10 * kMmPerUnit, n3 = s.below35 * kMmPerUnit;
  const std::array<draw::Point, 7> line = {At(o, 0, n1),   At(o, x5, n1),  At(o, x5, n2), At(o, x10, n2),
                                           At(o, x10, n3), At(o, x35, n3), At(o, x35, 0)};
  m_dc.Polyline(line);
  // The dotted guides carry the second step back to the N axis and down from Fc 5 % to the base.
  // They also carry the third step back to the axis.
  const draw::Pen previous = m_dc.SelectPen(draw::Pen{draw::PenStyle::Dot, 0});
  const std::array<draw::Point, 3> guide1 = {At(o, 0, n2), At(o, x5, n2), At(o, x5, 0)};
  const std::array<draw::Point, 2> guide2 = {At(o, 0, n3), At(o, x10, n3)};
  m_dc.Polyline(guide1);
  m_dc.Polyline(guide2);
  m_dc.SelectPen(previous);
}

void Stage1Chart::DrawLabels(const Origin& o, const CriticalSteps& s) {
  m_dc.SetTextAlign(draw::ta::kCenter | draw::ta::kTop);
  const std::pair<double, const char*> fc[] = {{0, "0"},   {10, "5"},  {20, "10"}, {40, "20"},
                                               {60, "30"}, {70, "35"}, {80, "45"}};
  // x 80 is labelled 45 because beyond 35 % (70 mm) the scale is 1 mm per %.
  for (const auto& [x, text] : fc) m_paint.Text(o.x + x, o.y + 1, text);
  m_dc.SetTextAlign(draw::ta::kRight | draw::ta::kTop);
  // The region's step values are printed with fixed labels at N 10 and 20, right-aligned 1 mm left
  // of the axis. For region B this gives 7, 12, 10, 15 and 20.
  for (double n : {s.below35, s.below10, 10.0, s.below5, 20.0}) {
    m_paint.Text(o.x - 1, o.y - n * kMmPerUnit, Format("%g", n));
  }
}

void Stage1Chart::DrawPoints(const Origin& o) {
  const BoringRecord& doc = *m_in.document;
  const int count = std::clamp(doc.testCount, 0, kMaxTests);
  for (int i = 0; i < count; ++i) {
    if (!IsFirstStagePoint(doc, i)) continue;
    // std::clamp passes a NaN through unchanged, so the NaN test below places such a point on the
    // base line.
    const double n = std::clamp(doc.nValue[i], 0.0, kAxisN);
    const draw::Point p = At(o, Stage1ChartFcOffset(doc.fc[i]), std::isnan(n) ? 0 : n * kMmPerUnit);
    m_dc.Ellipse(p.x - m_r, p.y - m_r, p.x + m_r, p.y + m_r);
  }
}

}  // namespace

double Stage1ChartFcOffset(double fc) {
  // Negative, zero and NaN Fc all fail the fc > 0 test and give 0.
  if (!(fc > 0)) return 0;
  const double step = kCriticalFcLimit * kMmPerUnit;
  if (fc <= kCriticalFcLimit) return fc * kMmPerUnit;
  // Past the step the axis is labelled 45 % at 80 mm: 1 mm per %.
  return std::min(step + (fc - kCriticalFcLimit), kGridEnd);
}

void DrawFireStage1Chart(const FigureCall& call, const FigureInputs& inputs) {
  Stage1Chart chart(call, inputs);
  chart.Draw();
}

}  // namespace figures
