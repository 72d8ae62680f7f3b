// SPDX-License-Identifier: MIT
// Which tests a standard judges, one rule per standard. The FL routines decide with these; so do the
// notices of the tests left out for one reason alone (leftouttests.h: a value not entered, a depth
// where γd has reached 0), the stop of layers that leave a judged test no effective stress
// (effectivestressstop.h) and the depth the last layer is deepened to (calcpreparation.h); so all of
// them always agree. A D50 below 0 is one that was not entered (an empty cell of the test page).
#pragma once

#include <cstdint>

struct BoringRecord;
struct StressTable;

// What a standard's rule says of a test. Of a test without effective stress (either of the two
// verdicts that say so) layers not heavier than the water stop the run first (effectivestressstop.h);
// otherwise (a test on the surface with the water there, a test above an excavation's bottom) each
// standard does what it does without effective stress, whichever stress it lacks: the road-type and
// three-term standards leave the test out, the building guideline judges it as liquefied, the port and
// reclaimed-land standards rank it without an acceleration.
enum class TargetVerdict {
  kJudged,
  kNotTarget,  // left out by its depth, the groundwater, its soil or its grain size
  // Judged by its depth, the groundwater, its soil and its grain size, but its L is a load times the
  // reduction factor γd = 1 − c·z, and the depth z, as the standard measures it, lies where γd has
  // reached 0 (GammaDSpent): an L of 0 or below would read as liquefied. Decided before the stresses
  // and D50, so such a test never stops the run and is named by its own notice only. Every standard
  // leaves it out.
  kGammaDNotPositive,
  // Judged by every other rule, but the stored effective stress (at the time of the test) is one the
  // standard's formulas cannot take: below 0, or 0 where they divide by it or take its root.
  kNoEffectiveStress,
  // Judged by every other rule and by the stored stress, but the stress at the time of the earthquake
  // (road-type and port standards), which an excavation takes away above its bottom, is one the
  // formulas cannot take.
  kNoStressAtTheEarthquake,
  kD50Missing,  // left out only because its D50 was not entered
};

// The depth in metres at which the reduction factor γd = 1 − slope·z reaches 0: 1/slope, infinite for
// a slope of 0 or less.
double GammaDZeroDepth(double slope);
// Whether γd = 1 − slope·z has reached 0 at depth z (m): z at or below GammaDZeroDepth, a depth within
// numlib::kSameDepth of it lying on it.
bool GammaDSpent(double z, double slope);

// The depth rule of the road-type standards: test i's depth with the fill or the excavation
// (BoringRecord::GetCalcDepth) at or above the judgement depth limit, or any depth with wholeDepth.
bool RoadFamilyJudgesDepth(const BoringRecord& doc, int i, int wholeDepth);

// Whether a standard of `mask` judges test i by its depth rule alone: building 2019 and the port at
// every depth, the road-type standards by RoadFamilyJudgesDepth (with the document's whole-depth
// switch for H14, H24 and H29), the others at the stored depth down to the judgement depth limit.
bool DepthJudgedBy(const BoringRecord& doc, int i, std::uint32_t mask);

// Test i of a road-type standard (RoadFamilyStandard; wholeDepth as CalcRoadFL takes it). Its depth
// is the one with the fill or the excavation (BoringRecord::GetCalcDepth); γd has the slope
// g_GammaDSlope, unless its L is given or comes from τmax. Reads the stored effective stress (N1,
// which takes 0) and the one at the time of the earthquake (L, which divides by it:
// kNoStressAtTheEarthquake when it is 0 or less).
TargetVerdict RoadFamilyTarget(const BoringRecord& doc, const StressTable& st, int i, int standard,
                               int wholeDepth);

// Test i of the three-term standards (older road bridge, fire-service new standard and its client-site
// variant). depthLimit: the deepest stored calculation depth judged, in metres. Reads the stored
// effective stress (R1, which takes 0; L); zeroStressExcludes: whether L divides by it (not a
// fire-service test with a given L).
TargetVerdict ThreeTermTarget(const BoringRecord& doc, const StressTable& st, int i, double depthLimit,
                              bool zeroStressExcludes);

// Test i of the building foundation guideline (building::kKind2001 for 1988 and 2001, which judge down
// to the judgement depth limit; building::kKind2019 at every depth, where γd, of the slope
// building::kGammaDSlope at the stored depth, can reach 0 unless its L is given or comes from τmax).
// Reads the stored effective stress (CN, L: neither takes 0).
TargetVerdict BuildingTarget(const BoringRecord& doc, const StressTable& st, int i, int kind);

// Whether test i is ranked on the port zone chart (port and reclaimed land): its grain-range flag is
// set and it lies at or below the water.
bool RankedOnTheZoneChart(const BoringRecord& doc, int i);

// Test i of the port standard: ranked on the zone chart outside a non-liquefiable layer, at every
// depth. Reads the stored effective stress (N65, Dr: both take 0) and the one at the time of the
// earthquake (the acceleration, which divides by it: kNoStressAtTheEarthquake when it is 0 or less).
TargetVerdict PortTarget(const BoringRecord& doc, const StressTable& st, int i);

// Test i of the reclaimed-land handbook: every test down to the judgement depth limit. Reads the
// stored effective stress (N', which takes 0; the accelerations).
TargetVerdict ReclaimTarget(const BoringRecord& doc, const StressTable& st, int i);
