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

// Where an integration stops (metres). A point exactly at the limit counts in the last calculation
// layer only when the limit is the bottom of the layer that holds the point (the deep modes take it
// from there); at the standard 20 m it counts in no calculation layer.
struct DepthLimit {
  double depth;
  bool isLayerBottom;
};
inline constexpr DepthLimit kStandardLimit{kStandardDepthLimit, false};

// Whether a point at depth lies no deeper than the limit (on it, for a layer-bottom limit, within
// kSameDepth of numlib/layermembership.h).
bool ReachesDepth(DepthLimit limit, double depth);

struct CalcLayers {
  OneBased<double> top;
  OneBased<double> bottom;
  OneBased<std::int32_t> count;   // collected points the calculation layer holds (see CutCalcLayers)
  OneBased<std::int32_t> source;  // 1-based soil layer holding the calculation layer
  OneBased<std::int32_t> first;   // 1-based index of its first collected point; untouched if none
};

// Fills layers[1..c] from the sorted layerBottom[1..nLayers] and the n collected depths and returns
// c, 0 when no layer bottom lies below topDepth. The arrays need nLayers + 1 entries. source always
// names a layer in 1..nLayers when c > 0. A calculation layer holds the points its soil layer holds
// (numlib/layermembership.h): a point on its bottom but not one on its top, except that the first
// holds a point at topDepth unless a layer ends there.
int CutCalcLayers(int nLayers, int n, double topDepth, OneBased<const double> layerBottom,
                  OneBased<const double> workDepth, const CalcLayers& layers, DepthLimit limit);

}  // namespace numlib
