// SPDX-License-Identifier: MIT
#include "views/figures/reclaimgraph.h"

#include <algorithm>
#include <cmath>

#include "document/boringrecord.h"
#include "document/results.h"
#include "numlib/layermembership.h"
#include "views/figures/figurelayout.h"
#include "views/figures/layerrows.h"
#include "views/figures/sheetheadings.h"
#include "views/figures/sheetparts.h"
#include "views/figures/zonechart.h"

namespace figures {

namespace {

// Paper y in millimetres of the frame's top edge.
constexpr double kTop = 43.0;

// A text anchored at its left/top corner at paper x, y.
struct Label {
  double x;
  double y;
  const char* text;
};

// Column headers in the text font (left/top); the units follow separately.
// Column headers right of σv′, the legend and the chart texts, in the text font (left/top).
constexpr Label kHeaders[] = {
    {144, 50, "細"},
    {144, 53, "粒"},
    {144, 56, "分"},
    {144, 59, "含"},
    {144, 62, "有"},
    {144, 65, "率"},
    {141, 68, "（％）"},
    {152, 50, "Ｉｐ"},
    {162, 50, "τmax"},
    {174, 56, "等"},
    {174, 60, "価"},
    {174, 64, "Ｎ"},
    {174, 68, "値"},
    {184, 56, "等"},
    {184, 59, "価"},
    {184, 62, "加"},
    {184, 65, "速"},
    {184, 68, "度"},
    {194, 56, "粒"},
    {194, 60, "度"},
    {194, 64, "分"},
    {194, 68, "類"},
    {204, 56, "予"},
    {204, 68, "測"},
    {213, 130, "Ⅰ－液状化する"},
    {213, 133, "Ⅱ－液状化する可能性が大きい"},
    {213, 136, "Ⅲ－液状化する可能性が小さい"},
    {213, 139, "Ⅳ－液状化しない"},
    {243, 114, "等価加速度(Gal)"},
    {248, 122, "図中の数字は深度(m)を表す"},
    {268, 82, "Ⅰ"},
    {250, 84, "Ⅱ"},
    {268, 66, "Ⅲ"},
    {268, 55, "Ⅳ"},
};

// Numbers of the half-scale chart in the 2 mm font.
constexpr Label kChartNumbers[] = {
    {222, 111, "　０"},   {219, 109, "　０"},   {230, 111, "１００"}, {240, 111, "２００"},
    {250, 111, "３００"}, {260, 111, "４００"}, {270, 111, "５００"}, {280, 111, "６００"},
    {219, 99, "　５"},    {219, 89, "１０"},    {219, 79, "１５"},    {219, 69, "２０"},
    {219, 59, "２５"},    {219, 49, "３０"},
};

// Holds references to the call and inputs for its lifetime. The variant index picks the
// acceleration and rank arrays of the result, and it decides whether the simplified-estimate texts
// appear.
class ReclaimSheet {
 public:
  // The variant is clamped to 0-3 before any array is indexed with it. m_paint precedes the fonts
  // and m_radius in declaration order, so it is built before they use it.
  ReclaimSheet(const FigureCall& call, const FigureInputs& inputs, const ReclaimResult* result,
               VariantKind variant)
      : m_call(call),
        m_in(inputs),
        m_doc(inputs.document),
        m_result(result),
        m_variant(std::clamp(variant, 0, 3)),
        m_paint(call.dc, call.coord, call.deviceRect),
        m_dc(call.dc),
        m_super(MinchoFont(m_paint.Length(1.5), 600)),
        m_small(MinchoFont(m_paint.Length(2))),
        m_text(MinchoFont(m_paint.Length(3))),
        m_title(MinchoFont(m_paint.Length(4))),
        m_upward(UpwardMinchoFont(m_paint.Length(3))),
        m_radius(ChartPointRadius(m_paint, 2)) {}

  void Draw();

 private:
  // Display unit 0 selects SI labels and one-decimal values; any other unit selects two decimals.
  bool Si() const { return m_in.displayUnit == 0; }
  void DrawRules();
  void DrawChart();
  void DrawTexts();
  void DrawVariantBlock();
  void DrawLayers();
  void DrawTests();
  void DrawChartPoint(int i);

  const FigureCall& m_call;
  const FigureInputs& m_in;
  const BoringRecord* m_doc;
  const ReclaimResult* m_result;
  VariantKind m_variant;
  SheetPainter m_paint;
  draw::Dc& m_dc;
  draw::Font m_super, m_small, m_text, m_title, m_upward;
  int m_radius;
};

// The frame spans the fixed judged-sheet height rather than a scale that depends on depth. Variant
// kTauMax skips the ground-condition block. Rows and chart points need the document, the stress
// table and the result.
void ReclaimSheet::Draw() {
  m_dc.SelectPen(draw::Pen{draw::PenStyle::Solid, 1});
  m_dc.SelectBrush(draw::WhiteBrush());
  DrawHeavyFrame(m_paint, 35, kTop, 210, kJudgedSheetBottom, m_call.printing);
  DrawRules();
  m_dc.SetBkMode(draw::BkMode::Transparent);  // header texts touch the rules
  DrawChart();
  DrawTexts();
  if (m_variant != variant::kTauMax) DrawVariantBlock();
  if (m_doc != nullptr && m_in.stress != nullptr && m_result != nullptr) {
    m_dc.SelectFont(m_text);
    m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kBottom);
    DrawLayers();
    DrawTests();
  }
  m_dc.RestoreDefaults();
}

// Full-height rules run every 10 mm from 40 to 170. The rules at 180-200 start at 55, below the
// header band that spans 170-210. The short ticks on the left rule are 25 mm apart.
void ReclaimSheet::DrawRules() {
  for (int x = 40; x <= 170; x += 10) m_paint.Line(x, kTop, x, kJudgedSheetBottom);
  for (int x : {180, 190, 200}) m_paint.Line(x, 55, x, kJudgedSheetBottom);
  m_paint.Line(170, 55, 210, 55);
  m_paint.Line(35, kJudgedSheetTop, 210, kJudgedSheetTop);
  DrawHeadingUnderlines(m_paint);
  for (double y : {96.0, 121.0, 146.0, 171.0}) m_paint.Line(39, y, 40, y);
}

// The chart rectangle is drawn with the current white brush, which blanks its interior before the
// grid and rank boundaries go on top.
void ReclaimSheet::DrawChart() {
  const ZoneChartFrame& chart = kHalfZoneChart;
  const draw::Point a = m_paint.ToDevice(chart.left, chart.Top());
  const draw::Point b = m_paint.ToDevice(chart.Right(), chart.bottom);
  m_dc.Rectangle(a.x, a.y, b.x, b.y);
  DrawZoneGrid(m_paint, chart, false);
  DrawZoneBoundaries(m_paint, chart);
}

// The upward font is scoped so the axis label cannot leave it selected. The 2 mm chart numbers end
// by reselecting the text font for the rows.
void ReclaimSheet::DrawTexts() {
  m_dc.SetTextAlign(draw::ta::kCenter | draw::ta::kTop);
  m_dc.SelectFont(m_title);
  m_paint.Text(148.5, 21, "液状化簡易判定結果（埋立地の液状化対策ハンドブック（改訂版）の方法）");
  if (m_variant != variant::kTauMax) m_paint.Text(148.5, 26, "「簡易算定法による判定」");
  m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  m_dc.SelectFont(m_text);
  if (m_doc != nullptr) DrawHeadingItems(m_paint, *m_doc);
  DrawLayerPointHeaders(m_paint, Si(), m_small, m_super);
  for (const Label& label : kHeaders) m_paint.Text(label.x, label.y, label.text);
  DrawStressUnit(m_paint, 161, Si());
  {
    ScopedFont font(m_dc, m_upward);
    m_paint.Text(213, 95, "等価Ｎ値");
  }
  m_dc.SelectFont(m_small);
  for (const Label& label : kChartNumbers) m_paint.Text(label.x, label.y, label.text);
  m_dc.SelectFont(m_text);
}

// Without a document every value prints as 0.0 and the first waveform is shown. Rows start at y
// 150 and step 4 mm, so the five lines land at 150-166.
void ReclaimSheet::DrawVariantBlock() {
  const double base = m_doc != nullptr ? m_doc->baseAcceleration : 0.0;
  const double estimated = m_doc != nullptr ? m_doc->estimatedAcceleration : 0.0;
  const bool wave0 = m_doc == nullptr || m_doc->waveKind == 0;
  m_paint.Text(175, 45, Format("基盤加速度＝%5.1f gal", base));
  m_paint.Text(175, 50, Format("αｅｓｔ　＝%5.1f gal", estimated));
  std::string tau;
  // The lower and upper limits print fixed factors; any other non-τmax variant prints the
  // document's own factor.
  if (m_variant == variant::kLowerLimit) {
    tau = "τｍａｘ =　 0.65τｅｓｔ";
  } else if (m_variant == variant::kUpperLimit) {
    tau = "τｍａｘ =　 1.35τｅｓｔ";
  } else {
    tau = Format("τｍａｘ =　 %.2fτｅｓｔ", m_doc != nullptr ? m_doc->tauFactor : 0.0);
  }
  const std::pair<const char*, std::string> rows[] = {
      {"地盤の固有振動数",
       Format("　　　　　　 %7.1f  （Ｈｚ）", m_doc != nullptr ? m_doc->naturalFrequency : 0.0)},
      {"基盤加速度", Format("　　　　　　 %7.1f  （ｇａｌ）", base)},
      {"地震波形", Format("　　　　　　 %s", wave0 ? "S-252 NS Base" : "S-1210 E41S")},
      {"低減率", Format("　　　　　　 %s", wave0 ? "γd(z) = 1.0 - 0.019z" : "γd(z) = 1.0 - 0.026z")},
      {"最大せん断応力", tau},
  };
  double y = 150;
  for (const auto& [label, value] : rows) {
    m_paint.Text(213, y, label);
    m_paint.Text(235, y, value);
    y += 4;
  }
}

// Layer values go in columns centred at 52-92, in the same number formats as the test rows.
void ReclaimSheet::DrawLayers() {
  DrawJudgedLayerRows(m_paint, *m_doc,
                      MakeLayerRowStyle(m_paint, {52, 62, 72, 82, 92}, Si() ? "%5.1f" : "%5.2f",
                                        m_in.displayUnit, m_in.conversionFactor, m_call.printing));
}

// `cut` carries state from row to row. Once JudgedRowY returns no position, that test and all
// later ones are left off the sheet.
void ReclaimSheet::DrawTests() {
  const ReclaimResult& r = *m_result;
  const char* valueFormat = Si() ? "%5.1f" : "%5.2f";
  JudgeDepthCut cut;
  const int textHeight = m_dc.GetTextMetrics().height;
  int top = m_paint.DeviceY(kJudgedSheetTop);
  const int count = std::clamp(m_doc->testCount, 0, kMaxTests);
  for (int i = 0; i < count; ++i) {
    const double z = m_doc->calcDepth[i];
    const std::optional<double> row = JudgedRowY(cut, z);
    if (!row) break;
    const double y = *row;
    m_paint.Line(100, y, 210, y);
    const ScopedRowFont rowFont(m_dc, top, m_paint.DeviceY(y), textHeight);
    top = m_paint.DeviceY(y);
    // The value columns lie on the 10 mm grid: a value's cell is the column its x falls in.
    auto cell = [&](double x, const std::string& text) {
      // The cell is the 10 mm column the x falls in. For example, x 161 gives 160-170 and x 204
      // gives 200-210.
      const double left = 10 * std::floor(x / 10);
      m_paint.TextInCell(x, y, left, left + 10, text);
    };
    // A point the calculation does not judge (flagged or beyond the judgement depth) has no results.
    const bool unjudged = numlib::DepthBelow(z, 20) || r.notTarget[i] != 0;
    const double accel = r.alphaEq[m_variant][i];
    cell(102, Format("%5.2f", z));
    cell(112, Format("%3g", m_doc->nValue[i]));
    cell(122, Format(valueFormat, m_in.stress->sigmaV[i]));
    cell(132, Format(valueFormat, m_in.stress->sigmaVe[i]));
    // Optional values that were not given (negative) leave their cells empty.
    if (m_doc->fc[i] >= 0) cell(142, Format("%5.1f", m_doc->fc[i]));
    if (m_doc->ip[i] >= 0) cell(152, Format("%5.1f", m_doc->ip[i]));
    if (m_variant == variant::kTauMax) {
      cell(161, Format(valueFormat, m_doc->tauMax[i]));
    } else {
      // For the estimate variants, τmax is derived as acceleration × σv′ / 686. For example, 200 ×
      // 100 / 686 prints as "29.15".
      cell(161, Format("%5.2f", accel * m_in.stress->sigmaVe[i] / 686));
    }
    // A zero grading class also hides the equivalent N-value, not only the unjudged cases.
    const bool noN = unjudged || m_doc->gradingClass[i] == 0;
    cell(172, noN ? std::string("****") : Format("%5.1f", r.nEq[i]));
    cell(182, unjudged ? std::string("****") : Format("%5.1f", accel));
    cell(191, unjudged ? "****" : (m_doc->gradingClass[i] != 0 ? "範囲内" : "範囲外"));
    cell(204, RankNumeral(r.rank[m_variant][i]));
    // Only judged tests that IsChartedTest accepts get a dot on the half-scale chart.
    if (!unjudged && IsChartedTest(*m_doc, i)) DrawChartPoint(i);
  }
}

// The point's position comes from ClampedChartX and ClampedChartY on the half-scale frame. It is
// drawn as a black disc, and the brush goes back to white for later shapes. The depth label goes 1
// mm to its right in the 2 mm font.
void ReclaimSheet::DrawChartPoint(int i) {
  const ZoneChartFrame& chart = kHalfZoneChart;
  const double x = ClampedChartX(chart, m_result->alphaEq[m_variant][i]);
  const double y = ClampedChartY(chart, m_result->nEq[i]);
  const draw::Point p = m_paint.ToDevice(x, y);
  m_dc.SelectBrush(draw::BlackBrush());
  m_dc.Ellipse(p.x - m_radius, p.y - m_radius, p.x + m_radius, p.y + m_radius);
  m_dc.SelectBrush(draw::WhiteBrush());
  ScopedFont font(m_dc, m_small);
  m_paint.Text(x + 1, y, Format("%4.1f", m_doc->calcDepth[i]));
}

}  // namespace

// The sheet lives only for this call.
void DrawReclaimGraph(const FigureCall& call, const FigureInputs& inputs, const ReclaimResult* result,
                      VariantKind variant) {
  ReclaimSheet sheet(call, inputs, result, variant);
  sheet.Draw();
}

}  // namespace figures
