// SPDX-License-Identifier: MIT
// The road-type standards of one run, in the order the driver calculates them: the mask bit, the
// result table, the design seismic coefficients of level 1, level 2 type I and level 2 type II (−1
// for a level the standard does not have), the RoadFamilyStandard and the whole-depth switch it is
// calculated with.
#pragma once

#include <array>
#include <cstdint>

#include "calc/roadformulas.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/results.h"

struct RoadFamilyRun {
  std::uint32_t bit;
  RoadResultTable* table;
  double kh1, kh2, kh3;
  int standard;
  int wholeDepth;
};

// The calculation-mode bit of a RoadFamilyStandard; 0 for a value outside 0-5.
inline std::uint32_t RoadFamilyModeBit(int standard) {
  using namespace calcmode;
  constexpr std::uint32_t kBits[] = {kRoadH8, kRoadH14, kRoadH24, kRoadH29, kGas, kPlant};
  return standard >= kRoadFamilyH8 && standard <= kRoadFamilyPlant ? kBits[standard] : 0;
}

inline std::array<RoadFamilyRun, 6> RoadFamilyRuns(const BoringRecord& doc, const ResultStore& store) {
  const RoadH14Params& h14 = doc.roadH14;
  const RoadH24Params& h24 = doc.roadH24;
  return {{
      {calcmode::kRoadH8, store.roadH8, -1, h14.khg[1], h14.khg[2], kRoadFamilyH8, 0},
      {calcmode::kRoadH14, store.roadH14, -1, h14.khg[1], h14.khg[2], kRoadFamilyH14, doc.wholeDepth},
      {calcmode::kRoadH24, store.roadH24, h24.khg[0], h24.khg[1], h24.khg[2], kRoadFamilyH24, doc.wholeDepth},
      {calcmode::kRoadH29, store.roadH29, h24.khg[0], h24.khg[1], h24.khg[2], kRoadFamilyH29, doc.wholeDepth},
      {calcmode::kGas, store.gas, doc.gasL1.kh, -1, doc.gasL2.kh, kRoadFamilyGas, 0},
      {calcmode::kPlant, store.plant, doc.plantL1.kh, -1, doc.plantL2.kh, kRoadFamilyPlant, 0},
  }};
}
