// SPDX-License-Identifier: MIT
// Result sheet of the port facility standard H30 (FigureKind 3): A4 landscape, the boring log and
// layer values, one row per test point with stresses, Fc, Ip, τmax, nef, Dr, d1, cα, the two
// equivalent N-values, the equivalent acceleration, the grain range and the predicted rank I-IV.
#pragma once

#include "views/figures/figureinputs.h"
#include "views/figures/figurelayout.h"

struct PortResult;

namespace figures {

// Draws the sheet. Without a document the heading items and the rows are left out; without the
// stress table or `result` the rows are left out. Leaves the context with its defaults.
void DrawPortGraph(const FigureCall& call, const FigureInputs& inputs, const PortResult* result);

// Depth scale of the sheet: Q = the last calculation depth rounded up, at least 21 (21 without a
// document or tests, at most 230); (230 div Q) / 2 mm per metre from y 71.
DepthScale PortDepthScale(const BoringRecord* document);

}  // namespace figures
