// SPDX-License-Identifier: MIT
#include "numlib/ostracalc.h"

#include "numlib/calclayers.h"
#include "numlib/layermembership.h"
#include "numlib/onebased.h"
#include "numlib/pointintegration.h"

namespace {

constexpr std::int32_t kDeepMode = 1;

numlib::PointIntegrationArrays Arrays(double* layerBottom, std::int32_t* layerFlag,
                                      double* calcTop, double* calcBottom,
                                      std::int32_t* calcCount, std::int32_t* calcSource,
                                      double* workDepth, double* workValue, double* workWeight,
                                      std::int32_t* calcFirst, double* pointDepth,
                                      double* pointValue) {
  return {layerBottom, layerFlag, calcTop,    calcBottom, calcCount,  calcSource,
          workDepth,   workValue, workWeight, calcFirst,  pointDepth, pointValue};
}

// In the deep mode the limit follows the deepest depth left in workDepth[1..nPoints] (the
// collected depths of the PL run on the same arrays): below 20 m it becomes the bottom of the layer
// holding that depth, the first bottom in the caller's order at or below it (a point on a bottom
// belongs to the layer it closes, and one on 20 m to the standard limit). When no bottom lies there
// the limit stays 20 m.
double DcyDepthLimit(std::int32_t nLayers, std::int32_t nPoints, const double* layerBottom,
                     std::int32_t calcSourceOnEntry, const double* workDepth) {
  if (calcSourceOnEntry != kDeepMode) return numlib::kStandardDepthLimit;
  const numlib::OneBased<const double> depth(workDepth);
  const numlib::OneBased<const double> bottom(layerBottom);
  double deepest = 0.0;
  for (int j = 1; j <= nPoints; ++j) {
    if (depth[j] > deepest) deepest = depth[j];
  }
  if (numlib::DepthAtOrAbove(deepest, numlib::kStandardDepthLimit)) return numlib::kStandardDepthLimit;
  for (int i = 1; i <= nLayers; ++i) {
    if (numlib::DepthAtOrAbove(deepest, bottom[i])) return bottom[i];
  }
  return numlib::kStandardDepthLimit;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) void PLSUB(
    std::int32_t* nLayers, std::int32_t* nPoints, double* topDepth, std::int32_t* /*dim*/,
    double* layerBottom, std::int32_t* layerFlag, double* calcTop, double* calcBottom,
    std::int32_t* calcCount, std::int32_t* calcSource, double* workDepth, double* workValue,
    double* workWeight, std::int32_t* calcFirst, double* pointDepth, double* pointValue,
    double* result) {
  *result =
      numlib::IntegratePoints(*nLayers, *nPoints, *topDepth,
                              Arrays(layerBottom, layerFlag, calcTop, calcBottom, calcCount, calcSource,
                                     workDepth, workValue, workWeight, calcFirst, pointDepth, pointValue),
                              numlib::kStandardDepthLimit, numlib::PointWeight::kPotentialIndex);
}

__attribute__((visibility("default"))) void DCYSUB(
    std::int32_t* nLayers, std::int32_t* nPoints, double* topDepth, std::int32_t* /*dim*/,
    double* layerBottom, std::int32_t* layerFlag, double* calcTop, double* calcBottom,
    std::int32_t* calcCount, std::int32_t* calcSource, double* workDepth, double* workValue,
    double* workWeight, std::int32_t* calcFirst, double* pointDepth, double* pointValue,
    double* result) {
  // Decided before anything is sorted or written: the mode flag and workDepth are outputs too.
  const double limit = DcyDepthLimit(*nLayers, *nPoints, layerBottom, calcSource[0], workDepth);
  *result = numlib::IntegratePoints(
      *nLayers, *nPoints, *topDepth,
      Arrays(layerBottom, layerFlag, calcTop, calcBottom, calcCount, calcSource, workDepth,
             workValue, workWeight, calcFirst, pointDepth, pointValue),
      limit, numlib::PointWeight::kStrainPercent);
}

}  // extern "C"
