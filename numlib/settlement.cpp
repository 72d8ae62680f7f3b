// SPDX-License-Identifier: MIT
#include "numlib/settlement.h"

#include "numlib/calclayers.h"
#include "numlib/layerintegral.h"
#include "numlib/layermembership.h"
#include "numlib/onebased.h"
#include "numlib/pointcollection.h"

namespace numlib {
namespace {

// Held in single precision and widened when used, so the multiplier is the float value nearest
// 0.1. That differs in its low bits from the double 0.1.
constexpr float kTfPerM2ToKgfPerCm2 = 0.1f;

// The double overload rounds N to the nearest float before widening it. The integer overload
// converts exactly.
double DensityN(double n) { return static_cast<double>(static_cast<float>(n)); }
double DensityN(std::int32_t n) { return static_cast<double>(n); }

}  // namespace

// For each of the n points, takes a relative density from N and sigma', then a strain from FL and
// that density under the chosen curve edition. When n is 0, nothing is written.
template <typename NValue>
void FillStrains(int n, const double* fl, const NValue* nValue, const double* sigma,
                 double* strain, StrainCurveEdition edition) {
  const OneBased<const double> flAt(fl);
  const OneBased<const NValue> nAt(nValue);
  const OneBased<const double> sigmaAt(sigma);
  const OneBased<double> strainAt(strain);
  for (int j = 1; j <= n; ++j) {
    const double dr = RelativeDensity(DensityN(nAt[j]), sigmaAt[j]);
    strainAt[j] = VolumetricStrain(flAt[j], dr, edition);
  }
}

template <typename NValue>
double IntegrateSettlement(int nLayers, int nPoints, double topDepth,
                           const SettlementArrays<NValue>& arrays, bool wholeDepth,
                           StrainCurveEdition edition) {
  const OneBased<double> layerBottom(arrays.layerBottom);
  const OneBased<const std::int32_t> layerFlag(arrays.layerFlag);
  const OneBased<double> pointDepth(arrays.pointDepth);
  const OneBased<NValue> pointN(arrays.pointN);
  const OneBased<double> pointSigma(arrays.pointSigma);
  const OneBased<double> pointFL(arrays.pointFL);
  const OneBased<double> workDepth(arrays.workDepth);
  const OneBased<NValue> workN(arrays.workN);
  const OneBased<double> workSigma(arrays.workSigma);
  const OneBased<double> workFL(arrays.workFL);

  // Every input point is scaled, collected or not, before sorting. A second call on the returned
  // array scales it again, to 0.01 of the original.
  for (int j = 1; j <= nPoints; ++j) pointSigma[j] *= static_cast<double>(kTfPerM2ToKgfPerCm2);

  // FL, N and sigma' move with the depths, so the index p that CollectPoints passes names the same
  // point in every array.
  ExchangeSort(nPoints, pointDepth, pointFL, pointN, pointSigma);
  ExchangeSort(nLayers, layerBottom);

  const Collection collected = CollectPoints(
      nLayers, nPoints, topDepth, layerBottom, layerFlag, pointDepth, [&](int k, int p) {
        workDepth[k] = pointDepth[p];
        workFL[k] = pointFL[p];
        workN[k] = pointN[p];
        workSigma[k] = pointSigma[p];
      });
  const int n = collected.count;
  // Layers are walked in ascending order, so this is the deepest layer holding a collected point.
  // With nothing collected, 0.0 lies above 20 m and the limit stays at 20 m.
  const double lastBottom = collected.lastLayer > 0 ? layerBottom[collected.lastLayer] : 0.0;
  // With wholeDepth: a bottom of 25 gives a limit of 25, and 18 gives 20. A bottom of 19.9999995
  // lies on 20 m, so it becomes the limit itself.
  const double limit =
      wholeDepth && DepthAtOrBelow(lastBottom, kStandardDepthLimit) ? lastBottom : kStandardDepthLimit;

  // CutCalcLayers does not read the strains, so computing them before the cut changes nothing.
  FillStrains(n, arrays.workFL, arrays.workN, arrays.workSigma, arrays.workStrain, edition);

  const CalcLayers layers{OneBased<double>(arrays.calcTop), OneBased<double>(arrays.calcBottom),
                          OneBased<std::int32_t>(arrays.calcCount),
                          OneBased<std::int32_t>(arrays.calcSource),
                          OneBased<std::int32_t>(arrays.calcFirst)};
  // When c is 0, the sum below loops zero times and returns 0, so no early return is needed.
  const int c = CutCalcLayers(nLayers, n, topDepth, layerBottom, workDepth, layers, limit);
  // The strains stay in percent and the factor converts them. The bound is the limit itself, so
  // the nearest-point candidates reach a deepened limit, not just 20 m.
  return IntegrateLiquefiableLayers(c, n, layers, workDepth, OneBased<const double>(arrays.workStrain),
                                    layerFlag, kStrainPercentFactor, limit);
}

// The templates are defined only in this file, so each NValue kind the build uses is instantiated
// here. FillStrains is instantiated for double N so other files can link to it.
template double IntegrateSettlement<double>(int, int, double, const SettlementArrays<double>&,
                                            bool, StrainCurveEdition);
template double IntegrateSettlement<std::int32_t>(int, int, double,
                                                  const SettlementArrays<std::int32_t>&, bool,
                                                  StrainCurveEdition);
template void FillStrains<double>(int, const double*, const double*, const double*, double*,
                                  StrainCurveEdition);

}  // namespace numlib
