// SPDX-License-Identifier: MIT
// Results of the reclaimed-land handbook (kind 10) by variant: 0 the tests' own τmax; 1 lower limit,
// 2 upper limit, 3 arbitrary factor of the simplified method, which add the condition lines above
// the table. Rows down to 20.0 m, then the legend; there is no PL line.
#include <string>

#include "document/boringrecord.h"
#include "document/results.h"
#include "views/lists/judgeparts.h"

namespace lists {
namespace {

using figures::Format;

constexpr double kDepthLimit = 20.0;  // this sheet's own limit

// Class 0 prints as out of range and 1 as in range; any other value prints as Err.
const char* GradingText(int flag) {
  if (flag == 0) return "範囲外";
  if (flag == 1) return "範囲内";
  return " Err";
}

// Six label and value pairs are drawn from top + 8 at a 4 mm pitch, ending at top + 28.
// HeaderOffset leaves room for them above the column headings.
void DrawConditions(JudgeText& t, const BoringRecord& doc, double top, VariantKind variant) {
  // waveKind 0 selects the first wave name and the 0.019 reduction rate; any other value selects
  // the second pair.
  const bool firstWave = doc.waveKind == 0;
  // 0.65 is the default factor, which variant 1 keeps. Variant 3 prints the document's tauFactor,
  // so 0.8 appears as 0.80τｅｓｔ.
  std::string tau = "τｍａｘ =　 0.65τｅｓｔ";
  if (variant == 2) tau = "τｍａｘ =　 1.35τｅｓｔ";
  if (variant == 3) tau = Format("τｍａｘ =　 %.2fτｅｓｔ", doc.tauFactor);
  const std::string lines[6][2] = {
      {"地盤の固有振動数", Format("　　　　　　 %7.1f  （Ｈｚ）", doc.naturalFrequency)},
      {"基盤加速度", Format("　　　　　　 %7.1f  （ｇａｌ）", doc.baseAcceleration)},
      {"地表面加速度", Format("αｅｓｔ =　 %7.1f  （ｇａｌ）", doc.estimatedAcceleration)},
      {"地震波形", std::string("　　　　　　 ") + (firstWave ? "S-252 NS Base" : "S-1210 E41S")},
      {"低減率", std::string("　　　　　　 ") + (firstWave ? "γd(z) = 1.0 - 0.019z" : "γd(z) = 1.0 - 0.026z")},
      {"最大せん断応力", tau}};
  for (int k = 0; k < 6; ++k) {
    t.Left(31, top + 8 + 4 * k, lines[k][0]);
    t.Left(67, top + 8 + 4 * k, lines[k][1]);
  }
}

// Column headings sit 8 mm below top for variant 0, and 36 mm below when the condition block is
// drawn.
double HeaderOffset(VariantKind variant) { return variant == 0 ? 8 : 36; }

}  // namespace

ResultTable ReclaimTable(const ListInputs& in, VariantKind variant) {
  // firstRowOffset matches the drawer's h1 + 8. closingHeight 44 covers the nine legend lines,
  // which start 8 mm below the next-row y and end at +40, plus one 4 mm line.
  return ResultTable{HeaderOffset(variant) + 8, RowsDownTo(*in.document, kDepthLimit), 44};
}

void DrawReclaimListResults(const ResultCall& call, const ListInputs& in, const ReclaimResult& r,
                            VariantKind variant) {
  JudgeText& t = call.text;
  const BoringRecord& doc = *in.document;
  // An out-of-range variant is clamped to 0, as in the list file, so it reads alphaEq[0] and
  // rank[0] and draws no conditions.
  const int v = variant >= 0 && variant <= 3 ? variant : 0;
  if (v != 0) DrawConditions(t, doc, call.top, v);
  const bool cgs = in.displayUnit == 1;
  const std::string unit = cgs ? "(tf/m2)" : "(kN/m2)";
  // The table font is selected before the headings and the sheet font is restored after the rows,
  // before the closing test.
  t.Select(t.Gothic(3.2));
  t.Dc().SetBkMode(draw::BkMode::Transparent);
  const double h1 = call.top + HeaderOffset(v), h2 = h1 + 4;
  const double x[] = {33, 47, 61, 75, 89, 103, 117, 131, 145, 159, 173};
  const char* line1[] = {"深度", "Ｎ値", "σｖ", "σｖ’", "分類", "ＦＣ", "Ｉｐ", "τmax", "αｅｑ", "等価Ｎ値", "評価"};
  const std::string line2[] = {"(m)", "(回)", unit, unit, "", " (%)", "", unit, "(gal)", "", ""};
  for (int c = 0; c < 11; ++c) {
    t.Left(x[c], h1, line1[c]);
    if (!line2[c].empty()) t.Left(x[c], h2, line2[c]);
  }
  const char* stress = cgs ? "%5.2f" : "%5.1f";
  double y = h1 + 8;  // every page starts its rows there
  for (int i = call.rows.first; i < call.rows.first + call.rows.count; ++i, y += kJudgeRowPitch) {
    const double alphaEq = r.alphaEq[v][i];
    // τmax is derived as in the list file: for variants 1 to 3 it is αeq × σv' / 686.
    const double tauMax = v == 0 ? doc.tauMax[i] : alphaEq * in.stress->sigmaVe[i] / 686;
    t.Left(33, y, Format("%5.2f", doc.calcDepth[i]));
    t.Left(47, y, Format("%2g", doc.nValue[i]));
    t.Left(61, y, Format(stress, in.stress->sigmaV[i]));
    t.Left(75, y, Format(stress, in.stress->sigmaVe[i]));
    t.Left(89, y, GradingText(doc.gradingClass[i]));
    // A negative Fc or Ip leaves its cell blank.
    if (doc.fc[i] >= 0) t.Left(103, y, Format("%5.1f", doc.fc[i]));
    if (doc.ip[i] >= 0) t.Left(117, y, Format("%5.1f", doc.ip[i]));
    t.Left(131, y, Format("%5.2f", tauMax));
    t.Left(145, y, Format("%5.1f", alphaEq));
    t.Left(159, y, doc.gradingClass[i] != 0 ? Format("%5.1f", r.nEq[i]) : std::string("****"));
    t.Left(174, y, RankText(r.rank[v][i]));
  }
  t.Select(call.sheetFont);
  // Only the page that closes the table draws the legend; other pages end after their rows.
  if (!call.rows.closing) return;
  const char* legend[9][2] = {{"σｖ", "：　　全応力"},
                              {"σｖ’", "：　　有効応力"},
                              {"分類", "：　　粒径加積曲線の分類"},
                              {"αｅｑ", "：　　等価加速度(gal)"},
                              {"評価", "：　　粒度を考慮した液状化の評価"},
                              {" Ⅰ", "：　　　液状化する。"},
                              {" Ⅱ", "：　　　液状化する可能性が大きい。"},
                              {" Ⅲ", "：　　　液状化しない可能性が大きい。"},
                              {" Ⅳ", "：　　　液状化しない。"}};
  for (int k = 0; k < 9; ++k) {
    t.Left(33, y + 8 + 4 * k, legend[k][0]);
    t.Left(49, y + 8 + 4 * k, legend[k][1]);
  }
}

}  // namespace lists
