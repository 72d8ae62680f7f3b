// SPDX-License-Identifier: MIT
// Calculation layers: the ground between the start depth and a depth limit, cut at every layer
// bottom strictly between them.
#pragma once

#include <cstdint>

#include "numlib/onebased.h"

namespace numlib {

// Metres. The integrals stop here unless a caller's mode deepens the limit; the nearest-point rules
// of empty layers in PL and Dcy never look below it, whatever the limit.
inline constexpr double kStandardDepthLimit = 20.0;

struct CalcLayers {
  OneBased<double> top;
  OneBased<double> bottom;
  OneBased<std::int32_t> count;   // collected points the calculation layer holds (see CutCalcLayers)
  OneBased<std::int32_t> source;  // 1-based soil layer holding the calculation layer
  OneBased<std::int32_t> first;   // 1-based index of its first collected point; untouched if none
};

// Fills layers[1..c] from the sorted layerBottom[1..nLayers] and the n collected depths and returns
// c, 0 when no layer bottom lies below topDepth. The arrays need nLayers + 1 entries. source always
// names a layer in 1..nLayers when c > 0. The last calculation layer ends at limit (metres), or at
// the deepest bottom when that lies above it; a bottom on the limit (within kSameDepth of
// numlib/layermembership.h) is the limit, not a cut. A calculation layer holds the points its soil
// layer holds: a point on its bottom but not one on its top, except that the first holds a point at
// topDepth unless a layer ends there. So a point on the limit belongs to the last calculation layer.
int CutCalcLayers(int nLayers, int n, double topDepth, OneBased<const double> layerBottom,
                  OneBased<const double> workDepth, const CalcLayers& layers, double limit);

}  // namespace numlib
