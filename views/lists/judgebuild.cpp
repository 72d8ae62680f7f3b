// SPDX-License-Identifier: MIT
// Results of the building foundation guideline 1988 (kind 2), 2001 (13) and 2019 (23): the
// acceleration and groundwater lines, the per-point table with Na, R, L, FL, the reduction factor
// (and γcy for 2001/2019), the PL and settlement lines and the legend.
#include <string>

#include "document/boringrecord.h"
#include "document/results.h"
#include "views/lists/judgeparts.h"

namespace lists {
namespace {

using figures::Format;

// The 1988 rows stop at this depth whatever the judgement depth limit is.
constexpr double k1988DepthLimit = 20.0;  // the 1988 sheet's own limit
constexpr const char* kStars = "******";

void DrawConditions(const ResultCall& call, const ListInputs& in, const BuildResult& r, FigureKind kind) {
  JudgeText& t = call.text;
  // Without params, αmax is written as 0.
  const double alphaMax = in.params ? in.params->alphaMax : 0;
  // The acceleration line is left out when r.allLGiven is nonzero.
  if (r.allLGiven == 0) {
    t.Left(31, call.top + 8, "設計用水平加速度");
    std::string value;
    if (kind == figure::kBuild1988)
      value = Format("αｍａｘ = %7.1f  （ｇａｌ）", alphaMax);
    else if (kind == figure::kBuild2001)
      value = Format("αｍａｘ = %7.1f  （gal）", alphaMax);
    else
      value = Format("αｍａｘ = %7.3f  （m/s2）", alphaMax / 100);
    t.Left(67, call.top + 8, value);
  }
  t.Left(31, call.top + 12, "地下水位(GL.)");
  t.Left(67, call.top + 12,
         Format(kind == figure::kBuild1988 ? "　　Ｈｗ =－ %5.2f  （ｍ）" : "　　Ｈｗ =－ %5.2f  （m）",
                in.document->groundwaterDepth));
}

void DrawTable(const ResultCall& call, const ListInputs& in, const BuildResult& r, FigureKind kind) {
  JudgeText& t = call.text;
  const BoringRecord& doc = *in.document;
  const double top = call.top;
  const bool cgs = in.displayUnit == 1;
  const bool is1988 = kind == figure::kBuild1988;
  const std::string unit = cgs ? "(tf/m2)" : "(kN/m2)";
  t.Select(t.Gothic(3.2));
  t.Dc().SetBkMode(draw::BkMode::Transparent);
  const double h1 = top + 20, h2 = top + 24;
  t.Left(33, h1, "深度");
  t.Left(33, h2, "(m)");
  t.Left(47, h1, "Ｎ値");
  t.Left(47, h2, "(回)");
  t.Left(61, h1, "σｖ");
  t.Left(61, h2, unit);
  t.Left(75, h1, "σｖ’");
  t.Left(75, h2, unit);
  const int fcSetting = doc.fcSetting;
  // The third soil column appears only for fcSetting 1 (Fc) or 2 (silt content).
  if (fcSetting == 1 || fcSetting == 2) {
    t.Left(89, h1, fcSetting == 1 ? "Fc" : "シルト分");
    t.Left(89, h2, "  (%)");
  }
  t.Left(103, h1, " 粘土分");
  t.Left(103, h2, "  (%)");
  t.Left(117, h1, "Ｉｐ");
  t.Left(131, h1, " Ｎａ");
  t.Left(131, h2, " (回)");
  t.Left(145, h1, "  Ｒ");
  t.Left(159, h1, "  Ｌ");
  t.Left(173, h1, "ＦＬ");
  t.Left(190, h1, is1988 ? "γk" : "β");
  if (!is1988) t.Left(200, h1, "γcy");
  const char* stress = cgs ? "%5.2f" : "%5.1f";
  double y = top + 32;  // every page starts its rows there
  for (int i = call.rows.first; i < call.rows.first + call.rows.count; ++i, y += kJudgeRowPitch) {
    // Negative values leave their cell blank.
    auto optional = [&](double x, const char* format, double value) {
      if (value >= 0) t.Left(x, y, Format(format, value));
    };
    t.Left(33, y, Format("%5.2f", doc.calcDepth[i]));
    t.Left(47, y, Format("%2g", doc.nValue[i]));
    t.Left(61, y, Format(stress, in.stress->sigmaV[i]));
    t.Left(75, y, Format(stress, in.stress->sigmaVe[i]));
    if (fcSetting == 1) optional(89, "%5.1f", doc.fc[i]);
    if (fcSetting == 2) optional(89, "%5.1f", doc.silt[i]);
    optional(103, "%5.1f", doc.clay[i]);
    optional(117, "%4.1f", doc.ip[i]);
    const bool notTarget = r.notApplicable[i] != 0;
    t.Left(131, y, notTarget ? "***" : Format("%6.2f", r.Na[i]));
    // A row is starred when R and FL are both exactly 2.0, or when the point is not applicable.
    const bool starred = (r.FL[i] == 2.0 && r.R[i] == 2.0) || notTarget;
    auto cell = [&](double x, const char* format, double value) {
      t.Left(x, y, starred ? kStars : Format(format, value));
    };
    // R and L in brackets mark values that were given rather than calculated.
    cell(145, r.rlGiven[i] ? "[%5.3f]" : "%6.3f", r.R[i]);
    cell(159, r.lGiven[i] ? "[%5.3f]" : "%6.3f", r.L[i]);
    cell(173, "%6.3f", r.FL[i]);
    cell(187, "%6.3f", is1988 ? r.beta1988[i] : r.beta[i]);
    // γcy is starred only when notApplicable equals 1, not for other nonzero values.
    if (!is1988) t.Left(200, y, r.notApplicable[i] == 1 ? kStars : Format("%5.3f", r.gammaCy[i]));
  }
  t.Select(call.sheetFont);
  // The PL, settlement and legend lines appear only on the page that closes the table, below its
  // last row.
  if (!call.rows.closing) return;
  if (is1988 || in.showBuildingPL) t.Left(33, y + 4, Format("地盤液状化指数　PL= %6.2f", r.PL));
  // Dcy is multiplied by 100 to give cm: 0.123 is written as 12.30 cm.
  if (!is1988) t.Left(93, y + 4, Format(" 残留沈下量 S= %6.2f cm", r.Dcy * 100));
  const char* legend[] = {"σｖ　　：　　全応力", "σｖ’　：　　有効応力", "Ｎａ　　：　　補正Ｎ値",
                          "Ｒ　　　：　　動的せん断強度比", "Ｌ　　　：　　地震時せん断強度比",
                          "ＦＬ　　：　　液状化抵抗率"};
  for (int k = 0; k < 6; ++k) t.Left(33, y + 16 + 4 * k, legend[k]);
}

}  // namespace

ResultTable BuildTable(const ListInputs& in, FigureKind kind) {
  const BoringRecord& doc = *in.document;
  int rows = doc.testCount;
  // 1988 keeps the rows down to 20 m, 2001 keeps them down to the judgement depth limit, and any
  // other kind keeps all tests.
  if (kind == figure::kBuild1988) rows = RowsDownTo(doc, k1988DepthLimit);
  if (kind == figure::kBuild2001) rows = RowsDownTo(doc, in.judgeDepthLimit);
  return ResultTable{32, rows, 40};
}

void DrawBuildListResults(const ResultCall& call, const ListInputs& in, const BuildResult& r, FigureKind kind) {
  // The conditions lines come before the table on the same page.
  DrawConditions(call, in, r, kind);
  DrawTable(call, in, r, kind);
}

}  // namespace lists
