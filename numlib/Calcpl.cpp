// SPDX-License-Identifier: MIT
#include "numlib/layerintegral.h"
#include "numlib/ostracalc.h"

// Every argument arrives by pointer. The integral of calculation layer *i is written to *part,
// with factor 1.0 and the standard depth limit.
extern "C" __attribute__((visibility("default"))) void calcpl(
    std::int32_t* c, std::int32_t* n, double* calcTop, double* calcBottom, double* workDepth,
    double* weight, std::int32_t* calcCount, std::int32_t* i, std::int32_t* calcFirst,
    double* part) {
  using numlib::OneBased;
  // The arrays are wrapped as OneBased, so index 1 addresses the first element passed.
  const numlib::LayerIntegralInput input{*c,
                                         *n,
                                         OneBased<const double>(calcTop),
                                         OneBased<const double>(calcBottom),
                                         OneBased<const std::int32_t>(calcCount),
                                         OneBased<const std::int32_t>(calcFirst),
                                         OneBased<const double>(workDepth),
                                         OneBased<const double>(weight)};
  *part = numlib::IntegrateCalcLayer(input, *i, 1.0, numlib::kStandardDepthLimit);
}
