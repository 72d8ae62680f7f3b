// SPDX-License-Identifier: MIT
// The settlement scheme: relative density and volumetric strain per collected point, integrated
// as strain x 0.01 over the calculation layers down to the depth limit.
#pragma once

#include <cstdint>

#include "numlib/straincurves.h"

namespace numlib {

// Strain in percent to a fraction, by the single-precision 0.01 the settlement has always used.
inline constexpr double kStrainPercentFactor = static_cast<double>(0.01f);

// The caller's arrays, each pointing at its element 1 (see numlib/ostracalc.h for their sizes).
// NValue is double in the current build and a 32-bit integer in the older one.
template <typename NValue>
struct SettlementArrays {
  double* layerBottom;  // sorted in place
  const std::int32_t* layerFlag;
  NValue* pointN;       // moved with pointDepth
  double* pointSigma;   // tf/m2 in, kgf/cm2 (x 0.1) out, moved with pointDepth
  double* pointFL;      // moved with pointDepth
  double* workDepth;
  NValue* workN;
  double* workSigma;
  double* workFL;
  double* workStrain;
  double* calcTop;
  double* calcBottom;
  std::int32_t* calcCount;
  std::int32_t* calcFirst;
  std::int32_t* calcSource;
  double* pointDepth;   // sorted in place
};

// Settlement in metres, never negative. The depth limit is 20 m, or with wholeDepth the bottom of
// the layer of the last collected point when that bottom lies at 20 m or deeper; a point on the
// limit counts in the last calculation layer (numlib/calclayers.h). The current build reads N
// through single precision; the older one takes the integer as it is.
template <typename NValue>
double IntegrateSettlement(int nLayers, int nPoints, double topDepth,
                           const SettlementArrays<NValue>& arrays, bool wholeDepth,
                           StrainCurveEdition edition);

// Strain in percent of each of n points (arrays from element 1).
template <typename NValue>
void FillStrains(int n, const double* fl, const NValue* nValue, const double* sigma,
                 double* strain, StrainCurveEdition edition);

}  // namespace numlib
