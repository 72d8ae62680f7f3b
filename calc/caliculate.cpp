// SPDX-License-Identifier: MIT
// The calculation driver: preparation, stresses, FL of every selected standard in a fixed order,
// then the library integrals.
#include "calc/caliculate.h"

#include "calc/buildingformulas.h"
#include "calc/calcmessages.h"
#include "calc/calcpreparation.h"
#include "calc/roadfamilyruns.h"
#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/results.h"

int CCaliculate::RunCalculation() {
  BoringRecord* doc = g_Document;
  ResultStore& store = g_ResultStore;
  if (!doc || !store.stress || !store.overburden) return 0;

  StartRun(*doc, m_asciiDb);
  m_tauMaxGiven = 0;
  for (int i = 0; i < doc->testCount; ++i)
    if (doc->tauMax[i] != 0.0) m_tauMaxGiven = 1;

  if (!BuildStresses()) return 0;

  const std::uint32_t mask = CalcModeMask;
  if ((mask & calcmode::kRoadOld) && store.roadOld && !CalcRoadOldFL(store.roadOld)) return 0;
  // A judged point without seismic load would be reported as fully liquefied: stop instead.
  if ((mask & (calcmode::kBuild1988 | calcmode::kBuild2001)) && store.build &&
      !CalcBuildingFL(store.build, building::kKind2001)) {
    ShowCalcBox(calcmsg::kDivisionByZero);
    return 0;
  }
  if ((mask & calcmode::kBuild2019) && store.build2019 &&
      !CalcBuildingFL(store.build2019, building::kKind2019)) {
    ShowCalcBox(calcmsg::kDivisionByZero);
    return 0;
  }
  if ((mask & calcmode::kPort) && store.port) CalcPort(store.port);
  if ((mask & calcmode::kFireNew) && store.fireNew && !CalcFireNewFL(store.fireNew)) return 0;
  if ((mask & calcmode::kReclaim) && store.reclaim) CalcReclaim(store.reclaim);

  for (const RoadFamilyRun& run : RoadFamilyRuns(*doc, store)) {
    if (!(mask & run.bit) || !run.table) continue;
    // A stop here means a judged point without seismic load (a coefficient of 0): the points after
    // it would keep FL 0 and count as liquefied, so the run ends instead.
    if (!CalcRoadFL(run.table, run.kh1, run.kh2, run.kh3, run.standard, run.wholeDepth)) {
      ShowCalcBox(calcmsg::kDivisionByZero);
      return 0;
    }
  }

  if (!RunLibraryIntegration()) return 0;
  // A result that is no number would be drawn and written as if it were one.
  if (!ResultsAreNumbers(store, doc->testCount)) {
    ShowCalcBox(calcmsg::kResultNotANumber);
    return 0;
  }
  return 1;
}
