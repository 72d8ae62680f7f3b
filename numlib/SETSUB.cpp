// SPDX-License-Identifier: MIT
#include "numlib/ostracalc.h"
#include "numlib/settlement.h"

// The dim argument is ignored. A nonzero *wholeDepth selects whole-depth integration, and *result
// takes the settlement under the current strain curves.
extern "C" __attribute__((visibility("default"))) void SETSUB(
    std::int32_t* nLayers, std::int32_t* nPoints, double* topDepth, std::int32_t* /*dim*/,
    double* layerBottom, std::int32_t* layerFlag, double* pointN, double* pointSigma,
    double* pointFL, double* workDepth, double* workN, double* workSigma, double* workFL,
    double* workStrain, double* calcTop, double* calcBottom, std::int32_t* calcCount,
    std::int32_t* calcFirst, std::int32_t* calcSource, double* pointDepth,
    std::int32_t* wholeDepth, double* result) {
  // The pointers are listed in SettlementArrays' member order, which must stay aligned with the
  // parameter names they come from.
  const numlib::SettlementArrays<double> arrays{
      layerBottom, layerFlag, pointN,     pointSigma, pointFL,   workDepth,
      workN,       workSigma, workFL,     workStrain, calcTop,   calcBottom,
      calcCount,   calcFirst, calcSource, pointDepth};
  *result = numlib::IntegrateSettlement(*nLayers, *nPoints, *topDepth, arrays, *wholeDepth != 0,
                                        numlib::StrainCurveEdition::kCurrent);
}
