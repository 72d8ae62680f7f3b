// SPDX-License-Identifier: MIT
#include "views/lists/judgesheet.h"

#include <string>
#include <string_view>
#include <vector>

#include "document/boringrecord.h"
#include "document/results.h"
#include "platform/cp932text.h"
#include "views/lists/judgeparts.h"
#include "views/lists/judgetext.h"
#include "views/lists/listsheet.h"

namespace lists {
namespace {

using figures::Format;

constexpr const char* kTitlePrefix = "液状化簡易判定結果（";

std::string TitleSuffix(FigureKind kind, const ListInputs& in) {
  switch (kind) {
    case figure::kRoadOld: return "道路橋示方書の方法：旧年度版)";
    case figure::kBuild1988: return "建築基礎構造設計指針（1988年）)";
    case figure::kFireNew: return in.fireNewLabel;
    case figure::kReclaim: return "埋立地の液状化対策ハンドブック（改訂版）の方法)";
    case figure::kBuild2001: return "建築基礎構造設計指針（2001年）)";
    case figure::kBuild2019: return "建築基礎構造設計指針（2019年）)";
    default: return "";
  }
}

bool HasSubtitle(FigureKind kind, VariantKind variant) { return kind == figure::kReclaim && variant != 0; }

// The result table of the kind; rows 0 when its record (or the document or stresses) is missing.
struct ResultPlan {
  bool present = false;
  ResultTable table;
};

ResultPlan PlanOf(FigureKind kind, VariantKind variant, const ListInputs& in) {
  ResultPlan plan;
  if (!in.document || !in.stress || !in.store) return plan;
  const ResultStore& s = *in.store;
  switch (kind) {
    case figure::kRoadOld: plan.present = s.roadOld != nullptr; plan.table = RoadOldTable(in); break;
    case figure::kFireNew: plan.present = s.fireNew != nullptr; plan.table = RoadOldTable(in); break;
    case figure::kBuild1988:
    case figure::kBuild2001: plan.present = s.build != nullptr; plan.table = BuildTable(in, kind); break;
    case figure::kBuild2019: plan.present = s.build2019 != nullptr; plan.table = BuildTable(in, kind); break;
    case figure::kReclaim: plan.present = s.reclaim != nullptr; plan.table = ReclaimTable(in, variant); break;
    default: break;
  }
  if (!plan.present) plan.table = ResultTable{};
  return plan;
}

void DrawResultPart(const ResultCall& call, FigureKind kind, VariantKind variant, const ListInputs& in) {
  const ResultStore& s = *in.store;
  switch (kind) {
    case figure::kRoadOld: DrawRoadOldListResults(call, in, *s.roadOld); break;
    case figure::kFireNew: DrawFireNewListResults(call, in, *s.fireNew); break;
    case figure::kBuild1988:
    case figure::kBuild2001: DrawBuildListResults(call, in, *s.build, kind); break;
    case figure::kBuild2019: DrawBuildListResults(call, in, *s.build2019, kind); break;
    case figure::kReclaim: DrawReclaimListResults(call, in, *s.reclaim, variant); break;
    default: break;
  }
}

// The soil name at a layer row: one line in the sheet font up to 16 bytes, one line in the half
// font (moved down half its line) up to 32, else two lines in the half font, cut at 32 bytes but
// never inside a double-byte character.
void DrawSoilName(JudgeText& t, const draw::Font& sheet, const draw::Font& half, double y, std::string_view name) {
  const std::size_t zero = name.find('\0');
  if (zero != std::string_view::npos) name = name.substr(0, zero);
  if (name.empty()) return;
  constexpr double kX = 59;
  if (name.size() <= 16) {
    t.Left(kX, y, Utf8(name));
    return;
  }
  t.Select(half);
  const int line = t.LineHeight();
  if (name.size() <= 32) {
    t.LeftAtDevice(kX, t.DeviceY(y) + line / 2, Utf8(name));
  } else {
    std::size_t cut = 0;
    while (cut < 32 && cut < name.size()) cut += cp932::IsLeadByte(static_cast<unsigned char>(name[cut])) ? 2 : 1;
    cut = std::min(cut, name.size());
    t.LeftAtDevice(kX, t.DeviceY(y), Utf8(name.substr(0, cut)));
    t.LeftAtDevice(kX, t.DeviceY(y) + line, Utf8(name.substr(cut)));
  }
  t.Select(sheet);
}

// The sheet's first part, "１.  地層データ", below the boring line at y with the layer rows of range;
// returns the y a further layer row would have had.
double DrawLayerData(JudgeText& t, const draw::Font& sheet, const draw::Font& half, const ListInputs& in, double y,
                     const PageRows& range) {
  y += 6;
  t.Left(31, y, "１.  地層データ ");
  const bool cgs = in.displayUnit == 1;
  const std::string unit = cgs ? "(tf/m3)" : "(kN/m3)";
  const double h1 = y + 6, h2 = y + 10;
  t.Left(40, h1, "深度");
  t.Left(40, h2, "(m)");
  t.Left(66, h1, "土質名");
  t.Left(96, h1, "γt");
  t.Left(94, h2, unit);
  t.Left(128, h1, "γsat");
  t.Left(124, h2, unit);
  t.Left(159, h1, "γ’");
  t.Left(153, h2, unit);
  double row = h2 + 8;
  const BoringRecord* doc = in.document;
  if (!doc) return row;
  const char* weight = cgs ? "%5.2f" : "%5.1f";
  const double water = WaterUnitWeight(in.displayUnit, in.convertRate);
  for (int i = range.first; i < range.first + range.count; ++i, row += 4) {
    t.Left(36, row, Format("%6.2f", doc->layerBottom[i]));
    DrawSoilName(t, sheet, half, row, doc->layerName[i].View());
    t.Left(97, row, Format(weight, doc->gammaT[i]));
    t.Left(128, row, Format(weight, doc->gammaSat[i]));
    t.Left(156, row, Format(weight, doc->gammaSat[i] - water));
  }
  return row;
}

// Paper y of the first layer row and of the results heading on printed pages (6 mm lower under the
// reclaimed-land subtitle).
double PrintedLayerRowY(FigureKind kind, VariantKind variant) { return HasSubtitle(kind, variant) ? 56 : 50; }
double PrintedResultsTop(FigureKind kind, VariantKind variant) { return HasSubtitle(kind, variant) ? 36 : 30; }

// The printed pages: the layer rows over pages 1 to n, then the result rows over pages n + 1 and
// following (page numbers from 1, as the print job asks for them).
struct PrintedPages {
  std::vector<PageRows> layers;
  std::vector<PageRows> results;
};

PrintedPages PagesOf(FigureKind kind, VariantKind variant, const ListInputs& in, const ResultTable& table) {
  PrintedPages pages;
  const double layerY = PrintedLayerRowY(kind, variant);
  pages.layers = PaginateRows(layerY, layerY, kJudgeRowPitch, in.document ? in.document->layerCount : 0, 0);
  const double first = PrintedResultsTop(kind, variant) + table.firstRowOffset;
  pages.results = PaginateRows(first, first, kJudgeRowPitch, table.rows, table.closingHeight);
  return pages;
}

}  // namespace

bool IsJudgeSheetKind(FigureKind kind) {
  using namespace figure;
  return kind == kRoadOld || kind == kBuild1988 || kind == kFireNew || kind == kReclaim || kind == kBuild2001 ||
         kind == kBuild2019;
}

void DrawJudgeSheet(const ListCall& call, const ListInputs& in) {
  const ResultPlan plan = PlanOf(call.kind, call.variant, in);
  // What this page shows: on screen both parts whole; printed, one page of either part.
  const int layerCount = in.document ? in.document->layerCount : 0;
  PageRows layers{0, layerCount, true, true};
  PageRows results{0, plan.table.rows, true, true};
  bool showLayers = true, showResults = true;
  if (call.printing) {
    const PrintedPages pages = PagesOf(call.kind, call.variant, in, plan.table);
    const int layerPages = static_cast<int>(pages.layers.size());
    const int index = call.page - 1;
    showLayers = index >= 0 && index < layerPages;
    showResults = index >= layerPages && index - layerPages < static_cast<int>(pages.results.size());
    if (!showLayers && !showResults) return;
    if (showLayers) layers = pages.layers[index];
    if (showResults) results = pages.results[index - layerPages];
  }
  const PrintMapping mapping(call);
  JudgeText t(call);
  draw::Dc& dc = call.dc;
  const draw::Font sheet = t.Gothic(4);
  const draw::Font half = t.HalfGothic(4);
  t.Select(sheet);
  dc.SetBkMode(draw::BkMode::Transparent);
  dc.SetTextColor(draw::kBlack);
  const BoringRecord* doc = in.document;
  double y = 11;
  t.Centred(114, y, kTitlePrefix + TitleSuffix(call.kind, in));
  if (HasSubtitle(call.kind, call.variant)) {
    y = 17;
    t.Centred(114, y, "「簡易算定法による判定」");
  }
  y += 3 + 6;
  // The line ends at the right margin, as wide as the left one (the title is centred at x 114).
  t.LeftInField(31, y, 197, "工  事  名    : " + (doc ? Utf8(doc->title.View()) : std::string()));
  y += 6;
  t.Left(31, y, "ボーリングNo. : " + (doc ? Utf8(doc->boringNo.View()) : std::string()));
  if (showLayers) y = DrawLayerData(t, sheet, half, in, y, layers);
  if (showResults) {
    const double top = y + 4;
    t.Left(31, top, "２.  計算結果 ");
    if (plan.present) DrawResultPart(ResultCall{t, sheet, top, results}, call.kind, call.variant, in);
  }
  dc.SetTextAlign(draw::ta::kLeft | draw::ta::kTop);
  dc.SetBkMode(draw::BkMode::Opaque);
  dc.SelectFont(draw::SystemFont());
}

int JudgeSheetPageCount(FigureKind kind, VariantKind variant, const ListInputs& in) {
  const PrintedPages pages = PagesOf(kind, variant, in, PlanOf(kind, variant, in).table);
  return static_cast<int>(pages.layers.size() + pages.results.size());
}

}  // namespace lists
