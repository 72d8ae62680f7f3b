// SPDX-License-Identifier: MIT
#include "views/figures/buildsheet.h"

#include <algorithm>

#include "document/boringrecord.h"
#include "document/results.h"
#include "platform/cp932text.h"
#include "views/canvas/convertcoord.h"
#include "views/canvas/pattern.h"
#include "views/canvas/textbuffer.h"
#include "views/figures/layerrows.h"
#include "views/figures/sheetheadings.h"
#include "views/figures/sheetparts.h"

namespace figures {

namespace {

// Column edges x0-x24; table B (with the σvb′ column) when the document has a fill or excavation.
// The 1988 sheet always has table A.
constexpr BuildSheet::Edges kTableA = {25,  30,  40,  50,  60,  70,  80,  90,  100, 110, 120, 130, 130,
                                       140, 150, 160, 170, 180, 190, 200, 210, 220, 240, 260, 265};
// Edges x0–x10 match table A. From x11 on, each edge is 10 mm further right, which opens the σvb′
// column at 130–140. In table A, x11 = x12 = 130, so column 11 has no width.
constexpr BuildSheet::Edges kTableB = {25,  30,  40,  50,  60,  70,  80,  90,  100, 110, 120, 130, 140,
                                       150, 160, 170, 180, 190, 200, 210, 220, 230, 250, 270, 275};

// The 1988 edition never has the column. The later editions need a document with a nonzero fill
// thickness.
bool HasFillColumn(const BoringRecord* document, BuildEdition edition) {
  return edition != BuildEdition::k1988 && document != nullptr && document->fillThickness != 0;
}

int DepthRangeOf(BuildEdition edition, const BoringRecord* document) {
  return edition == BuildEdition::k2019 ? Building2019DepthRange(document) : 21;
}

}  // namespace

// The plot marks start at the table's X(21) and have a radius of half of 2 mm in device units.
BuildSheet::BuildSheet(const FigureCall& call, const FigureInputs& inputs, const BuildResult* result,
                       BuildEdition edition)
    : SheetBase(call, inputs),
      m_result(result),
      m_edition(edition),
      m_x(HasFillColumn(inputs.document, edition) ? kTableB : kTableA),
      m_scale(MakeDepthScale(DepthRangeOf(edition, inputs.document), kHeaderBottom)),
      m_marks(m_paint, m_x[21], m_paint.Length(2) / 2) {
  m_title = MinchoFont(m_paint.Length(4));
  m_main = MinchoFont(m_paint.Length(3));
  m_legend = MinchoFont(m_paint.Length(2.5));
  m_small = MinchoFont(m_paint.Length(2));
  m_super = MinchoFont(m_paint.Length(1.5), 600);
}

// In the later editions a depth is measured from the top of the drawn fill. For example, fill
// drawn 1.5 above and a stored depth of 3.0 show as 4.5. 1988 shows the stored depth.
double BuildSheet::Shown(double storedDepth) const {
  return m_edition == BuildEdition::k1988 ? storedDepth : storedDepth + FillDrawnAbove(*m_doc);
}

double BuildSheet::LayerBottom(int i) const { return Shown(m_doc->layerBottom[i]); }

double BuildSheet::CalcDepth(int i) const { return Shown(m_doc->calcDepth[i]); }

// The lines are drawn before the background turns transparent, and the texts after.
void BuildSheet::DrawFrame() {
  DrawFrameLines();
  if (m_doc != nullptr) DrawGroundwaterMark(m_paint, X(21), m_scale.Y(Shown(m_doc->groundwaterDepth)));
  m_dc.SetBkMode(draw::BkMode::Transparent);
  DrawFrameTexts();
}

void BuildSheet::DrawFrameLines() {
  const double yb = Bottom();
  {
    // The outer rectangle uses a null brush so its inside is not painted. The previous pen and
    // brush are then selected again.
    const draw::Pen previousPen = m_dc.SelectPen(draw::Pen{draw::PenStyle::Solid, m_call.printing ? 3 : 1});
    const draw::Brush previousBrush = m_dc.SelectBrush(draw::NullBrush());
    const draw::Point topLeft = m_paint.ToDevice(X(0), kSheetTop);
    const draw::Point bottomRight = m_paint.ToDevice(X(24), yb);
    m_dc.Rectangle(topLeft.x, topLeft.y, bottomRight.x + 1, bottomRight.y + 1);
    m_dc.SelectBrush(previousBrush);
    m_dc.SelectPen(previousPen);
  }
  for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 21, 23}) {
    m_paint.Line(X(i), kSheetTop, X(i), yb);
  }
  // Columns 17–19 start at 63, under the M and αmax lines, which span X(16)–X(20) above the rule
  // at 63.
  for (int i : {17, 18, 19}) m_paint.Line(X(i), 63, X(i), yb);
  m_paint.Line(X(22), kHeaderBottom, X(22), yb);
  m_paint.Line(X(0), kHeaderBottom, X(24), kHeaderBottom);
  m_paint.Line(X(16), 63, X(20), 63);
  m_paint.Line(X(21), 57, X(23), 57);
  m_paint.Line(X(2), 40, X(13), 40);
  m_paint.Line(X(14), 40, X(17), 40);
  m_paint.Line(X(18), 40, X(21), 40);
  m_paint.Line(X(21) + 5, 40, X(24), 40);
  // Depth ticks are drawn every 5 m strictly above the scale's range.
  for (int z = 5; z < m_scale.range; z += 5) {
    const double y = m_scale.Y(z);
    m_paint.Line(X(1) - 1, y, X(1), y);
    m_paint.Line(X(23), y, X(23) + 1, y);
  }
  for (double n : {8.0, 16.0, 24.0, 32.0}) m_paint.Line(X(21) + n, 56, X(21) + n, 57);
  // With table A, where X(22) − X(21) = 20, these ticks fall 10, 20 and 30 mm into the plot, at
  // its top and bottom.
  for (double x : {X(21) + 10, X(22), X(21) + 30}) {
    m_paint.Line(x, kHeaderBottom, x, kHeaderBottom + 1);
    m_paint.Line(x, yb - 1, x, yb);
  }
}

void BuildSheet::DrawFrameTexts() {
  m_dc.SelectFont(m_title);
  m_dc.SetTextAlign(draw::ta::kCenter | draw::ta::kTop);
  m_paint.Text(148.5, 21,
               m_edition == BuildEdition::k1988
                   ? std::string("液状化簡易判定結果（建築基礎構造設計指針（1988年））")
                   : Format("液状化簡易判定結果（建築基礎構造設計指針（%d年））",
                            m_edition == BuildEdition::k2001 ? 2001 : 2019));
  m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  m_dc.SelectFont(m_main);
  if (m_doc != nullptr) {
    // The elevation of the surface the depths are measured from.
    DrawBoreholeInfoLine(m_paint, *m_doc, InfoLineX{X(2), X(13), X(14), X(18), X(21) + 5}, 37,
                         Shown(m_doc->groundElevation), Shown(m_doc->groundwaterDepth));
  }
  DrawColumnHeaders();
  DrawStackedDepthLabels(m_paint, X(0), X(23), m_scale);
  DrawStackedPlotHeader(m_paint, X(21), 31);
  DrawResultHeader();
}

void BuildSheet::DrawColumnHeaders() {
  m_dc.SelectFont(m_main);
  DrawDepthScaleHeader(m_paint, X(0), m_small);
  DrawDepthScaleHeader(m_paint, X(23), m_small);
  m_paint.Text(X(1) + 4, 50, "柱");
  m_paint.Text(X(1) + 4, m_edition == BuildEdition::k1988 ? 57.05 : 57, "状");
  m_paint.Text(X(1) + 4, 64, "図");
  DrawHeaderStack(m_paint, X(2) + 4, {"地", "層", "深", "度"});
  m_paint.Text(X(2) + 1, 68, "（ｍ）");
  m_paint.Text(X(3) + 4, 50, "層");
  m_paint.Text(X(3) + 4, 65, "厚");
  m_paint.Text(X(3) + 1, 68, "（ｍ）");
  DrawUnitWeightHeader(m_paint, X(4), "γｔ", 2, Si(), m_super);
  DrawUnitWeightHeader(m_paint, X(5), "γsat", 1, Si(), m_super);
  DrawUnitWeightHeader(m_paint, X(6), "γ’", 4, Si(), m_super);
  DrawHeaderStack(m_paint, X(7) + 4, {"計", "算", "深", "度"});
  m_paint.Text(X(7) + 1, 68, "（ｍ）");
  m_paint.Text(X(8) + 4, 50, "Ｎ");
  m_paint.Text(X(8) + 4, 65, "値");
  DrawStressHeader(m_paint, X(9), "σv", 2, Si());
  DrawStressHeader(m_paint, X(10), "σv’", 1, Si());
  // The σvb′ header shows only when the fill column exists. The Fc column is headed by fcSetting:
  // 1 for Fc, 2 for silt, and blank otherwise.
  if (HasFillColumn(m_doc, m_edition)) DrawStressHeader(m_paint, X(11), "σvb’", 1, Si());
  const int fcSetting = m_doc != nullptr ? m_doc->fcSetting : 0;
  if (fcSetting == 1) {
    m_paint.Text(X(12) + 4, 50, "Fc");
    m_paint.Text(X(12) + 1, 68, "（％）");
  } else if (fcSetting == 2) {
    DrawHeaderStack(m_paint, X(12) + 4, {"シ", "ル", "ト", "分"});
    m_paint.Text(X(12) + 1, 68, "（％）");
  }
  m_paint.Text(X(13) + 4, 50, "粘");
  m_paint.Text(X(13) + 4, 57.5, "土");
  m_paint.Text(X(13) + 4, 65, "分");
  m_paint.Text(X(13) + 1, 68, "（％）");
  DrawHeaderStack(m_paint, X(14) + 4, {"塑", "性", "指", "数"});
  DrawHeaderStack(m_paint, X(15) + 4, {"補", "正", "Ｎ", "値"});
  if (m_edition == BuildEdition::k1988) {
    DrawHeaderStack(m_paint, X(20) + 4, {"低", "減", "係", "数"});
  } else {
    DrawHeaderStack(m_paint, X(20) + 4, {"低", "減", "率", "β"});
  }
}

void BuildSheet::DrawResultHeader() {
  m_dc.SelectFont(m_main);
  // 1988 shows M and αmax only with its record; the later editions also on a sheet without one.
  const bool coefficients = m_result != nullptr ? m_result->allLGiven == 0 : m_edition != BuildEdition::k1988;
  if (coefficients) {
    // Without parameters, M and αmax print as 0.
    const double magnitude = m_in.params != nullptr ? m_in.params->magnitude : 0.0;
    const double alphaMax = m_in.params != nullptr ? m_in.params->alphaMax : 0.0;
    m_paint.Text(X(17), 49, Format("Ｍ＝ %2.1f", magnitude));
    if (m_edition != BuildEdition::k2019) {
      m_paint.Text(X(17), 55, Format("αｍａｘ＝%5.1f gal", alphaMax));
    } else {
      // 2019 converts gal to m/s² by dividing by 100; for example, 250 gal prints as 2.500.
      const std::string text = Format("αｍａｘ＝%5.3f m/s", alphaMax / 100);
      m_paint.Text(X(17), 55, text);
      // The superscript follows the text by its cp932 length: 1.5 mm per byte.
      const int bytes = static_cast<int>(cp932::FromUtf8(text).size());
      m_dc.SelectFont(m_super);
      m_paint.Text(X(17) + (3 * bytes / 2), 54.7, "2");
      m_dc.SelectFont(m_main);
    }
  }
  m_paint.Text(X(16) + 4, 65, "Ｒ");
  m_paint.Text(X(17) + 4, 65, "Ｌ");
  m_paint.Text(X(18) + 3, 65, "ＦＬ");
  m_paint.Text(X(19) + 4, 65, "判");
  m_paint.Text(X(19) + 4, 68, "定");
}

// Copies the sheet's scale, fill, unit and print settings into StackedLayerRows. The rows are then
// drawn from the device y `top`.
void BuildSheet::DrawLayerRows(int top) {
  StackedLayerRows rows;
  rows.logLeft = X(1);
  rows.scale = m_scale;
  rows.judgedTo20m = JudgedTo20m();
  rows.fillAbove = FillAbove();
  rows.displayUnit = m_in.displayUnit;
  rows.conversionFactor = m_in.conversionFactor;
  rows.printing = m_call.printing;
  rows.textHeight = m_textHeight;
  rows.Draw(m_paint, *m_doc, top);
}

// A negative value leaves its cell blank. Column 12 shows fc for fcSetting 1, silt for 2, and
// nothing otherwise.
void BuildSheet::DrawGrainCells(int i, int y) {
  auto at = [&](int column, double value) {
    if (value >= 0) Cell(column, X(column) + 2, y, Format("%5.1f", value));
  };
  m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kBottom);
  const int fcSetting = m_doc->fcSetting;
  if (fcSetting == 1 || fcSetting == 2) at(12, fcSetting == 1 ? m_doc->fc[i] : m_doc->silt[i]);
  at(13, m_doc->clay[i]);
  at(14, m_doc->ip[i]);
}

void BuildSheet::DrawJudgementCells(int i, int y, bool beyondJudgement) {
  auto at = [&](int column, double offset, const std::string& text) {
    Cell(column, X(column) + offset, y, text);
  };
  const double r = m_result->R[i];
  const double fl = m_result->FL[i];
  m_dc.SetTextAlign(draw::ta::kCenter | draw::ta::kBottom);
  // The starring rules match those of the compact sheet. A given L is bracketed, e.g. 0.123 prints
  // as "[0.123]".
  if (beyondJudgement || (r == 2.0 && fl == 2.0) || m_result->notApplicable[i] != 0) {
    at(16, 5, "*****");
    at(17, 5, "*****");
    at(18, 5, "*****");
  } else {
    FormatToBuffer(g_TextBuffer, FormatFixedWidth(r, 5, m_result->rlGiven[i] != 0).c_str(), r);
    at(16, 5, g_TextBuffer);
    at(17, 5, Format(m_result->lGiven[i] != 0 ? "[%5.3f]" : "%5.3f", m_result->L[i]));
    FormatToBuffer(g_TextBuffer, FormatFixedWidth(fl, 5, false).c_str(), fl);
    at(18, 5, g_TextBuffer);
  }
  m_dc.SetTextAlign(draw::ta::kLeft | draw::ta::kBottom);
  // The judgement reads fl even on starred rows; fl below 1.0 gives "Ｘ".
  at(19, 4, beyondJudgement ? "*" : (fl < 1.0 ? "Ｘ" : "○"));
}

void BuildSheet::DrawPlotMarks(int i, int y, double fl, bool withFL) {
  // Hands the row's y, N value and FL to the shared mark plotter; withFL false leaves out the FL
  // mark.
  m_marks.Add(y, m_doc->nValue[i], fl, withFL);
}

}  // namespace figures
