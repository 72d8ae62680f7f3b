// SPDX-License-Identifier: MIT
#include "numlib/layerintegral.h"
#include "numlib/ostracalc.h"
#include "numlib/settlement.h"

// Like calcpl, but it integrates workStrain with kStrainPercentFactor down to the caller's *limit,
// not the standard limit.
extern "C" __attribute__((visibility("default"))) void setcalc(
    std::int32_t* c, std::int32_t* n, double* calcTop, double* calcBottom, double* workDepth,
    std::int32_t* calcCount, std::int32_t* i, std::int32_t* calcFirst, double* workStrain,
    double* part, double* limit) {
  using numlib::OneBased;
  // The strain array takes the weight slot of the input, and every array is indexed from 1.
  const numlib::LayerIntegralInput input{*c,
                                         *n,
                                         OneBased<const double>(calcTop),
                                         OneBased<const double>(calcBottom),
                                         OneBased<const std::int32_t>(calcCount),
                                         OneBased<const std::int32_t>(calcFirst),
                                         OneBased<const double>(workDepth),
                                         OneBased<const double>(workStrain)};
  *part = numlib::IntegrateCalcLayer(input, *i, numlib::kStrainPercentFactor, *limit);
}
