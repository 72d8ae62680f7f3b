// SPDX-License-Identifier: MIT
#include "calc/calcpreparation.h"

#include <algorithm>
#include <string>

#include "calc/calcglobals.h"
#include "calc/calcmessages.h"
#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/pageentries.h"
#include "numlib/layermembership.h"
#include "platform/cnumber.h"

namespace {

bool IsWholeDepthRun(const BoringRecord& document, std::uint32_t mask) {
  if (mask & (calcmode::kBuild2019 | calcmode::kPort)) return true;
  return (mask & (calcmode::kRoadH14 | calcmode::kRoadH24 | calcmode::kRoadH29)) && document.wholeDepth != 0;
}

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

double RequiredLastLayerBottom(const BoringRecord& document, std::uint32_t mask) {
  const bool wholeDepth = IsWholeDepthRun(document, mask);
  const int layers = LayerCount(document);
  const int tests = TestCount(document);
  if (layers == 0 || tests == 0) return -1.0;
  const double lastBottom = document.layerBottom[layers - 1];
  if (!wholeDepth && numlib::DepthBelow(lastBottom, g_JudgeDepthLimit)) return -1.0;
  for (int i = tests - 1; i >= 0; --i) {
    const double depth = std::max(TestReach(document, i), static_cast<double>(document.calcDepth[i]));
    if (wholeDepth || numlib::DepthAtOrAbove(depth, g_JudgeDepthLimit))
      return depth > lastBottom ? depth : -1.0;
  }
  return -1.0;
}

int CheckCalcDepth(WindowHandle owner) {
  if (!g_Document) return 1;
  BoringRecord& document = *g_Document;
  const double required = RequiredLastLayerBottom(document, CalcModeMask);
  if (required < 0.0) return 1;
  const int last = LayerCount(document) - 1;
  const std::string oldBottom = cnum::Format("%.2f", static_cast<double>(document.layerBottom[last]));
  const std::string newBottom = cnum::Format("%.2f", required);
  // A deepening that two decimals cannot show (15.15 + 0.30 comes out a hair beyond 15.45) is made
  // without telling the user about a change from 15.45 m to 15.45 m.
  if (oldBottom != newBottom)
    ShowMessageBox(owner,
                   "地盤データの深度が不足しています。\n\n地盤データの最下端の深度（" + oldBottom +
                       "m）を\n地層データの最下端の計算深度（" + newBottom + "m）に変更しました\n",
                   calcmsg::kCalcCommandCaption, mb::kOk | mb::kIconInformation);
  document.layerBottom[last] = required;
  return 1;
}

bool PrepareCalculation(CAsciiDB& db, WindowHandle owner) {
  if (!g_Document) return false;
  if (const std::optional<std::string> refused = ApplyPageReadBack(*g_Document, g_StandardParams)) {
    ShowMessageBox(owner, *refused, pageentry::kReportCaption, mb::kOk | mb::kIconStop);
    return false;
  }
  db.NormaliseBeforeSave();
  CheckCalcDepth(owner);
  return true;
}
