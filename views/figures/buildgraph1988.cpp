// SPDX-License-Identifier: MIT
#include "views/figures/buildgraph1988.h"

#include <algorithm>
#include <array>

#include "calc/calcglobals.h"
#include "document/boringrecord.h"
#include "document/results.h"
#include "numlib/layermembership.h"
#include "views/figures/buildsheet.h"

namespace figures {

namespace {

class BuildSheet1988 : public BuildSheet {
 public:
  BuildSheet1988(const FigureCall& call, const FigureInputs& inputs, const BuildResult* result)
      : BuildSheet(call, inputs, result, BuildEdition::k1988) {}

  void Draw();

 private:
  void DrawPLBoxBelow();
  void DrawLegends();
  void DrawPointRows();
};

void BuildSheet1988::Draw() {
  DrawFrame();
  if (m_in.showBuildingPL != 0) DrawPLBoxBelow();
  DrawLegends();
  if (m_doc != nullptr && m_in.stress != nullptr && m_result != nullptr) {
    m_dc.SelectFont(m_main);
    m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kBottom);
    m_textHeight = m_dc.GetTextMetrics().height;
    DrawLayerRows(m_paint.DeviceY(kHeaderBottom));
    DrawPointRows();
  }
  m_dc.RestoreDefaults();
}

void BuildSheet1988::DrawPLBoxBelow() {
  DrawPLBox(m_paint, X(16), Bottom(), m_result != nullptr ? &m_result->PL : nullptr, m_title, m_main);
}

void BuildSheet1988::DrawLegends() {
  m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  m_dc.SelectFont(m_legend);
  DrawJudgementLegend(m_paint, 213, Bottom() + 1, m_in.showBuildingPL != 0);
  m_dc.SelectFont(m_main);
}

// Point rows use the main font unless the row is lower than it; stresses are the stored ones,
// without the surcharge terms.
void BuildSheet1988::DrawPointRows() {
  const char* stressFormat = Si() ? "%5.1f" : "%5.2f";
  JudgeDepthCut cut;
  int top = m_paint.DeviceY(kHeaderBottom);
  const int count = std::clamp(m_doc->testCount, 0, kMaxTests);
  for (int i = 0; i < count; ++i) {
    const double z = CalcDepth(i);
    const RowPlace place = cut.Place(z);
    if (place == RowPlace::Stop) break;
    const double yPaper = place == RowPlace::AtBottom ? Bottom() : m_scale.Y(z);
    const int y = m_paint.DeviceY(yPaper);
    m_paint.Line(X(7), yPaper, X(21), yPaper);
    const bool beyondJudgement = numlib::DepthBelow(z, g_JudgeDepthLimit);
    const ScopedRowFont rowFont(m_dc, top, y, m_textHeight);
    top = y;
    auto at = [&](int column, const std::string& text) { Cell(column, X(column) + 2, y, text); };
    m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kBottom);
    at(7, Format("%5.2f", z));
    at(8, Format("%3g", m_doc->nValue[i]));
    at(9, Format(stressFormat, m_in.stress->sigmaV[i]));
    at(10, Format(stressFormat, m_in.stress->sigmaVe[i]));
    DrawGrainCells(i, y);
    at(15, m_result->notApplicable[i] != 0 ? std::string("***") : Format("%5.1f", m_result->Na[i]));
    at(20, numlib::DepthBelow(z, 20) ? std::string("***") : Format("%5.2f", m_result->beta1988[i]));
    DrawJudgementCells(i, y, beyondJudgement);
    DrawPlotMarks(i, y, m_result->FL[i], numlib::DepthAtOrAbove(z, 20));
  }
}

}  // namespace

void DrawBuildGraph1988(const FigureCall& call, const FigureInputs& inputs, const BuildResult* result) {
  BuildSheet1988 sheet(call, inputs, result);
  sheet.Draw();
}

}  // namespace figures
