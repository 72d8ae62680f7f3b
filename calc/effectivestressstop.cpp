// SPDX-License-Identifier: MIT
#include "calc/effectivestressstop.h"

#include <algorithm>

#include "calc/buildingformulas.h"
#include "calc/calcglobals.h"
#include "calc/calcmessages.h"
#include "calc/roadfamilyruns.h"
#include "calc/targetrules.h"
#include "document/boringrecord.h"
#include "document/calcmode.h"
#include "document/results.h"
#include "numlib/layermembership.h"
#include "platform/cnumber.h"

namespace {

bool WithoutStress(TargetVerdict verdict) { return verdict == TargetVerdict::kNoEffectiveStress; }

// Whether a standard of `mask` would judge test i but for an effective stress it reads there.
bool AStandardFindsNoStress(const BoringRecord& doc, const StressTable& st, std::uint32_t mask, int i) {
  using namespace calcmode;
  static const ResultStore kNoRecords;
  for (const RoadFamilyRun& run : RoadFamilyRuns(doc, kNoRecords))
    if ((mask & run.bit) && WithoutStress(RoadFamilyTarget(doc, st, i, run.standard, run.wholeDepth)))
      return true;
  if ((mask & kRoadOld) && WithoutStress(ThreeTermTarget(doc, st, i, g_JudgeDepthLimit, true))) return true;
  // A given L takes no stress (the client-site variant, which judges to the same depth, leaves a test
  // without stress out).
  if ((mask & kFireNew) &&
      WithoutStress(ThreeTermTarget(doc, st, i, g_JudgeDepthLimit, !(doc.lGiven[i] > 0.0))))
    return true;
  if ((mask & (kBuild1988 | kBuild2001)) && WithoutStress(BuildingTarget(doc, st, i, building::kKind2001)))
    return true;
  if ((mask & kBuild2019) && WithoutStress(BuildingTarget(doc, st, i, building::kKind2019))) return true;
  if ((mask & kPort) && WithoutStress(PortTarget(doc, st, i))) return true;
  return (mask & kReclaim) && WithoutStress(ReclaimTarget(doc, st, i));
}

// The first layer not heavier than the water that lies, in part, below the water, below `from` and
// above depth z: one whose weight a stress at z measured from `from` down takes in. -1 when there is
// none (nothing lies between, as for a test on the excavation's bottom).
int LightLayerAbove(const BoringRecord& doc, double from, double z, double gammaW) {
  const double wetFrom = std::max(doc.groundwaterDepth, from);
  double top = 0.0;
  for (int j = 0; j < doc.layerCount; ++j) {
    const double bottom = doc.layerBottom[j];
    const bool between = numlib::DepthBelow(std::min(bottom, z), std::max(top, wetFrom));
    if (between && doc.gammaSat[j] <= gammaW) return j;
    top = bottom;
  }
  return -1;
}

}  // namespace

std::optional<std::string> NoEffectiveStressStop(const BoringRecord& doc, const StressTable& st,
                                                 std::uint32_t mask, double gammaW,
                                                 const std::vector<int>& layerRows) {
  // The stress at the time of the earthquake is measured from an excavation's bottom down.
  const double excavated = std::max(-doc.fillThickness, 0.0);
  for (int i = 0; i < doc.testCount; ++i) {
    if (!AStandardFindsNoStress(doc, st, mask, i)) continue;
    const double z = doc.calcDepth[i];
    const int light = LightLayerAbove(doc, st.sigmaVe[i] <= 0.0 ? 0.0 : excavated, z, gammaW);
    if (light < 0) continue;
    const char* unit = calcmsg::UnitWeightUnit(g_DisplayUnit);
    const std::string text = cnum::Format(calcmsg::kNoEffectiveStress, z,
                                          static_cast<double>(doc.gammaSat[light]), unit, gammaW, unit);
    return calcmsg::StopText(text.c_str(), calcmsg::PageWhere(calcmsg::kSoilPageCaption, layerRows[light]));
  }
  return std::nullopt;
}
