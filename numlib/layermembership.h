// SPDX-License-Identifier: MIT
// Which layer a depth belongs to, and on which side of a level it lies: one rule for the FL
// judgement, the PL, Dcy and settlement integrations, the conversion, the pages and the figures. A
// depth within kSameDepth of a boundary or a level lies on it. A layer holds the depths below its top
// down to and including its bottom, so a calculation point on a boundary belongs to the layer above
// it. A top that no layer above ends at (the ground surface, the groundwater where an integration
// starts, or a start depth inside a layer) is held as well.
#pragma once

#include <cmath>

namespace numlib {

// Metres. A point this close to a layer boundary or a level lies on it: a calculation depth is
// start + penetration / 200 in binary floating point (7.15 + 0.15 is 7.300000000000001, 1.15 + 0.15
// is 1.2999999999999998), while the data are given to the millimetre at most.
inline constexpr double kSameDepth = 1.0e-6;

inline bool OnBoundary(double boundary, double depth) { return std::fabs(depth - boundary) <= kSameDepth; }

// Where a depth lies against a level (the groundwater, a depth limit, a layer boundary), depths
// growing downwards; a depth on the level is "at" it. Each is false for a depth or a level that is
// not a number, as the plain comparison it stands for.
inline bool DepthAbove(double depth, double level) { return depth < level && !OnBoundary(level, depth); }
inline bool DepthBelow(double depth, double level) { return depth > level && !OnBoundary(level, depth); }
inline bool DepthAtOrAbove(double depth, double level) { return depth <= level || OnBoundary(level, depth); }
inline bool DepthAtOrBelow(double depth, double level) { return depth >= level || OnBoundary(level, depth); }

// Depths in metres. topIsBoundary: a layer above ends at top, so a depth on it belongs to that
// layer; otherwise a depth on top is held.
inline bool LayerHoldsDepth(double top, double bottom, bool topIsBoundary, double depth) {
  const bool belowTop = topIsBoundary ? DepthBelow(depth, top) : DepthAtOrBelow(depth, top);
  return belowTop && DepthAtOrAbove(depth, bottom);
}

}  // namespace numlib
