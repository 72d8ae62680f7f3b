// SPDX-License-Identifier: MIT
#include "calc/missingd50.h"

#include <algorithm>

#include "calc/calcglobals.h"
#include "calc/calcmessages.h"
#include "calc/roadfamilyruns.h"
#include "calc/targetrules.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/results.h"

namespace {

bool LeftOutForMissingD50(const BoringRecord& document, const ResultStore& store, std::uint32_t mask, int i) {
  const StressTable& st = *store.stress;
  for (const RoadFamilyRun& run : RoadFamilyRuns(document, store))
    if ((mask & run.bit) && run.table &&
        RoadFamilyTarget(document, st, i, run.standard, run.wholeDepth) == TargetVerdict::kD50Missing)
      return true;
  if ((mask & calcmode::kRoadOld) && store.roadOld &&
      ThreeTermTarget(document, st, i, g_JudgeDepthLimit, true) == TargetVerdict::kD50Missing)
    return true;
  // The standard block sets the given-L flag of a test with a given L, which it judges without
  // stress; the client-site variant never sets it and leaves every such test out (both to 20 m).
  return (mask & calcmode::kFireNew) && store.fireNew &&
         ThreeTermTarget(document, st, i, g_JudgeDepthLimit, store.fireNew->lGiven[i] == 0) ==
             TargetVerdict::kD50Missing;
}

}  // namespace

std::vector<int> TestsLeftOutForMissingD50(const BoringRecord& document, const ResultStore& store,
                                           std::uint32_t mask) {
  std::vector<int> tests;
  if (!store.stress) return tests;
  const int count = std::clamp(static_cast<int>(document.testCount), 0, kMaxTests);
  for (int i = 0; i < count; ++i)
    if (LeftOutForMissingD50(document, store, mask, i)) tests.push_back(i);
  return tests;
}

std::string TestLineNumbers(const std::vector<int>& tests) {
  std::string text;
  for (std::size_t first = 0; first < tests.size();) {
    std::size_t last = first;
    while (last + 1 < tests.size() && tests[last + 1] == tests[last] + 1) ++last;
    if (!text.empty()) text += "、";
    text += std::to_string(tests[first] + 1);
    if (last - first >= 2) {
      text += "～" + std::to_string(tests[last] + 1);
    } else if (last > first) {
      text += "、" + std::to_string(tests[last] + 1);
    }
    first = last + 1;
  }
  return text + "行目";
}

void ShowMissingD50Notice(WindowHandle owner) {
  if (!g_Document) return;
  const std::vector<int> tests = TestsLeftOutForMissingD50(*g_Document, g_ResultStore, CalcModeMask);
  if (tests.empty()) return;
  ShowMessageBox(owner, "地層データの" + TestLineNumbers(tests) + calcmsg::kD50MissingNotice,
                 calcmsg::kCalcCommandCaption, mb::kOk | mb::kIconInformation);
}
