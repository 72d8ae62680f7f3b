// SPDX-License-Identifier: MIT
// Result sheet of the reclaimed-land handbook (FigureKind 10) in one of its four variants (τmax,
// lower limit, upper limit, arbitrary factor): A4 landscape, the boring log and layer values, one
// row per test down to 21 m with stresses, Fc, Ip, τmax, the equivalent N-value and acceleration,
// the grain range and the rank I-IV, a half-scale zone chart of the points and, for the simplified
// estimate (variants 1-3), the ground conditions it rests on.
#pragma once

#include "views/figures/figureinputs.h"

struct ReclaimResult;

namespace figures {

// Draws the sheet of `variant` (0-3; any other value is drawn as 3). Without a document the heading
// items, rows and chart points are left out; without the stress table or `result` the rows and
// points. Leaves the context with its defaults.
void DrawReclaimGraph(const FigureCall& call, const FigureInputs& inputs, const ReclaimResult* result,
                      VariantKind variant);

}  // namespace figures
