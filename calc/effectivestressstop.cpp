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

// The stresses the standards of `mask` lack at test i, where they would judge it by every other rule.
struct MissingStresses {
  // Set when a standard lacks the stress at the time of the test (TargetVerdict::kNoEffectiveStress).
  bool stored = false;
  // Set when a standard takes the stress at the time of the test but lacks the one at the time of the
  // earthquake (TargetVerdict::kNoStressAtTheEarthquake), which only an excavation takes away.
  bool atTheEarthquake = false;
};

MissingStresses MissingStressesAt(const BoringRecord& doc, const StressTable& st, std::uint32_t mask, int i) {
  using namespace calcmode;
  static const ResultStore kNoRecords;
  MissingStresses missing;
  const auto note = [&missing](TargetVerdict verdict) {
    missing.stored |= verdict == TargetVerdict::kNoEffectiveStress;
    missing.atTheEarthquake |= verdict == TargetVerdict::kNoStressAtTheEarthquake;
  };
  for (const RoadFamilyRun& run : RoadFamilyRuns(doc, kNoRecords))
    if (mask & run.bit) note(RoadFamilyTarget(doc, st, i, run.standard, run.wholeDepth));
  if (mask & kRoadOld) note(ThreeTermTarget(doc, st, i, g_JudgeDepthLimit, true));
  // A given L takes no stress (the client-site variant, which judges to the same depth, leaves a test
  // without stress out).
  if (mask & kFireNew) note(ThreeTermTarget(doc, st, i, g_JudgeDepthLimit, !(doc.lGiven[i] > 0.0)));
  if (mask & (kBuild1988 | kBuild2001)) note(BuildingTarget(doc, st, i, building::kKind2001));
  if (mask & kBuild2019) note(BuildingTarget(doc, st, i, building::kKind2019));
  if (mask & kPort) note(PortTarget(doc, st, i));
  if (mask & kReclaim) note(ReclaimTarget(doc, st, i));
  return missing;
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

// The first layer not heavier than the water that took a stress the standards lack at test i: the
// stored one is measured from the surface, the one at the time of the earthquake from an excavation's
// bottom down, which spans no layer the search from the surface does not. -1 when none did.
int LightLayerTaking(const BoringRecord& doc, const MissingStresses& missing, int i, double gammaW) {
  if (!missing.stored && !missing.atTheEarthquake) return -1;
  const double from = missing.stored ? 0.0 : std::max(-doc.fillThickness, 0.0);
  return LightLayerAbove(doc, from, doc.calcDepth[i], gammaW);
}

}  // namespace

std::optional<std::string> NoEffectiveStressStop(const BoringRecord& doc, const StressTable& st,
                                                 std::uint32_t mask, double gammaW,
                                                 const std::vector<int>& layerRows) {
  for (int i = 0; i < doc.testCount; ++i) {
    const int light = LightLayerTaking(doc, MissingStressesAt(doc, st, mask, i), i, gammaW);
    if (light < 0) continue;
    const double z = doc.calcDepth[i];
    const char* unit = calcmsg::UnitWeightUnit(g_DisplayUnit);
    const std::string text = cnum::Format(calcmsg::kNoEffectiveStress, z,
                                          static_cast<double>(doc.gammaSat[light]), unit, gammaW, unit);
    return calcmsg::StopText(text.c_str(), calcmsg::PageWhere(calcmsg::kSoilPageCaption, layerRows[light]));
  }
  return std::nullopt;
}
