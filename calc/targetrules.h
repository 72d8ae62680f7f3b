// SPDX-License-Identifier: MIT
// Which tests a standard judges. The FL routines decide with these, and so does the notice of the
// tests left out only because a value was not entered, so both always agree. A D50 below 0 is one
// that was not entered (an empty cell of the test page).
#pragma once

struct BoringRecord;
struct StressTable;

enum class TargetVerdict {
  kJudged,
  kNotTarget,   // left out by its depth, the groundwater, its stresses or its soil
  kD50Missing,  // left out only because its D50 was not entered
};

// Test i of a road-type standard (RoadFamilyStandard; wholeDepth as CalcRoadFL takes it).
TargetVerdict RoadFamilyTarget(const BoringRecord& doc, const StressTable& st, int i, int standard,
                               int wholeDepth);

// Test i of the three-term standards (older road bridge, fire-service new standard and its client-site
// variant). depthLimit: the deepest stored calculation depth judged, in metres; zeroStressExcludes:
// whether a test without effective stress is left out (not a fire-service test with a given L).
TargetVerdict ThreeTermTarget(const BoringRecord& doc, const StressTable& st, int i, double depthLimit,
                              bool zeroStressExcludes);
