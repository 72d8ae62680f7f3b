// SPDX-License-Identifier: MIT
#include <type_traits>

#include "numlib/calclayers.h"
#include "numlib/pointintegration.h"
#include "numlib/vrndll/vrndll.h"

// Exported with C linkage and default visibility so a host can find it by name. dim is ignored,
// the pointers are packed into one struct, and the single integrated value is written through
// result.
extern "C" __attribute__((visibility("default"))) void PLSUB(
    std::int32_t nLayers, std::int32_t nPoints, double topDepth, std::int32_t /*dim*/,
    double* layerBottom, std::int32_t* layerFlag, double* calcTop, double* calcBottom,
    std::int32_t* calcCount, std::int32_t* calcSource, double* workDepth, double* workValue,
    double* workWeight, std::int32_t* calcFirst, double* pointDepth, double* pointValue,
    double* result) {
  // The pointers are taken by position, so their order here decides which array lands in which
  // field.
  const numlib::PointIntegrationArrays arrays{layerBottom, layerFlag,  calcTop,    calcBottom,
                                              calcCount,   calcSource, workDepth,  workValue,
                                              workWeight,  calcFirst,  pointDepth, pointValue};
  *result = numlib::IntegratePoints(nLayers, nPoints, topDepth, arrays, numlib::kStandardDepthLimit,
                                    numlib::PointWeight::kPotentialIndex);
}

// The build fails if this signature drifts from vrndll::PlsubFunction, the type that hosts cast
// the looked-up address to.
static_assert(std::is_same_v<decltype(PLSUB), vrndll::PlsubFunction>);
