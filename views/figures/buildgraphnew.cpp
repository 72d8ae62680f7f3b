// SPDX-License-Identifier: MIT
#include "views/figures/buildgraphnew.h"

#include <algorithm>
#include <array>
#include <optional>

#include "document/boringrecord.h"
#include "document/results.h"
#include "numlib/layermembership.h"
#include "views/canvas/convertcoord.h"
#include "views/canvas/pattern.h"
#include "views/canvas/textbuffer.h"
#include "views/figures/buildsheet.h"

namespace figures {

namespace {

// The 2001/2019 sheet: the shared frame with the Dcy box, the optional PL box, the fill row and
// the point rows with σvb′, β and the dense-row font.
class BuildSheetNew : public BuildSheet {
 public:
  // Kind kBuild2001 selects the 2001 edition; any other kind selects 2019.
  BuildSheetNew(const FigureCall& call, const FigureInputs& inputs, const BuildResult* result)
      : BuildSheet(call, inputs, result,
                   call.kind == figure::kBuild2001 ? BuildEdition::k2001 : BuildEdition::k2019) {}

  void Draw();

 private:
  bool Edition2001() const { return m_edition == BuildEdition::k2001; }
  void DrawBelowFrame();
  void DrawFillRow();
  void DrawPointRows();
  void DrawPointRow(int i, double z, int y);
  // Paper y of the fill row's line (its top is the sheet's surface).
  double FillLineY() const;
  // Selects the row font of a point row: the narrow-row font, or for more than 21 points a font
  // scaled to the point count; returns whether one was selected.
  bool SelectRowFont(int top, int y, bool denseRule);
};

// The frame and the boxes below it are drawn on every sheet. The fill row, layer rows and point
// rows need the document, stress data and result, and they use the text height measured in m_main.
void BuildSheetNew::Draw() {
  DrawFrame();
  DrawBelowFrame();
  if (m_doc != nullptr && m_in.stress != nullptr && m_result != nullptr) {
    m_dc.SelectFont(m_main);
    m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kBottom);
    m_textHeight = m_dc.GetTextMetrics().height;
    DrawFillRow();
    const bool fill = FillAbove() > 0;
    // When a fill is drawn, the layer rows begin at the fill row's line instead of the header
    // bottom.
    DrawLayerRows(m_paint.DeviceY(fill ? FillLineY() : kHeaderBottom));
    DrawPointRows();
  }
  m_dc.RestoreDefaults();
}

// In 2001 a thickness beyond 20.5 m is put on Bottom(), and anything else on the scale. In 2019
// the scale position is capped at Bottom(). For example, 2001 with t = 22 gives Bottom(), and t =
// 3 gives m_scale.Y(3).
double BuildSheetNew::FillLineY() const {
  const double t = FillAbove();
  return Edition2001() ? (t > 20.5 ? Bottom() : m_scale.Y(t)) : std::min(m_scale.Y(t), Bottom());
}

// The boxes span X(15) to X(18), each 10 mm tall. The top half holds the title, and the lower half
// is split at m into the value and its degree or rank. The PL box sits directly under the Dcy box.
void BuildSheetNew::DrawBelowFrame() {
  const double yb = Bottom();
  const double left = X(15);
  const double right = X(18);
  const double m = (left + right) / 2;
  const double leftQuarter = (3 * left + right) / 4;
  const double rightQuarter = (left + 3 * right) / 4;
  auto box = [&](double top) {
    const std::array<draw::Point, 4> outline = {m_paint.ToDevice(left, top), m_paint.ToDevice(left, top + 10),
                                                m_paint.ToDevice(right, top + 10),
                                                m_paint.ToDevice(right, top)};
    m_dc.Polyline(outline);
    m_paint.Line(left, top + 5, right, top + 5);
    m_paint.Line(m, top + 5, m, top + 10);
  };
  m_dc.SelectFont(m_main);
  box(yb);
  m_dc.SetTextAlign(draw::ta::kCenter | draw::ta::kTop);
  m_paint.Text(m, yb + 1, "地表最大水平変位Dcy");
  if (m_result != nullptr) {
    // The width is decimals + 3. For example, 3 decimals give "%6.3f m", and Dcy 0.034 prints "
    // 0.034 m".
    const int decimals = std::clamp(m_in.dcyDecimals, 0, 6);
    m_paint.TextInCell(leftQuarter, yb + 6, left, m,
                       Format("%*.*f m", decimals + 3, decimals, m_result->Dcy));
    m_paint.Text(rightQuarter, yb + 6, DcyDegree(m_result->Dcy));
  }
  const bool showPL = m_in.showBuildingPL != 0;
  if (showPL) {
    box(yb + 10);
    m_paint.Text(m, yb + 11, "PL法");
    if (m_result != nullptr) {
      m_paint.TextInCell(leftQuarter, yb + 16, left, m, Format("%5.2f", m_result->PL));
      m_paint.Text(rightQuarter, yb + 16, PlRankSymbol(m_result->PL));
    }
  }
  m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  m_dc.SelectFont(m_legend);
  const double x = right + 3;
  m_paint.Text(x, yb + 1, "FL値による判定");
  m_paint.Text(x, yb + 4, "　Ｘ：液状化すると判定，○：液状化しないと判定");
  m_paint.Text(x, yb + 8, "Dcyと液状化の程度の関係");
  m_paint.Text(x, yb + 11, "  なし：     0     ，軽微：    ～0.05m， 小 ：0.05～0.10m");
  m_paint.Text(x, yb + 14, "   中 ：0.10～0.20m， 大 ：0.20～0.40m，甚大：0.40m～");
  if (showPL) {
    m_paint.Text(x, yb + 18, "PL法による液状化危険度判定");
    m_paint.Text(x, yb + 21, "　Ｘ：PL＞15 極めて高い，△：15≧PL＞5 高い，○： 5≧PL 低い");
  }
  m_dc.SelectFont(m_main);
}

// Tries the narrow-row font first. Only for point rows (denseRule) with more than 21 points is the
// height 2.5 mm ÷ q × 1.2, with q = count / 21 in integer division. For example, 50 points give q
// = 2 and 1.5 mm; 30 points give q = 1 and 3 mm. The height is at least 1 device unit, and the
// caller puts back m_main when this returns true.
bool BuildSheetNew::SelectRowFont(int top, int y, bool denseRule) {
  if (const std::optional<int> narrow = NarrowRowFontHeight(y - top, m_textHeight)) {
    m_dc.SelectFont(MinchoFont(*narrow));
    return true;
  }
  const int count = std::min(m_doc->testCount, kMaxTests);
  if (denseRule && count > 21) {
    const int q = count / 21;
    m_dc.SelectFont(
        MinchoFont(std::max(1, TruncateToDevice(m_paint.Length(2.5) / static_cast<double>(q) * 1.2))));
    return true;
  }
  return false;
}

void BuildSheetNew::DrawFillRow() {
  const double t = FillAbove();
  // Zero, negative and NaN thicknesses all return here, since each comparison with 0 is false.
  if (!(t > 0)) return;
  const double yf = FillLineY();
  const int top = m_paint.DeviceY(kHeaderBottom);
  const int y = m_paint.DeviceY(yf);
  m_paint.Line(X(1), yf, X(2), yf);
  // The fill is painted with soil code 0 from the header bottom down to the fill line.
  PaintSoilCell(m_dc, draw::Rect{m_paint.DeviceX(X(1)), top, m_paint.DeviceX(X(2)), y}, 0,
                m_call.printing != 0);
  m_paint.Line(X(2), yf, X(21), yf);
  const bool rowFont = SelectRowFont(top, y, false);
  const char* weightFormat = Si() ? "%5.1f" : "%5.2f";
  // Both depth and thickness show t, because the fill starts at the sheet's surface. Unit weights
  // get one decimal with SI units and two otherwise.
  Cell(2, X(2) + 2, y, Format("%5.2f", t));
  Cell(3, X(3) + 2, y, Format("%5.2f", t));
  Cell(4, X(4) + 2, y, Format(weightFormat, m_doc->fillUnitWeight));
  Cell(5, X(5) + 2, y, Format(weightFormat, m_doc->fillUnitWeight));
  if (rowFont) m_dc.SelectFont(m_main);
}

void BuildSheetNew::DrawPointRows() {
  // The first point row's cell space starts at the fill's scale depth, not at the capped
  // FillLineY.
  int top = m_paint.DeviceY(m_scale.Y(FillAbove()));
  JudgeDepthCut cut;
  const int count = std::clamp(m_doc->testCount, 0, kMaxTests);
  for (int i = 0; i < count; ++i) {
    const double z = CalcDepth(i);
    double yPaper = m_scale.Y(z);
    // Only 2001 applies the depth cut. 2019 rows are always placed on the scale.
    if (Edition2001()) {
      const RowPlace place = cut.Place(z);
      if (place == RowPlace::Stop) break;
      if (place == RowPlace::AtBottom) yPaper = Bottom();
    }
    const int y = m_paint.DeviceY(yPaper);
    m_paint.Line(X(7), yPaper, X(21), yPaper);
    const bool rowFont = SelectRowFont(top, y, true);
    DrawPointRow(i, z, y);
    // FL marks are left out only for 2001 rows below 20 m.
    DrawPlotMarks(i, y, m_result->FL[i], !(Edition2001() && numlib::DepthBelow(z, 20)));
    if (rowFont) m_dc.SelectFont(m_main);
    top = y;
  }
}

void BuildSheetNew::DrawPointRow(int i, double z, int y) {
  const char* stressFormat = Si() ? "%5.1f" : "%5.2f";
  const bool notTarget = m_result->notApplicable[i] != 0;
  const bool beyondJudgement = Edition2001() && numlib::DepthBelow(z, 20);
  auto at = [&](int column, const std::string& text) { Cell(column, X(column) + 2, y, text); };
  m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kBottom);
  at(7, Format("%5.2f", z));
  at(8, Format("%3g", m_doc->nValue[i]));
  at(9, Format(stressFormat, m_in.stress->GetTotalStress(i)));
  at(10, Format(stressFormat, m_in.stress->GetEffectiveStress(i)));
  // The σvb′ cell is written only with a nonzero fill thickness, matching the table-B layout that
  // HasFillColumn selects.
  if (m_doc->fillThickness != 0) at(11, Format(stressFormat, m_in.stress->sigmaVe[i]));
  DrawGrainCells(i, y);
  // The corrected N value is starred for not-applicable points, and β is starred for 2001 rows
  // below 20 m.
  at(15, notTarget ? std::string("*****") : Format("%5.1f", m_result->Na[i]));
  at(20, beyondJudgement ? std::string("*****") : Format("%5.2f", m_result->beta[i]));
  DrawJudgementCells(i, y, beyondJudgement);
}

}  // namespace

// Any kind other than kBuild2001 takes its range from Building2019DepthRange.
int BuildDepthRange(FigureKind kind, const BoringRecord* document) {
  return kind == figure::kBuild2001 ? 21 : Building2019DepthRange(document);
}

void DrawBuildGraphNew(const FigureCall& call, const FigureInputs& inputs, const BuildResult* result) {
  BuildSheetNew sheet(call, inputs, result);
  sheet.Draw();
}

}  // namespace figures
