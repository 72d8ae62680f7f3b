// SPDX-License-Identifier: MIT
// The shallow depth band of the reduction factors: the road-type and three-term DE tables and the
// 1988 building β take one column from 0 m down to and including 10 m.
#pragma once

#include "numlib/layermembership.h"

namespace depthband {

inline constexpr double kShallowBottom = 10.0;  // m

// Whether depth z (m) lies in 0-10 m, both ends included; a depth on either end (within
// numlib::kSameDepth, as a calculation depth carries rounding errors) lies on it.
inline bool InShallowBand(double z) {
  return numlib::DepthAtOrBelow(z, 0.0) && numlib::DepthAtOrAbove(z, kShallowBottom);
}

}  // namespace depthband
