// SPDX-License-Identifier: MIT
// Integral of a per-point weight over one calculation layer.
#pragma once

#include <cstdint>

#include "numlib/calclayers.h"
#include "numlib/onebased.h"

namespace numlib {

struct LayerIntegralInput {
  int c;                                // number of calculation layers
  int n;                                // number of collected points
  OneBased<const double> top;           // calculation layers
  OneBased<const double> bottom;
  OneBased<const std::int32_t> count;
  OneBased<const std::int32_t> first;
  OneBased<const double> workDepth;     // collected points
  OneBased<const double> weight;
};

// Integral over calculation layer i of weight x factor (each term multiplied by factor):
// - a layer with points: each point stands for the slice between the midpoints to its
//   neighbours in the layer (the layer top and bottom at the ends);
// - an empty first layer: the point nearest to its centre among top[1] <= z <= bound, ties to
//   the deeper point;
// - an empty last layer, or a middle one with an empty neighbour: nearest among the same points,
//   ties to the shallower point;
// (a point on top[1] or on bound, within kSameDepth of numlib/layermembership.h, is among them).
// - an empty middle layer between two layers with points: split at the midpoint of the points
//   on either side.
// Never negative.
double IntegrateCalcLayer(const LayerIntegralInput& in, int i, double factor, double bound);

// Sum of IntegrateCalcLayer over the c calculation layers of `layers` (as CutCalcLayers left them
// for the n points of workDepth), leaving out those whose soil layer is flagged 1 in layerFlag.
double IntegrateLiquefiableLayers(int c, int n, const CalcLayers& layers,
                                  OneBased<const double> workDepth, OneBased<const double> weight,
                                  OneBased<const std::int32_t> layerFlag, double factor,
                                  double bound);

}  // namespace numlib
