// SPDX-License-Identifier: MIT
#include "views/lists/levellist.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "document/boringrecord.h"
#include "document/results.h"
#include "document/seismiccoef.h"
#include "platform/cp932text.h"
#include "platform/rounding.h"
#include "views/canvas/convertcoord.h"
#include "views/figures/figurelayout.h"
#include "views/figures/sheetpainter.h"
#include "views/lists/listsheet.h"

namespace lists {
namespace {

using figures::Format;

constexpr double kRowPitch = 3.0;          // result rows (mm)
constexpr double kContinuedHeadingY = 20.0;  // column headings on a following printed page
constexpr double kContinuedRowY = 34.0;
constexpr double kPlBlockGap = 9.5;        // from the end of the rows to the PL heading
constexpr double kPlBlockHeight = 23.0;    // PL heading to the bottom of the settlement line
constexpr const char* kStar = "****";

enum class Sheet { RoadH8, OneCurve, TwoCurves };

std::vector<PageRows> Paginate(int layerCount, int testCount) {
  return PaginateRows(FirstResultRowY(layerCount), kContinuedRowY, kRowPitch, testCount, kPlBlockGap + kPlBlockHeight);
}

// What one sheet shows.
struct SheetPlan {
  Sheet sheet = Sheet::OneCurve;
  FigureKind kind = figure::kRoadH8;
  const RoadResultTable* table = nullptr;
  ListLevels levels;
  bool shown[2] = {true, false};  // curve columns and PL lines drawn
};

SheetPlan PlanOf(Sheet sheet, FigureKind kind, const RoadResultTable* table, const ListInputs& in) {
  SheetPlan plan;
  plan.sheet = sheet;
  plan.kind = sheet == Sheet::RoadH8 ? figure::kRoadH8 : kind;
  plan.table = table;
  plan.levels = LevelsOf(plan.kind, table);
  if (sheet == Sheet::RoadH8) {
    plan.shown[0] = (in.h8TypeFlags & 1) != 0;
    plan.shown[1] = (in.h8TypeFlags & 2) != 0;
  } else {
    plan.shown[1] = sheet == Sheet::TwoCurves;
  }
  return plan;
}

bool UsesLevelWords(FigureKind kind) { return kind == figure::kGasBoth || kind == figure::kPlantBoth; }

// "label=value" with "%.2f", or the bare label when the value is not positive.
std::string Coefficient(const std::string& label, double value) {
  return value > 0 ? label + Format("%.2f", value) : label;
}

void DrawConditions(ListPainter& p, const SheetPlan& plan, const ListInputs& in, double y) {
  const BoringRecord* doc = in.document;
  p.Label(34, y, "地下水位(GL-m)=" + (doc ? Format("%.3f", doc->GetGroundwaterDepth()) : std::string()));
  if (plan.sheet == Sheet::RoadH8) {
    const RoadH14Params* block = doc ? &doc->roadH14 : nullptr;
    p.Label(71, y, "地盤種別=" + (block ? Utf8(block->GroundClassName()) : std::string()));
    p.Label(94, y, "地域別補正係数Ｃz=" + (block && block->direct != 1 ? Format("%.2f", block->cz) : std::string()));
    if (plan.shown[0]) p.Label(132.5, y, "ﾀｲﾌﾟⅠ：ｋhc=" + (block ? Format("%.2f", block->khg[1]) : std::string()));
    if (plan.shown[1]) p.Label(164.5, y, "ﾀｲﾌﾟⅡ：ｋhc=" + (block ? Format("%.2f", block->khg[2]) : std::string()));
    return;
  }
  if (plan.table && plan.table->allLGiven != 0) return;
  const FigureKind kind = plan.kind;
  const std::string groundClass = GetGroundClassName(doc, kind);
  if (!groundClass.empty()) p.Label(71, y, "地盤種別=" + Utf8(groundClass));
  if (GetZoneFactor(doc, kind, 1) > 0) p.Label(94, y, Format("地域別補正係数Ｃz=%.2f", GetZoneFactor(doc, kind, 1)));
  if (plan.sheet == Sheet::OneCurve) {
    p.Label(132.5, y, Coefficient("設計水平震度 Khg=", GetSeismicCoef(doc, kind, 1)));
    return;
  }
  const bool levelWords = UsesLevelWords(kind);
  p.Label(132.5, y, Coefficient(levelWords ? "ﾚﾍﾞﾙ1：Khg=" : "ﾀｲﾌﾟⅠ：Khg=", GetSeismicCoef(doc, kind, 1)));
  const std::string second = Coefficient(levelWords ? "ﾚﾍﾞﾙ2：Khg=" : "ﾀｲﾌﾟⅡ：Khg=", GetSeismicCoef(doc, kind, 2));
  if (kind == figure::kRoadH24Level2 || kind == figure::kRoadH29Level2) {
    if (GetZoneFactor(doc, kind, 2) > 0)
      p.Label(94, y + 4, Format("地域別補正係数Ｃz=%.2f", GetZoneFactor(doc, kind, 2)));
    p.Label(132.5, y + 4, second);
  } else {
    p.Label(164.5, y, second);
  }
}

void DrawColumnHeadings(ListPainter& p, const SheetPlan& plan, const ListInputs& in, double y) {
  const std::string unit = in.displayUnit == 1 ? "tf/㎡" : "kN/㎡";
  p.Centred(24, y, "深度");
  p.Centred(35, y, "Ｎ値");
  p.Centred(46, y, "σv");
  p.Centred(58, y, "σ'v");
  p.Centred(75.5, y, "Ｌの計算結果");
  p.Centred(119, y, "繰返し三軸強度比 RL");
  p.Centred(162, y, "Ｒの計算結果");
  p.Centred(186, y, "ＦLの計算結果");
  const double y2 = y + 6;
  p.Centred(24, y2, "GL -m");
  p.Centred(35, y2, "回");
  p.Centred(46, y2, unit);
  p.Centred(58, y2, unit);
  const char* sub[] = {"Ⅰ", "Ⅱ"};
  const double subX[3][2] = {{70, 82}, {156, 168}, {180, 192}};  // L, R, FL
  if (plan.sheet != Sheet::OneCurve) {
    for (const auto& xs : subX)
      for (int c = 0; c < 2; ++c)
        if (plan.shown[c]) p.Centred(xs[c], y2, sub[c]);
  }
  p.Centred(95, y2, "Ｎ1");
  p.Centred(107, y2, "Ｃ1");
  p.Centred(119.5, y2, "Ｃ2");
  p.Centred(131.5, y2, "Ｎa");
  p.Centred(144, y2, "ＲL");
}

void DrawResultRow(ListPainter& p, const SheetPlan& plan, const ListInputs& in, int i, double y) {
  const BoringRecord& doc = *in.document;
  const RoadResultTable& t = *plan.table;
  const char* stressFormat = in.displayUnit == 1 ? "%2.3f" : "%2.2f";
  p.Value(28, y, Format("%.2f", doc.GetCalcDepth(i)));
  p.Value(38, y, Format("%3g", doc.nValue[i]));
  p.Value(49.5, y, Format(stressFormat, in.stress->GetTotalStress(i)));
  p.Value(61.5, y, Format(stressFormat, in.stress->GetEffectiveStress(i)));
  const bool target = t.notTarget[i] == 0;
  const bool fromLab = t.rlGiven[i] != 0;
  const bool noCorrection = !target || fromLab;
  const bool noGrading = noCorrection || doc.formulaKind[i] == 1 || doc.d50[i] >= 2.0;
  p.Value(98.5, y, noCorrection ? kStar : Format("%3.3f", t.N1[i]));
  p.Value(110.5, y, noGrading ? kStar : Format("%2.3f", t.c1[i]));
  p.Value(123.5, y, noGrading ? kStar : Format("%2.3f", t.c2[i]));
  p.Value(135.5, y, noCorrection ? kStar : Format("%3.3f", t.Na[i]));
  p.Value(147.5, y, !target ? kStar : Format(fromLab ? "[%1.3f]" : "%1.3f", t.RL[i]));
  const double lX[] = {73.5, 85.5}, rX[] = {160, 171.5}, flX[] = {183.5, 195.5};
  for (int c = 0; c < 2; ++c) {
    const LevelResult* level = plan.levels.level[c];
    if (!plan.shown[c] || c >= plan.levels.count || level == nullptr) continue;
    p.Value(lX[c], y, !target ? kStar : Format(t.lGiven[i] ? "[%1.3f]" : "%1.3f", level->L[i]));
    p.Value(rX[c], y, !target ? kStar : Format("%1.3f", level->R[i]));
    p.Value(flX[c], y, !target ? kStar : Format("%2.3f", level->FL[i]));
  }
}

bool HasPlBlock(const SheetPlan& plan) {
  switch (plan.sheet) {
    case Sheet::RoadH8: return true;
    case Sheet::OneCurve: return plan.kind != figure::kPlantLevel1 && plan.kind != figure::kPlantLevel2;
    case Sheet::TwoCurves: return plan.kind != figure::kPlantBoth;
  }
  return false;
}

void DrawPlBlock(ListPainter& p, const SheetPlan& plan, double y) {
  p.Heading(20, y, "【液状化指数ＰL及び非液状化層中の流動力の補正係数ＣNLの計算結果】");
  const bool labelled = plan.sheet != Sheet::OneCurve;
  const bool settlement = plan.sheet == Sheet::RoadH8 || HasSettlementColumn(plan.kind) == 1;
  const char* labels[2][2] = {{"（タイプⅠ）", "（タイプⅡ）"}, {"（レベル1）", "（レベル2）"}};
  const int words = plan.kind == figure::kGasBoth ? 1 : 0;
  for (int c = 0; c < 2; ++c) {
    if (!plan.shown[c]) continue;
    y += c == 0 ? 6 : 5;
    const LevelResult* level = c < plan.levels.count ? plan.levels.level[c] : nullptr;
    p.Heading(26, y, "液状化指数ＰL=" + (level ? Format("%.3f", level->PL) : std::string()));
    std::string cnl;
    if (level && level->PL >= 0) {
      double value = figures::CnlFromPl(level->PL);
      RoundToDecimals(&value, 3);
      cnl = Format("%.3f", value);
    }
    p.Heading(72, y, "流動力の補正係数ＣNL=" + cnl);
    if (labelled) p.Heading(120, y, labels[words][c]);
    y += 4;
    if (settlement)
      p.Heading(26, y, "地表面沈下量 =" + (level ? Format("%.3f (m)", level->settlement) : std::string()));
  }
}

void DrawSheet(const ListCall& call, const ListInputs& in, Sheet sheet, const RoadResultTable* table) {
  const PrintMapping mapping(call);
  ListPainter p(call);
  const SheetPlan plan = PlanOf(sheet, call.kind, table, in);
  const BoringRecord* doc = in.document;
  const int layers = doc ? doc->layerCount : 0;
  const int tests = doc ? doc->testCount : 0;
  PageRows range{0, tests, true, true};
  if (call.printing) {
    const std::vector<PageRows> pages = Paginate(layers, tests);
    if (call.page < 0 || call.page >= static_cast<int>(pages.size())) return;
    range = pages[call.page];
  }
  double a = 42 + 4 * layers;
  if (range.firstPage) {
    DrawLayerHeader(p, plan.sheet == Sheet::RoadH8 ? "道路橋示方書　Ⅴ耐震設計編による液状化判定結果"
                                                  : Utf8(GetResultTitle(plan.kind)), in);
    p.Heading(20, 10 + a, kConditionsHeading);
    a += 6.5;
    DrawConditions(p, plan, in, 10 + a);
    a += 12.5;
    p.Heading(20, 10 + a, kResultsHeading);
    a += 6;
  } else {
    a = kContinuedHeadingY - 10;
  }
  if (range.count > 0 || range.firstPage) {
    DrawColumnHeadings(p, plan, in, 10 + a);
    a += 14;
  }
  if (doc && in.stress && table) {
    for (int r = 0; r < range.count; ++r)
      DrawResultRow(p, plan, in, range.first + r, 10 + a + kRowPitch * r);
  }
  a += kRowPitch * range.count + kPlBlockGap;
  if (!range.firstPage && range.count == 0) a = kContinuedHeadingY - 10;
  if (range.closing && HasPlBlock(plan)) DrawPlBlock(p, plan, 10 + a);
}

}  // namespace

int ListFontHeight(int logPixelsY, int zoomStep, int printing, double points) {
  int base = logPixelsY;
  if (zoomStep > 0 && !printing) base = static_cast<int>(logPixelsY * (1.0 + 0.4 * zoomStep));
  return -static_cast<int>(base * points / 72.0);
}

double FirstResultRowY(int layerCount) { return 10 + 42 + 4 * layerCount + 6.5 + 12.5 + 6 + 14; }

int LevelListPageCount(const ListInputs& in) {
  const BoringRecord* doc = in.document;
  return static_cast<int>(Paginate(doc ? doc->layerCount : 0, doc ? doc->testCount : 0).size());
}

void DrawRoadListH8(const ListCall& call, const ListInputs& in) {
  DrawSheet(call, in, Sheet::RoadH8, in.store ? in.store->roadH8 : nullptr);
}

void DrawLevelListOne(const ListCall& call, const ListInputs& in, const RoadResultTable* table) {
  DrawSheet(call, in, Sheet::OneCurve, table);
}

void DrawLevelListTwo(const ListCall& call, const ListInputs& in, const RoadResultTable* table) {
  DrawSheet(call, in, Sheet::TwoCurves, table);
}

}  // namespace lists
