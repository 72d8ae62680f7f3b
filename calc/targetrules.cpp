// SPDX-License-Identifier: MIT
#include "calc/targetrules.h"

#include "calc/calcglobals.h"
#include "calc/roadformulas.h"
#include "document/boringrecord.h"
#include "document/results.h"
#include "numlib/layermembership.h"

using numlib::DepthAbove;
using numlib::DepthBelow;

TargetVerdict RoadFamilyTarget(const BoringRecord& doc, const StressTable& st, int i, int standard,
                               int wholeDepth) {
  const double z = doc.calcDepth[i];
  const double zr = doc.GetCalcDepth(i);
  // An excavated point (reported depth above the new surface, or no effective stress left) is out.
  const bool outside = st.notTarget[i] != 0 || DepthAbove(z, doc.groundwaterDepth) ||
                       (wholeDepth == 0 && DepthBelow(zr, g_JudgeDepthLimit)) ||
                       DepthBelow(doc.GetGroundwaterDepth(), 10.0) ||
                       (doc.fc[i] > 35.0 && doc.ip[i] > 15.0) || doc.d10[i] > 1.0 ||
                       (standard == kRoadFamilyGas && doc.clay[i] > 20.0) ||
                       st.GetEffectiveStress(i) <= 0.0 || DepthAbove(zr, 0.0);
  if (outside) return TargetVerdict::kNotTarget;
  // A D50 not given leaves the point out, as in the older road bridge.
  if (doc.d50[i] < 0.0) return TargetVerdict::kD50Missing;
  return doc.d50[i] > 10.0 ? TargetVerdict::kNotTarget : TargetVerdict::kJudged;
}

TargetVerdict ThreeTermTarget(const BoringRecord& doc, const StressTable& st, int i, double depthLimit,
                              bool zeroStressExcludes) {
  const double z = doc.calcDepth[i], gw = doc.groundwaterDepth, d50 = doc.d50[i];
  const bool outside = st.notTarget[i] != 0 || DepthAbove(z, gw) || DepthBelow(z, depthLimit) ||
                       DepthBelow(gw, 10.0) || (zeroStressExcludes && st.sigmaVe[i] == 0.0);
  if (outside) return TargetVerdict::kNotTarget;
  if (d50 < 0.0) return TargetVerdict::kD50Missing;
  return d50 < 0.02 || d50 > 2.0 ? TargetVerdict::kNotTarget : TargetVerdict::kJudged;
}
