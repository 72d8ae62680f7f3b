// SPDX-License-Identifier: MIT
#include "calc/gammadnotice.h"

#include <algorithm>

#include "calc/buildingformulas.h"
#include "calc/calcmessages.h"
#include "calc/leftouttests.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/results.h"
#include "platform/cnumber.h"

namespace {

// The road-type standards measure from the fill's top or the excavation's bottom when it is taken as
// the surface (BoringRecord::GetCalcDepth).
DepthOrigin RoadFamilyOrigin(const BoringRecord& document) {
  // The depth is measured from the surface when the switch is off or there is no fill. A positive
  // thickness is a fill, and a negative one is an excavation.
  if (document.fillTopIsSurface == 0 || document.fillThickness == 0.0) return DepthOrigin::kSurface;
  return document.fillThickness > 0.0 ? DepthOrigin::kFillTop : DepthOrigin::kExcavationBottom;
}

const char* OriginText(DepthOrigin origin) {
  switch (origin) {
    case DepthOrigin::kFillTop:
      return calcmsg::kFromTheFillTop;
    case DepthOrigin::kExcavationBottom:
      return calcmsg::kFromTheExcavationBottom;
    case DepthOrigin::kSurface:
      break;
  }
  // The surface adds no origin phrase to the notice.
  return "";
}

}  // namespace

// The road-type clause is added before the building one. When the building slope equals
// g_GammaDSlope and the road origin is the surface, the second call finds the first clause and
// merges both sets of tests into it, so only one line is produced.
std::vector<GammaDClause> TestsLeftOutWhereGammaDIsSpent(const BoringRecord& document,
                                                         const ResultStore& store, std::uint32_t mask) {
  std::vector<GammaDClause> clauses;
  const auto add = [&](double slope, DepthOrigin origin, std::uint32_t standards) {
    std::vector<int> tests =
        TestsWithVerdict(document, store, mask & standards, TargetVerdict::kGammaDNotPositive);
    if (tests.empty()) return;
    for (GammaDClause& clause : clauses) {
      if (clause.slope != slope || clause.origin != origin) continue;
      // TestsOfClauses joins the old and new tests, sorted and each kept once.
      clause.tests = TestsOfClauses({clause, {slope, origin, std::move(tests)}});
      return;
    }
    clauses.push_back({slope, origin, std::move(tests)});
  };
  add(g_GammaDSlope, RoadFamilyOrigin(document), calcmode::kRoadFamily);
  add(building::kGammaDSlope, DepthOrigin::kSurface, calcmode::kBuilding);
  return clauses;
}

// For example, clauses holding {3, 1} and {1, 5} give {1, 3, 5}.
std::vector<int> TestsOfClauses(const std::vector<GammaDClause>& clauses) {
  std::vector<int> tests;
  for (const GammaDClause& clause : clauses)
    tests.insert(tests.end(), clause.tests.begin(), clause.tests.end());
  std::sort(tests.begin(), tests.end());
  tests.erase(std::unique(tests.begin(), tests.end()), tests.end());
  return tests;
}

// Clauses are joined by a newline, with none after the last.
std::string GammaDNoticeText(const std::vector<GammaDClause>& clauses) {
  std::string text;
  for (const GammaDClause& clause : clauses) {
    if (!text.empty()) text += "\n";
    text += "地層データの" + TestLineNumbers(clause.tests) +
            cnum::Format(calcmsg::kGammaDSpentNotice, clause.slope, OriginText(clause.origin),
                         GammaDZeroDepth(clause.slope));
  }
  return text;
}

// Without a document no box appears. The tests come from g_ResultStore under the current
// CalcModeMask, so this belongs right after a completed run, before the selection or the store
// changes.
void ShowGammaDNotice(WindowHandle owner) {
  if (!g_Document) return;
  const std::vector<GammaDClause> clauses =
      TestsLeftOutWhereGammaDIsSpent(*g_Document, g_ResultStore, CalcModeMask);
  if (clauses.empty()) return;
  ShowMessageBox(owner, GammaDNoticeText(clauses), calcmsg::kCalcCommandCaption,
                 mb::kOk | mb::kIconInformation);
}
