// SPDX-License-Identifier: MIT
#include "views/figures/firestage1figure.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "document/boringrecord.h"
#include "platform/cp932text.h"
#include "views/canvas/convertcoord.h"
#include "views/figures/firestage1rules.h"
#include "views/figures/sheetparts.h"

namespace figures {

namespace {

// Each grid is 100 mm wide at 1 mm per % and 100 mm high at 2 mm per N. The bases at y 130 and 250
// put the tops at 30 and 150.
constexpr double kLeft = 42.0;
constexpr double kWidth = 100.0;   // mm: Fc 0-100 %
constexpr double kHeight = 100.0;  // mm: N 0-50
constexpr double kMmPerN = 2.0;
constexpr double kBottomA = 130.0;
constexpr double kBottomB = 250.0;
// The same grey fills the liquefiable zone and its legend swatch.
constexpr draw::Rgb kZoneGrey = draw::MakeRgb(205, 205, 205);

class Stage1Figure {
 public:
  Stage1Figure(const FigureCall& call, const FigureInputs& inputs)
      : m_call(call),
        m_in(inputs),
        m_paint(call.dc, call.coord, call.deviceRect),
        m_dc(call.dc),
        m_f3(GothicFont(m_paint.Length(3))),
        m_f4(GothicFont(m_paint.Length(4))),
        m_f5(GothicFont(m_paint.Length(5))),
        m_r(ChartPointRadius(m_paint, 3)) {
    // A copy of the 4 mm font with escapement 900, used only for the N-axis captions.
    m_f4Up = m_f4;
    m_f4Up.escapement = 900;
  }

  void Draw();

 private:
  void DrawChart(double bottom, const CriticalSteps& s);
  void DrawAxisLabels(double bottom);
  void DrawPoints(double bottom);

  const FigureCall& m_call;
  const FigureInputs& m_in;
  SheetPainter m_paint;
  draw::Dc& m_dc;
  draw::Font m_f3, m_f4, m_f5, m_f4Up;
  int m_r;
};

// A 1-pixel solid black pen, selected first so that the grid and outlines draw thin.
const draw::Pen kThin{draw::PenStyle::Solid, 1, draw::kBlack};

void Stage1Figure::Draw() {
  DrawScreenOutline(m_paint, 210, 297, m_call.printing);
  m_dc.SelectPen(kThin);
  m_dc.SelectBrush(draw::WhiteBrush());
  m_dc.SetBkMode(draw::BkMode::Transparent);
  m_dc.SelectFont(m_f5);
  m_dc.SetTextAlign(draw::ta::kCenter | draw::ta::kTop);
  m_paint.Text(105, 15, "消 防 法  第 １ 段 階 基 準 の 算 定 結 果 図");
  m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  m_dc.SelectFont(m_f4);
  if (m_in.document != nullptr) {
    m_paint.Text(40, 24, Format("ﾎﾞｰﾘﾝｸﾞNo. %s", cp932::ToUtf8(m_in.document->boringNo.View()).c_str()));
  }
  DrawChart(kBottomA, CriticalStepsOf(0));
  DrawChart(kBottomB, CriticalStepsOf(1));
  // Legend.
  {
    // The legend box is drawn with a 4-pixel pen, and the previous pen is restored afterwards.
    const draw::Pen previous = m_dc.SelectPen(draw::Pen{draw::PenStyle::Solid, 4, draw::kBlack});
    const draw::Point a = m_paint.ToDevice(152, 170), b = m_paint.ToDevice(197, 205);
    m_dc.Rectangle(a.x, a.y, b.x, b.y);
    m_dc.SelectPen(previous);
  }
  // Two 10 mm swatches: grey at y 175 beside the caption at 178, white at 190 beside the caption
  // at 193.
  for (const auto& [top, colour] : {std::pair{175.0, kZoneGrey}, std::pair{190.0, draw::kWhite}}) {
    m_dc.SelectBrush(draw::SolidBrush(colour));
    const draw::Point a = m_paint.ToDevice(157, top), b = m_paint.ToDevice(167, top + 10);
    m_dc.Rectangle(a.x, a.y, b.x, b.y);
  }
  // The white brush is restored so that later filled shapes are white.
  m_dc.SelectBrush(draw::WhiteBrush());
  m_paint.Text(166, 166, "凡    例");
  m_paint.Text(166, 178, "：液状化する");
  m_paint.Text(166, 193, "：液状化しない");
  m_paint.Text(72, 136, "細 粒 分 含 有 率 (%)");
  m_paint.Text(72, 256, "細 粒 分 含 有 率 (%)");
  m_paint.Text(72, 140, "【領域 A 】");
  m_paint.Text(72, 260, "【領域 B 】");
  m_paint.Text(112, 270, "図中の数字は深度(m)を表す");
  m_dc.SelectFont(m_f3);
  DrawAxisLabels(kBottomA);
  DrawAxisLabels(kBottomB);
  m_dc.SelectFont(m_f4Up);
  m_paint.Text(28, 78, "Ｎ 値");
  m_paint.Text(28, 198, "Ｎ 値");
  if (m_in.document != nullptr) {
    // fireRegion 0 uses region A; any other value, or no params, uses region B. Unlike the small
    // chart, points here need no stress table.
    const int region = m_in.params != nullptr ? m_in.params->fireRegion : 1;
    m_dc.SelectFont(m_f3);
    DrawPoints(region == 0 ? kBottomA : kBottomB);
  }
  m_dc.RestoreDefaults();
}

void Stage1Figure::DrawChart(double bottom, const CriticalSteps& s) {
  const double x5 = kLeft + 5, x10 = kLeft + 10, x35 = kLeft + kCriticalFcLimit;
  const double n1 = bottom - kMmPerN * s.below5, n2 = bottom - kMmPerN * s.below10,
               n3 = bottom - kMmPerN * s.below35;
  // The outline runs up from the base at Fc 0, across and down each step, and down to the base at
  // 35 %. Example for region B with base 130: the first step lies at y 130 - 30 = 100.
  const std::array<draw::Point, 8> zone = {m_paint.ToDevice(kLeft, bottom), m_paint.ToDevice(kLeft, n1),
                                           m_paint.ToDevice(x5, n1),        m_paint.ToDevice(x5, n2),
                                           m_paint.ToDevice(x10, n2),       m_paint.ToDevice(x10, n3),
                                           m_paint.ToDevice(x35, n3),       m_paint.ToDevice(x35, bottom)};
  {
    // The grey is filled with no pen before the grid is drawn, so the grid lines stay visible over
    // it.
    const draw::Pen pen = m_dc.SelectPen(draw::NullPen());
    const draw::Brush brush = m_dc.SelectBrush(draw::SolidBrush(kZoneGrey));
    m_dc.Polygon(zone);
    m_dc.SelectBrush(brush);
    m_dc.SelectPen(pen);
  }
  const double top = bottom - kHeight;
  for (int k = 0; k <= 10; ++k) {
    m_paint.Line(kLeft, top + 10 * k, kLeft + kWidth, top + 10 * k);
    m_paint.Line(kLeft + 10 * k, top, kLeft + 10 * k, bottom);
  }
  // The step edges from zone[1] to zone[7] are drawn first, then the base and left side close the
  // outline on top of the grid.
  for (std::size_t k = 1; k + 1 < zone.size(); ++k) m_paint.LineDevice(zone[k], zone[k + 1]);
  m_paint.LineDevice(zone[7], zone[0]);
  m_paint.LineDevice(zone[0], zone[1]);
}

void Stage1Figure::DrawAxisLabels(double bottom) {
  const double top = bottom - kHeight;
  // Fc labels every 10 mm along the base, from 0 to 100 %.
  m_paint.Text(39, bottom + 1, "　０");
  const char* tens[] = {"１０", "２０", "３０", "４０", "５０", "６０", "７０", "８０", "９０"};
  for (int k = 0; k < 9; ++k) m_paint.Text(48 + 10 * k, bottom + 1, tens[k]);
  m_paint.Text(138, bottom + 1, "１００");
  // N labels every 10 mm (5 N), from 0 at the base to 50 at the top.
  m_paint.Text(34, bottom - 2, "　０");
  m_paint.Text(35, bottom - 12, "　５");
  const char* ns[] = {"１０", "１５", "２０", "２５", "３０", "３５", "４０", "４５"};
  for (int k = 0; k < 8; ++k) m_paint.Text(35, bottom - 22 - 10 * k, ns[k]);
  m_paint.Text(35, top + 2, "５０");
}

void Stage1Figure::DrawPoints(double bottom) {
  const BoringRecord& doc = *m_in.document;
  const int count = std::clamp(doc.testCount, 0, kMaxTests);
  for (int i = 0; i < count; ++i) {
    if (!IsFirstStagePoint(doc, i)) continue;
    const double n = doc.nValue[i], fc = doc.fc[i];
    // N of 50 or more sits on the top edge; zero, negative or NaN N sits on the base. Fc is held
    // to 0..100 % the same way. Example: N 20, Fc 15 in region A lands at (57, 90).
    const double y = n >= 50 ? bottom - kHeight : (!(n > 0) ? bottom : bottom - kMmPerN * n);
    const double x = fc >= 100 ? kLeft + kWidth : (!(fc > 0) ? kLeft : kLeft + fc);
    const draw::Point p = m_paint.ToDevice(x, y);
    // The dot is filled black, then the brush goes back to white for later shapes.
    m_dc.SelectBrush(draw::BlackBrush());
    m_dc.Ellipse(p.x - m_r, p.y - m_r, p.x + m_r, p.y + m_r);
    m_dc.SelectBrush(draw::WhiteBrush());
    // The depth label sits 1 mm right of the dot, with its top at the dot's centre.
    m_paint.Text(x + 1, y, Format("%4.1f", doc.calcDepth[i]));
  }
}

}  // namespace

void DrawFireStage1Figure(const FigureCall& call, const FigureInputs& inputs) {
  Stage1Figure figure(call, inputs);
  figure.Draw();
}

}  // namespace figures
