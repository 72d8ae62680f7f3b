// SPDX-License-Identifier: MIT
#include "calc/targetrules.h"

#include <limits>

#include "calc/buildingformulas.h"
#include "calc/calcglobals.h"
#include "calc/roadfamilyruns.h"
#include "calc/roadformulas.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/results.h"
#include "numlib/layermembership.h"

using numlib::DepthAbove;
using numlib::DepthBelow;

namespace {

// The verdict of a test that no rule but its stress leaves out: formulas never take a stress below
// 0, and take one of 0 only where they neither divide by it nor take its root (zeroTaken).
TargetVerdict WithStress(double stress, bool zeroTaken) {
  return stress > 0.0 || (stress == 0.0 && zeroTaken) ? TargetVerdict::kJudged
                                                      : TargetVerdict::kNoEffectiveStress;
}

// The same for the standards that read the stored stress where 0 is taken (N1, N65) and divide by the
// one at the time of the earthquake, which an excavation takes away above its bottom.
TargetVerdict WithBothStresses(const StressTable& st, int i) {
  const TargetVerdict stored = WithStress(st.sigmaVe[i], true);
  if (stored != TargetVerdict::kJudged) return stored;
  return st.GetEffectiveStress(i) > 0.0 ? TargetVerdict::kJudged : TargetVerdict::kNoStressAtTheEarthquake;
}

// Fines over 35 % are judged only in fill with little clay or low plasticity.
bool BuildingFinesExcluded(const BoringRecord& doc, const StressTable& st, int i) {
  if (!(doc.fc[i] > 35.0)) return false;
  const double clay = doc.clay[i], ip = doc.ip[i];
  const bool fillException =
      st.fillLayer[i] != 0 && ((clay >= 0.0 && clay <= 10.0) || (ip >= 0.0 && ip <= 15.0));
  return !fillException;
}

}  // namespace

double GammaDZeroDepth(double slope) {
  return slope > 0.0 ? 1.0 / slope : std::numeric_limits<double>::infinity();
}

bool GammaDSpent(double z, double slope) { return numlib::DepthAtOrBelow(z, GammaDZeroDepth(slope)); }

bool RoadFamilyJudgesDepth(const BoringRecord& doc, int i, int wholeDepth) {
  return wholeDepth != 0 || !DepthBelow(doc.GetCalcDepth(i), g_JudgeDepthLimit);
}

bool DepthJudgedBy(const BoringRecord& doc, int i, std::uint32_t mask) {
  using namespace calcmode;
  static const ResultStore kNoRecords;
  if (mask & (kBuild2019 | kPort)) return true;
  for (const RoadFamilyRun& run : RoadFamilyRuns(doc, kNoRecords))
    if ((mask & run.bit) && RoadFamilyJudgesDepth(doc, i, run.wholeDepth)) return true;
  const std::uint32_t toTheLimit = kRoadOld | kFireNew | kBuild1988 | kBuild2001 | kReclaim;
  return (mask & toTheLimit) && !DepthBelow(doc.calcDepth[i], g_JudgeDepthLimit);
}

TargetVerdict RoadFamilyTarget(const BoringRecord& doc, const StressTable& st, int i, int standard,
                               int wholeDepth) {
  const double z = doc.calcDepth[i];
  const double zr = doc.GetCalcDepth(i);
  // A point above the new surface (its reported depth) is excavated.
  const bool outside =
      st.notTarget[i] != 0 || DepthAbove(z, doc.groundwaterDepth) ||
      !RoadFamilyJudgesDepth(doc, i, wholeDepth) || DepthBelow(doc.GetGroundwaterDepth(), 10.0) ||
      (doc.fc[i] > 35.0 && doc.ip[i] > 15.0) || doc.d10[i] > 1.0 ||
      (standard == kRoadFamilyGas && doc.clay[i] > 20.0) || DepthAbove(zr, 0.0) || doc.d50[i] > 10.0;
  if (outside) return TargetVerdict::kNotTarget;
  const bool loadFromGammaD = !(doc.lGiven[i] > 0.0) && !(doc.tauMax[i] > 0.0);
  if (loadFromGammaD && GammaDSpent(zr, g_GammaDSlope)) return TargetVerdict::kGammaDNotPositive;
  // N1 adds the stress at the time of the test to 70 kN/m2; L divides by the one at the time of the
  // earthquake.
  const TargetVerdict stress = WithBothStresses(st, i);
  if (stress != TargetVerdict::kJudged) return stress;
  // A D50 not given leaves the point out, as in the older road bridge.
  return doc.d50[i] < 0.0 ? TargetVerdict::kD50Missing : TargetVerdict::kJudged;
}

TargetVerdict ThreeTermTarget(const BoringRecord& doc, const StressTable& st, int i, double depthLimit,
                              bool zeroStressExcludes) {
  const double z = doc.calcDepth[i], gw = doc.groundwaterDepth, d50 = doc.d50[i];
  const bool outside = st.notTarget[i] != 0 || DepthAbove(z, gw) || DepthBelow(z, depthLimit) ||
                       DepthBelow(gw, 10.0) || (d50 >= 0.0 && (d50 < 0.02 || d50 > 2.0));
  if (outside) return TargetVerdict::kNotTarget;
  const TargetVerdict stress = WithStress(st.sigmaVe[i], !zeroStressExcludes);
  if (stress != TargetVerdict::kJudged) return stress;
  return d50 < 0.0 ? TargetVerdict::kD50Missing : TargetVerdict::kJudged;
}

TargetVerdict BuildingTarget(const BoringRecord& doc, const StressTable& st, int i, int kind) {
  const double z = doc.calcDepth[i];
  const bool outside = st.notTarget[i] != 0 || DepthAbove(z, doc.groundwaterDepth) ||
                       (kind < building::kKind2019 && DepthBelow(z, g_JudgeDepthLimit)) ||
                       BuildingFinesExcluded(doc, st, i);
  if (outside) return TargetVerdict::kNotTarget;
  const bool loadFromGammaD = !(doc.lGiven[i] > 0.0) && doc.tauMax[i] == 0.0;
  if (loadFromGammaD && GammaDSpent(z, building::kGammaDSlope)) return TargetVerdict::kGammaDNotPositive;
  return WithStress(st.sigmaVe[i], false);
}

bool RankedOnTheZoneChart(const BoringRecord& doc, int i) {
  return doc.gradingClass[i] != 0 && numlib::DepthAtOrBelow(doc.calcDepth[i], doc.groundwaterDepth);
}

TargetVerdict PortTarget(const BoringRecord& doc, const StressTable& st, int i) {
  if (st.notTarget[i] != 0 || !RankedOnTheZoneChart(doc, i)) return TargetVerdict::kNotTarget;
  // N65 takes the stress at the time of the test; the acceleration divides by the one at the time of
  // the earthquake.
  return WithBothStresses(st, i);
}

TargetVerdict ReclaimTarget(const BoringRecord& doc, const StressTable& st, int i) {
  const bool outside = st.notTarget[i] != 0 || DepthBelow(doc.calcDepth[i], g_JudgeDepthLimit);
  return outside ? TargetVerdict::kNotTarget : WithStress(st.sigmaVe[i], false);
}
