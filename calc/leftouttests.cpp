// SPDX-License-Identifier: MIT
#include "calc/leftouttests.h"

#include <algorithm>

#include "calc/buildingformulas.h"
#include "calc/calcglobals.h"
#include "calc/roadfamilyruns.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/results.h"

namespace {

// Checks the standards of `mask` in a fixed order (road-family runs, older road bridge,
// fire-service new standard, building, 2019 building, port, reclaim) and returns true at the first
// one whose target rule gives `verdict` for test i. A standard is asked only when its bit is set
// and its result record exists, so a standard that was not run never adds a test.
bool GivenBySomeStandard(const BoringRecord& document, const ResultStore& store, std::uint32_t mask, int i,
                         TargetVerdict verdict) {
  using namespace calcmode;
  const StressTable& st = *store.stress;
  for (const RoadFamilyRun& run : RoadFamilyRuns(document, store))
    if ((mask & run.bit) && run.table &&
        RoadFamilyTarget(document, st, i, run.standard, run.wholeDepth) == verdict)
      return true;
  // The older road bridge is always judged with effective stress required (true), to the same
  // judgement depth limit.
  if ((mask & kRoadOld) && store.roadOld &&
      ThreeTermTarget(document, st, i, g_JudgeDepthLimit, true) == verdict)
    return true;
  // The standard block sets the given-L flag of a test with a given L, which it judges without
  // stress; the client-site variant never sets it and leaves every such test out (both to 20 m).
  if ((mask & kFireNew) && store.fireNew &&
      ThreeTermTarget(document, st, i, g_JudgeDepthLimit, store.fireNew->lGiven[i] == 0) == verdict)
    return true;
  // The 1988 and 2001 building standards share the one record in store.build and are both judged
  // with the 2001 rule.
  if ((mask & (kBuild1988 | kBuild2001)) && store.build &&
      BuildingTarget(document, st, i, building::kKind2001) == verdict)
    return true;
  if ((mask & kBuild2019) && store.build2019 &&
      BuildingTarget(document, st, i, building::kKind2019) == verdict)
    return true;
  if ((mask & kPort) && store.port && PortTarget(document, st, i) == verdict) return true;
  // The last standard is the return value itself: false when its bit is off, its record is missing
  // or its verdict differs.
  return (mask & kReclaim) && store.reclaim && ReclaimTarget(document, st, i) == verdict;
}

}  // namespace

// Indexes come out in ascending order. The loop runs over testCount clamped to 0..kMaxTests, so a
// negative count gives an empty list.
std::vector<int> TestsWithVerdict(const BoringRecord& document, const ResultStore& store, std::uint32_t mask,
                                  TargetVerdict verdict) {
  std::vector<int> tests;
  if (!store.stress) return tests;
  const int count = std::clamp(static_cast<int>(document.testCount), 0, kMaxTests);
  for (int i = 0; i < count; ++i)
    if (GivenBySomeStandard(document, store, mask, i, verdict)) tests.push_back(i);
  return tests;
}

std::string TestLineNumbers(const std::vector<int>& tests) {
  std::string text;
  // Groups each run of consecutive indexes, showing line numbers as index + 1. For {2, 4, 6, 7, 8}
  // this gives "3", then "5", then the run 6..8 (last − first = 2) as "7～9", joined into
  // "3、5、7～9行目". A run of two, {0, 1}, gives "1、2". An empty list gives "行目" alone.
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
