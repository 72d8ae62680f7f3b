// SPDX-License-Identifier: MIT
#include "calc/calcpreparation.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "calc/boundscheck.h"
#include "calc/calcglobals.h"
#include "calc/calcmessages.h"
#include "calc/stresses.h"
#include "calc/targetrules.h"
#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/pageentries.h"
#include "document/results.h"
#include "numlib/layermembership.h"
#include "platform/cnumber.h"

namespace {

int LayerCount(const BoringRecord& document) {
  return std::clamp(static_cast<int>(document.layerCount), 0, kMaxLayers);
}
int TestCount(const BoringRecord& document) {
  return std::clamp(static_cast<int>(document.testCount), 0, kMaxTests);
}

}  // namespace

double TestReach(const BoringRecord& document, int i) {
  return document.sptStart[i] + document.penetration[i] / 100.0;
}

int LastLayerOnceSorted(const BoringRecord& document) {
  const std::vector<int> rows = LayerRowsOnceSorted(document);
  return rows.empty() ? -1 : rows.back();
}

namespace {

// The deepest that test i reaches or is calculated at, in metres.
double TestBottom(const BoringRecord& document, int i) {
  return std::max(TestReach(document, i), static_cast<double>(document.calcDepth[i]));
}

// The depth the stored depths ask of the last layer when it ends within the judgement depth limit:
// the deepest test (as the sorting orders them) that reaches no deeper than the limit; 0 otherwise.
// In a run that judges every depth JudgedTestsBottom reaches at least as deep.
double StoredDepthsBottom(const BoringRecord& document, double lastBottom) {
  if (numlib::DepthBelow(lastBottom, g_JudgeDepthLimit)) return 0.0;
  // The tests as the sorting orders them (by start, equal starts in their order), deepest first.
  std::vector<int> order(TestCount(document));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return document.sptStart[a] < document.sptStart[b]; });
  for (auto i = order.rbegin(); i != order.rend(); ++i)
    if (numlib::DepthAtOrAbove(TestBottom(document, *i), g_JudgeDepthLimit)) return TestBottom(document, *i);
  return 0.0;
}

// The deepest bottom of the tests that a standard of `mask` judges by its depth rule, each depth
// measured as that standard measures it (the road-type standards with the fill or the excavation);
// 0 when there are none.
double JudgedTestsBottom(const BoringRecord& document, std::uint32_t mask) {
  double bottom = 0.0;
  for (int i = 0; i < TestCount(document); ++i)
    if (DepthJudgedBy(document, i, mask)) bottom = std::max(bottom, TestBottom(document, i));
  return bottom;
}

}  // namespace

double RequiredLastLayerBottom(const BoringRecord& document, std::uint32_t mask) {
  if (LayerCount(document) == 0 || TestCount(document) == 0) return -1.0;
  const double lastBottom = document.layerBottom[LastLayerOnceSorted(document)];
  const double required =
      std::max(StoredDepthsBottom(document, lastBottom), JudgedTestsBottom(document, mask));
  return required > lastBottom ? required : -1.0;
}

std::optional<LastLayerDeepening> DeepenLastLayer(BoringRecord& document, std::uint32_t mask) {
  const double required = RequiredLastLayerBottom(document, mask);
  if (required < 0.0) return std::nullopt;
  const int last = LayerCount(document) - 1;
  const LastLayerDeepening deepening{document.layerBottom[last], required};
  document.layerBottom[last] = required;
  return deepening;
}

int CheckCalcDepth(WindowHandle owner) {
  if (!g_Document) return 1;
  const std::optional<LastLayerDeepening> deepened = DeepenLastLayer(*g_Document, CalcModeMask);
  if (!deepened) return 1;
  const std::string oldBottom = cnum::Format("%.2f", deepened->from);
  const std::string newBottom = cnum::Format("%.2f", deepened->to);
  // A deepening that two decimals cannot show (15.15 + 0.30 comes out a hair beyond 15.45) is made
  // without telling the user about a change from 15.45 m to 15.45 m.
  if (oldBottom != newBottom)
    ShowMessageBox(owner,
                   "地盤データの深度が不足しています。\n\n地盤データの最下端の深度（" + oldBottom +
                       "m）を\n地層データの最下端の計算深度（" + newBottom + "m）に変更しました\n",
                   calcmsg::kCalcCommandCaption, mb::kOk | mb::kIconInformation);
  return 1;
}

void StartRun(BoringRecord& document, const CAsciiDB* db) {
  if (db) db->ApplyFcSetting(document);
  if (document.groundwaterDepth < 0.0) document.groundwaterDepth = 0.0;
}

std::optional<std::string> PreparedRunStop(const BoringRecord& typed, const CAsciiDB& db,
                                           std::uint32_t mask) {
  // 26 kB: not on the stack.
  auto prepared = std::make_unique<BoringRecord>(typed);
  db.NormaliseBeforeSave(*prepared);
  DeepenLastLayer(*prepared, mask);
  StartRun(*prepared, &db);
  auto profile = std::make_unique<OverburdenProfile>();
  auto stresses = std::make_unique<StressTable>();
  stresses->SetSurcharge(prepared->fillThickness, prepared->fillUnitWeight);
  return ComputeStresses(*prepared, mask, LayerRowsOnceSorted(typed), *profile, *stresses);
}

PreparationOutcome PrepareCalculation(CAsciiDB& db, WindowHandle owner) {
  if (!g_Document) return PreparationOutcome::kEntryRefused;
  if (const std::optional<std::string> refused = ApplyPageReadBack(*g_Document, g_StandardParams)) {
    ShowMessageBox(owner, *refused, pageentry::kReportCaption, mb::kOk | mb::kIconStop);
    return PreparationOutcome::kEntryRefused;
  }
  // Refused as typed: nothing is sorted or deepened, and the pages keep what the user typed.
  std::optional<std::string> stop =
      CalcInputStop(*g_Document, g_StandardParams, CalcModeMask, g_DisplayUnit, g_ConvertRate);
  if (!stop) stop = PreparedRunStop(*g_Document, db, CalcModeMask);
  if (stop) {
    ShowMessageBox(owner, *stop, calcmsg::kCalcErrorCaption, mb::kOk | mb::kIconStop);
    return PreparationOutcome::kInputRefused;
  }
  db.NormaliseBeforeSave();
  CheckCalcDepth(owner);
  return PreparationOutcome::kReady;
}
