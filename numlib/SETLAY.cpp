// SPDX-License-Identifier: MIT
#include "numlib/ostracalc.h"

extern "C" __attribute__((visibility("default"))) void setlay(
    std::int32_t* nLayers, std::int32_t* n, double* topDepth, double* layerBottom,
    double* workDepth, double* calcTop, double* calcBottom, std::int32_t* calcCount,
    std::int32_t* calcSource, std::int32_t* calcFirst, std::int32_t* c, double* limit) {
  // Every argument is passed on unchanged, so setlay and editlay cut calculation layers
  // identically.
  editlay(nLayers, n, topDepth, layerBottom, workDepth, calcTop, calcBottom, calcCount, calcSource,
          calcFirst, c, limit);
}
