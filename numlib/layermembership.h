// SPDX-License-Identifier: MIT
// Which layer a depth belongs to, one rule for the FL judgement and for the PL, Dcy and settlement
// integrations: a layer holds the depths below its top down to and including its bottom, so a
// calculation point on a boundary belongs to the layer above it. A top that no layer above ends at
// (the ground surface, or a start depth inside a layer) is held as well.
#pragma once

#include <cmath>

namespace numlib {

// Metres. A point this close to a layer boundary lies on it: a calculation depth is start +
// penetration / 200 in binary floating point (7.15 + 0.15 is 7.300000000000001), while the data
// are given to the millimetre at most.
inline constexpr double kSameDepth = 1.0e-6;

inline bool OnBoundary(double boundary, double depth) { return std::fabs(depth - boundary) <= kSameDepth; }

// Depths in metres. topIsBoundary: a layer above ends at top, so a depth on it belongs to that
// layer; otherwise top is compared exactly, as the groundwater depth is by the FL judgement.
inline bool LayerHoldsDepth(double top, double bottom, bool topIsBoundary, double depth) {
  const bool belowTop = topIsBoundary ? depth > top && !OnBoundary(top, depth) : top <= depth;
  return belowTop && (depth <= bottom || OnBoundary(bottom, depth));
}

}  // namespace numlib
