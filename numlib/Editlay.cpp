// SPDX-License-Identifier: MIT
#include "numlib/calclayers.h"
#include "numlib/ostracalc.h"

// Splits the nLayers layers into calculation layers along the n work depths, down to *limit. The
// calc arrays are outputs indexed from 1, and the number of calculation layers made goes into *c.
extern "C" __attribute__((visibility("default"))) void editlay(
    std::int32_t* nLayers, std::int32_t* n, double* topDepth, double* layerBottom,
    double* workDepth, double* calcTop, double* calcBottom, std::int32_t* calcCount,
    std::int32_t* calcSource, std::int32_t* calcFirst, std::int32_t* c, double* limit) {
  using numlib::OneBased;
  *c = numlib::CutCalcLayers(
      *nLayers, *n, *topDepth, OneBased<const double>(layerBottom), OneBased<const double>(workDepth),
      {OneBased<double>(calcTop), OneBased<double>(calcBottom), OneBased<std::int32_t>(calcCount),
       OneBased<std::int32_t>(calcSource), OneBased<std::int32_t>(calcFirst)},
      *limit);
}
