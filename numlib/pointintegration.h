// SPDX-License-Identifier: MIT
// The integration scheme of PL and Dcy: sort the points and layers, collect the points in
// liquefiable layers, cut the calculation layers down to a depth limit, weight every collected
// point and integrate the weights layer by layer.
#pragma once

#include <cstdint>

#include "numlib/calclayers.h"

namespace numlib {

// The caller's arrays, each pointing at its element 1 (see numlib/ostracalc.h for their sizes).
struct PointIntegrationArrays {
  double* layerBottom;        // sorted in place
  const std::int32_t* layerFlag;
  double* calcTop;
  double* calcBottom;
  std::int32_t* calcCount;
  std::int32_t* calcSource;
  double* workDepth;
  double* workValue;
  double* workWeight;         // written for points above the limit or on it
  std::int32_t* calcFirst;
  double* pointDepth;         // sorted in place
  double* pointValue;         // moved with pointDepth
};

enum class PointWeight {
  kPotentialIndex,  // (10 - 0.5 z)(1 - FL), at least 0
  kStrainPercent,   // strain / 100, at least 0
};

// Returns the integral from topDepth down to limit (metres; a point on it counts, see
// CutCalcLayers); 0 when no layer lies below topDepth. Layers whose flag is 1 contribute nothing.
// The nearest-point rules of empty layers stay within 20 m.
double IntegratePoints(int nLayers, int nPoints, double topDepth, const PointIntegrationArrays& arrays,
                       double limit, PointWeight weight);

}  // namespace numlib
