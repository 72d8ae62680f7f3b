// SPDX-License-Identifier: MIT
#include "numlib/pointintegration.h"

#include "numlib/layerintegral.h"
#include "numlib/layermembership.h"
#include "numlib/onebased.h"
#include "numlib/pointcollection.h"

namespace numlib {
namespace {

// Weight of one collected point, clamped at 0. For the potential index: depth 4 and FL 0.6 give
// (10 - 2)(0.4) = 3.2; FL 1.2 gives -1.6, stored as 0. Any point at 20 m gets 0, whatever its FL.
double Weight(PointWeight kind, double depth, double value) {
  const double w = kind == PointWeight::kPotentialIndex ? (10.0 - 0.5 * depth) * (1.0 - value)
                                                        : value / 100.0;
  return w > 0.0 ? w : 0.0;
}

}  // namespace

double IntegratePoints(int nLayers, int nPoints, double topDepth, const PointIntegrationArrays& arrays,
                       double limit, PointWeight weight) {
  const OneBased<double> layerBottom(arrays.layerBottom);
  const OneBased<const std::int32_t> layerFlag(arrays.layerFlag);
  const OneBased<double> pointDepth(arrays.pointDepth);
  const OneBased<double> pointValue(arrays.pointValue);
  const OneBased<double> workDepth(arrays.workDepth);
  const OneBased<double> workValue(arrays.workValue);
  const OneBased<double> workWeight(arrays.workWeight);

  // Sorting must come first: CollectPoints and CutCalcLayers need layerBottom ascending. With
  // pointDepth sorted, the work arrays come out in depth order, which the midpoint rule of
  // IntegrateCalcLayer needs.
  ExchangeSort(nPoints, pointDepth, pointValue);
  ExchangeSort(nLayers, layerBottom);

  const Collection collected = CollectPoints(
      nLayers, nPoints, topDepth, layerBottom, layerFlag, pointDepth, [&](int k, int p) {
        workDepth[k] = pointDepth[p];
        workValue[k] = pointValue[p];
      });
  const int n = collected.count;

  const CalcLayers layers{OneBased<double>(arrays.calcTop), OneBased<double>(arrays.calcBottom),
                          OneBased<std::int32_t>(arrays.calcCount),
                          OneBased<std::int32_t>(arrays.calcSource),
                          OneBased<std::int32_t>(arrays.calcFirst)};
  const int c = CutCalcLayers(nLayers, n, topDepth, layerBottom, workDepth, layers, limit);
  // Returning here leaves every workWeight entry as it was.
  if (c == 0) return 0.0;

  // Points below the limit lie in no calculation layer, so their weights are not written.
  for (int j = 1; j <= n; ++j) {
    if (DepthAtOrAbove(workDepth[j], limit)) workWeight[j] = Weight(weight, workDepth[j], workValue[j]);
  }
  // A factor of 1.0, because Weight already gives final units. The nearest-point search for empty
  // layers is capped at 20 m even when a caller deepens the limit.
  return IntegrateLiquefiableLayers(c, n, layers, workDepth, workWeight, layerFlag, 1.0,
                                    kStandardDepthLimit);
}

}  // namespace numlib
