// SPDX-License-Identifier: MIT
// The calculation driver: preparation, stresses, FL of every selected standard in a fixed order,
// then the library integrals.
#include "calc/caliculate.h"

#include "calc/buildingformulas.h"
#include "calc/calcmessages.h"
#include "calc/roadformulas.h"
#include "document/asciidb.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/results.h"

int CCaliculate::RunCalculation() {
  BoringRecord* doc = g_Document;
  ResultStore& store = g_ResultStore;
  if (!doc || !store.stress || !store.overburden) return 0;

  m_tauMaxGiven = 0;
  if (m_asciiDb) m_asciiDb->ApplyFcSetting();
  for (int i = 0; i < doc->testCount; ++i)
    if (doc->tauMax[i] != 0.0) m_tauMaxGiven = 1;
  if (doc->groundwaterDepth < 0.0) doc->groundwaterDepth = 0.0;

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

  const RoadH14Params& h14 = doc->roadH14;
  const RoadH24Params& h24 = doc->roadH24;
  struct RoadRun {
    std::uint32_t bit;
    RoadResultTable* table;
    double kh1, kh2, kh3;
    int standard;
    int wholeDepth;
  };
  const RoadRun runs[] = {
      {calcmode::kRoadH8, store.roadH8, -1, h14.khg[1], h14.khg[2], kRoadFamilyH8, 0},
      {calcmode::kRoadH14, store.roadH14, -1, h14.khg[1], h14.khg[2], kRoadFamilyH14, doc->wholeDepth},
      {calcmode::kRoadH24, store.roadH24, h24.khg[0], h24.khg[1], h24.khg[2], kRoadFamilyH24,
       doc->wholeDepth},
      {calcmode::kRoadH29, store.roadH29, h24.khg[0], h24.khg[1], h24.khg[2], kRoadFamilyH29,
       doc->wholeDepth},
      {calcmode::kGas, store.gas, doc->gasL1.kh, -1, doc->gasL2.kh, kRoadFamilyGas, 0},
      {calcmode::kPlant, store.plant, doc->plantL1.kh, -1, doc->plantL2.kh, kRoadFamilyPlant, 0},
  };
  for (const RoadRun& run : runs) {
    if (!(mask & run.bit) || !run.table) continue;
    // A stop here means a judged point without seismic load (a coefficient of 0): the points after
    // it would keep FL 0 and count as liquefied, so the run ends instead.
    if (!CalcRoadFL(run.table, run.kh1, run.kh2, run.kh3, run.standard, run.wholeDepth)) {
      ShowCalcBox(calcmsg::kDivisionByZero);
      return 0;
    }
  }

  return RunLibraryIntegration();
}
