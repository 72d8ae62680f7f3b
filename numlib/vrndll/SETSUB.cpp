// SPDX-License-Identifier: MIT
#include <type_traits>

#include "numlib/settlement.h"
#include "numlib/vrndll/vrndll.h"

// Exported with C linkage. dim is ignored, N arrays are read as int32 through
// SettlementArrays<std::int32_t>, and the depth is not taken whole. Strains come from the older
// strain-curve edition, which cuts Dr 40 at FL 0.89.
extern "C" __attribute__((visibility("default"))) void SETSUB(
    std::int32_t nLayers, std::int32_t nPoints, double topDepth, std::int32_t /*dim*/,
    double* layerBottom, std::int32_t* layerFlag, std::int32_t* pointN, double* pointSigma,
    double* pointFL, double* workDepth, std::int32_t* workN, double* workSigma, double* workFL,
    double* workStrain, double* calcTop, double* calcBottom, std::int32_t* calcCount,
    std::int32_t* calcFirst, std::int32_t* calcSource, double* pointDepth, double* result) {
  // Positional, like the parameter list, so reordering either side silently swaps arrays.
  const numlib::SettlementArrays<std::int32_t> arrays{
      layerBottom, layerFlag, pointN,     pointSigma, pointFL,   workDepth,
      workN,       workSigma, workFL,     workStrain, calcTop,   calcBottom,
      calcCount,   calcFirst, calcSource, pointDepth};
  *result = numlib::IntegrateSettlement(nLayers, nPoints, topDepth, arrays, /*wholeDepth=*/false,
                                        numlib::StrainCurveEdition::kOlder);
}

// Keeps the exported type identical to vrndll::SetsubFunction, which hosts cast the dlsym result
// to.
static_assert(std::is_same_v<decltype(SETSUB), vrndll::SetsubFunction>);
