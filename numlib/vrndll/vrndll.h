// SPDX-License-Identifier: MIT
// Interface of libvrndll.so, the older build of the PL and settlement integration. It exports
// PLSUB and SETSUB (the names its Windows build decorated as _PLSUB@72 and _SETSUB@88) with the
// counts, the start depth and dim passed by value; every array is passed by pointer to its
// element 1, as in numlib/ostracalc.h. The depth limit is always 20 m. The two names clash with
// libostracalc's, so the library is only ever opened on its own (dlopen with RTLD_LOCAL); the
// function types below are what a host casts the looked-up addresses to.
#pragma once

#include <cstdint>

namespace vrndll {

// PL over the liquefiable layers from topDepth down to 20 m; arrays and meanings as PLSUB of
// numlib/ostracalc.h.
using PlsubFunction = void(std::int32_t nLayers, std::int32_t nPoints, double topDepth,
                           std::int32_t dim, double* layerBottom, std::int32_t* layerFlag,
                           double* calcTop, double* calcBottom, std::int32_t* calcCount,
                           std::int32_t* calcSource, double* workDepth, double* workValue,
                           double* workWeight, std::int32_t* calcFirst, double* pointDepth,
                           double* pointValue, double* result);

// Settlement in metres down to 20 m; as SETSUB of numlib/ostracalc.h without wholeDepth, with N
// as 32-bit integers (pointN, workN). The strain curves differ from the current build in that the
// Dr 40 curve is cut at FL 0.89 instead of 0.94.
using SetsubFunction = void(std::int32_t nLayers, std::int32_t nPoints, double topDepth,
                            std::int32_t dim, double* layerBottom, std::int32_t* layerFlag,
                            std::int32_t* pointN, double* pointSigma, double* pointFL,
                            double* workDepth, std::int32_t* workN, double* workSigma,
                            double* workFL, double* workStrain, double* calcTop,
                            double* calcBottom, std::int32_t* calcCount, std::int32_t* calcFirst,
                            std::int32_t* calcSource, double* pointDepth, double* result);

}  // namespace vrndll
