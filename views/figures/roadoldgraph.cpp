// SPDX-License-Identifier: MIT
#include "views/figures/roadoldgraph.h"

#include <algorithm>
#include <cmath>

#include "document/boringrecord.h"
#include "document/results.h"
#include "document/seismicrules.h"
#include "numlib/layermembership.h"
#include "views/canvas/convertcoord.h"
#include "views/figures/layerrows.h"
#include "views/figures/sheetbase.h"
#include "views/figures/sheetheadings.h"
#include "views/figures/sheetparts.h"

namespace figures {

namespace {

// kFrameTop is the top edge of the frame and of the full-height column lines. kHeaderBottom is the
// line under the headings, where the depth scale and the first row band begin. kPlotLeft is the
// left edge of the N-value and FL plot.
constexpr double kFrameTop = 43.0;
constexpr double kHeaderBottom = 71.0;
constexpr double kPlotLeft = 210.0;

// Fonts are sized in paper millimetres when the sheet is built. Draw then paints everything in one
// pass, using the painter, context, document, inputs and call held by SheetBase.
class RoadOldSheet : SheetBase {
 public:
  RoadOldSheet(const FigureCall& call, const FigureInputs& inputs, const RoadOldResult* result)
      : SheetBase(call, inputs), m_result(result), m_scale(MakeDepthScale(21, kHeaderBottom)) {
    m_title = MinchoFont(m_paint.Length(4));
    m_text = MinchoFont(m_paint.Length(3));
    m_legend = MinchoFont(m_paint.Length(2.5));
    m_small = MinchoFont(m_paint.Length(2));
    // The small weight-600 font is passed to the layer and point column headers for their unit
    // exponents.
    m_exponent = MinchoFont(m_paint.Length(1.5), 600);
  }

  void Draw();

 private:
  void DrawGrid();
  void DrawHeaders();
  void DrawSeismicCoefficients();
  void DrawPointRows();

  const RoadOldResult* m_result;
  DepthScale m_scale;
  draw::Font m_title, m_text, m_legend, m_small, m_exponent;
};

// The grid is drawn first so text lands over it. Transparent background keeps text cells from
// blanking grid lines. Rows are drawn only when the document, stresses and result are all present.
// RestoreDefaults leaves the context state that the header promises.
void RoadOldSheet::Draw() {
  DrawGrid();
  if (m_doc != nullptr) DrawGroundwaterMark(m_paint, kPlotLeft, m_scale.Y(m_doc->groundwaterDepth));
  m_dc.SetBkMode(draw::BkMode::Transparent);
  m_dc.SelectFont(m_title);
  m_dc.SetTextAlign(draw::ta::kCenter | draw::ta::kTop);
  // 148.5 mm is half the 297 mm width of the A4 landscape sheet, so the title is centred.
  m_paint.Text(148.5, 21, "液状化簡易判定結果（道路橋示方書：旧年度版）");
  m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  m_dc.SelectFont(m_text);
  if (m_doc != nullptr) {
    DrawHeadingItems(m_paint, *m_doc);
  }
  DrawHeaders();
  m_dc.SelectFont(m_legend);
  DrawJudgementLegend(m_paint, 203, 177, true);
  m_dc.SelectFont(m_text);
  DrawSeismicCoefficients();
  // pl is held in a local so its address can be passed. A null result passes a null pointer, and
  // the PL box then shows no value.
  const double pl = m_result != nullptr ? m_result->PL : 0.0;
  DrawPLBox(m_paint, 160, m_scale.Bottom(), m_result != nullptr ? &pl : nullptr, m_title, m_text);
  if (m_doc != nullptr && m_in.stress != nullptr && m_result != nullptr) {
    m_dc.SelectFont(m_text);
    m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kBottom);
    StackedLayerRows rows;
    rows.logLeft = 40;
    rows.scale = m_scale;
    rows.displayUnit = m_in.displayUnit;
    rows.conversionFactor = m_in.conversionFactor;
    rows.printing = m_call.printing;
    rows.textHeight = m_dc.GetTextMetrics().height;
    // Layer rows are stacked downward starting from the device y of the header line.
    rows.Draw(m_paint, *m_doc, m_paint.DeviceY(kHeaderBottom));
    DrawPointRows();
  }
  m_dc.RestoreDefaults();
}

void RoadOldSheet::DrawGrid() {
  {
    // The frame pen is 3 device units wide when printing and 1 on screen. It is swapped back right
    // after the frame, so every grid line below uses the previous pen.
    const draw::Pen previous = m_dc.SelectPen(draw::Pen{draw::PenStyle::Solid, m_call.printing ? 3 : 1});
    const draw::Point topLeft = m_paint.ToDevice(35, kFrameTop);
    const draw::Point bottomRight = m_paint.ToDevice(255, 176);
    m_dc.Rectangle(topLeft.x, topLeft.y, bottomRight.x + 1, bottomRight.y + 1);
    m_dc.SelectPen(previous);
  }
  // The columns from 40 to 150 mm, 10 mm apart, run the full frame height. The R, L, FL and
  // judgement dividers start lower, at 63 mm, under their shared heading.
  for (int x = 40; x <= 150; x += 10) m_paint.Line(x, kFrameTop, x, 176);
  m_paint.Line(160, kFrameTop, 160, 176);
  m_paint.Line(170, 63, 170, 176);
  m_paint.Line(180, 63, 180, 176);
  m_paint.Line(190, 63, 190, 176);
  m_paint.Line(200, kFrameTop, 200, 176);
  m_paint.Line(210, kFrameTop, 210, 176);
  m_paint.Line(250, kFrameTop, 250, 176);
  m_paint.Line(230, kHeaderBottom, 230, 176);
  m_paint.Line(35, kHeaderBottom, 255, kHeaderBottom);
  m_paint.Line(210, 57, 250, 57);
  m_paint.Line(160, 63, 200, 63);
  m_paint.Line(40, 40, 140, 40);
  m_paint.Line(150, 40, 180, 40);
  m_paint.Line(190, 40, 220, 40);
  m_paint.Line(225, 40, 255, 40);
  // Short 1 mm ticks at 25 mm steps sit just outside both side edges of the table.
  for (double y : {96.0, 121.0, 146.0, 171.0}) {
    m_paint.Line(39, y, 40, y);
    m_paint.Line(250, y, 251, y);
  }
  // Scale ticks for the plot: 8 mm steps under the 57 mm line, and 10 mm steps at the plot's top
  // and bottom edges.
  for (double x : {218.0, 226.0, 234.0, 242.0}) m_paint.Line(x, 56, x, 57);
  for (double x : {220.0, 230.0, 240.0}) {
    m_paint.Line(x, 71, x, 72);
    m_paint.Line(x, 175, x, 176);
  }
}

void RoadOldSheet::DrawHeaders() {
  DrawDepthScaleHeader(m_paint, 35, m_small);
  DrawDepthScaleHeader(m_paint, 250, m_small);
  DrawLayerPointColumnHeaders(m_paint, Si(), m_exponent);
  m_paint.Text(141, 50, "Ｄ５０");
  m_paint.Text(141, 68, "（㎜）");
  const char* fines[] = {"細", "粒", "分", "含", "有", "率"};
  for (int i = 0; i < 6; ++i) m_paint.Text(154, 50 + 3 * i, fines[i]);
  m_paint.Text(151, 68, "（％）");
  m_paint.Text(164, 65, "Ｒ");
  m_paint.Text(174, 65, "Ｌ");
  m_paint.Text(183, 65, "ＦＬ");
  m_paint.Text(194, 65, "判");
  m_paint.Text(194, 68, "定");
  m_paint.Text(204, 50, "係");
  m_paint.Text(204, 60, "数");
  m_paint.Text(203, 65, "ＤE");
  DrawStackedPlotHeader(m_paint, kPlotLeft, 32);
  DrawStackedDepthLabels(m_paint, 35, 250, m_scale);
}

void RoadOldSheet::DrawSeismicCoefficients() {
  if (m_in.params == nullptr) return;
  const StandardParamRecord& p = *m_in.params;
  // When ks is given directly, CZ, CG and CI are left out and ksDirect is printed in place of the
  // computed ks.
  const bool direct = seismicrule::DirectKsInForce(p.ksDirect);
  if (!direct) {
    m_paint.Text(170, 46, Format("ＣＺ＝%5.2f", p.cz));
    m_paint.Text(170, 49, Format("ＣＧ＝%5.2f", p.cg));
    m_paint.Text(170, 52, Format("ＣＩ＝%5.2f", p.ci));
  }
  m_paint.Text(170, 58, Format("ｋ ｓ＝%5.2f", direct ? p.ksDirect : p.ks));
}

void RoadOldSheet::DrawPointRows() {
  // In SI units stresses get one decimal, otherwise two.
  const char* stressFormat = Si() ? "%5.1f" : "%5.2f";
  StackedPlotMarks marks(m_paint, kPlotLeft, m_paint.Length(2) / 2);
  JudgeDepthCut cut;
  const int textHeight = m_dc.GetTextMetrics().height;
  int top = m_paint.DeviceY(kHeaderBottom);
  // The point count is clamped to 0..kMaxTests, so a bad count never reads past the arrays.
  const int count = std::clamp(m_doc->testCount, 0, kMaxTests);
  for (int i = 0; i < count; ++i) {
    const double z = m_doc->calcDepth[i];
    // The cut decides, for each depth in order, whether the row goes at its depth, sits on the
    // scale bottom, or ends the loop.
    const RowPlace place = cut.Place(z);
    if (place == RowPlace::Stop) break;
    const double yPaper = place == RowPlace::AtBottom ? m_scale.Bottom() : m_scale.Y(z);
    const int y = m_paint.DeviceY(yPaper);
    m_paint.Line(100, yPaper, 210, yPaper);
    // The row font is chosen for the band between the previous row's y (first the header line) and
    // this row's y.
    const ScopedRowFont rowFont(m_dc, top, y, textHeight);
    top = y;
    // The value columns lie on the 10 mm grid: a value's cell is the column its x falls in.
    auto at = [&](double x, const std::string& text) {
      // For example, x = 142 gives left = 140, so the text fills the cell from 140 to 150 mm.
      const double left = 10 * std::floor(x / 10);
      m_paint.TextInCell(draw::Point{m_paint.DeviceX(x), y}, left, left + 10, text);
    };
    // Values that were not given (negative) leave their cell empty.
    auto optional = [&](double x, const char* format, double value) {
      if (value >= 0) at(x, Format(format, value));
    };
    at(102, Format("%5.2f", z));
    at(112, Format("%3g", m_doc->nValue[i]));
    at(122, Format(stressFormat, m_in.stress->sigmaV[i]));
    at(132, Format(stressFormat, m_in.stress->sigmaVe[i]));
    optional(142, "%5.3f", m_doc->d50[i]);
    optional(152, "%5.1f", m_doc->fc[i]);
    // Below 20 m, DE and the judgement show "*" and R, L and FL show "*****". The FL plot mark is
    // also added with its last flag false.
    const bool beyond = numlib::DepthBelow(z, 20);
    const double r = m_result->R[i];
    const double fl = m_result->FL[i];
    at(203, beyond ? "*" : RoadOldDeLabel(m_result->DE[i]));
    // A row also gets "*****" when R and FL both equal 2, or when it is flagged as not a target.
    if (beyond || (r == 2 && fl == 2) || m_result->notTarget[i] != 0) {
      at(162, "*****");
      at(172, "*****");
      at(182, "*****");
    } else {
      // R is bracketed when rlGiven is positive.
      at(162, Format(m_result->rlGiven[i] > 0 ? "[%.3f]" : "%5.3f", r));
      at(172, Format("%5.3f", m_result->L[i]));
      at(182, Format("%5.3f", fl));
    }
    // FL 1.0 gives "○"; FL 0.95 gives "Ｘ".
    at(194, beyond ? "*" : (fl >= 1 ? "○" : "Ｘ"));
    marks.Add(y, m_doc->nValue[i], fl, !beyond);
  }
}

}  // namespace

std::string RoadOldDeLabel(double de) {
  // Each threshold sits just under its fraction, so stored values such as 0.666 give "2/3" and
  // 0.333 gives "1/3".
  if (de > 0.999) return "1";
  if (de > 0.665) return "2/3";
  if (de > 0.332) return "1/3";
  return "0";
}

void DrawRoadOldGraph(const FigureCall& call, const FigureInputs& inputs, const RoadOldResult* result) {
  RoadOldSheet sheet(call, inputs, result);
  sheet.Draw();
}

}  // namespace figures
