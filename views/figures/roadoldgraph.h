// SPDX-License-Identifier: MIT
// Result sheet of the older road-bridge specifications (FigureKind 0): A4 landscape, the layer table
// with the boring log, the per-point table of the simplified judgement (N, σv, σv′, D50, Fc, R, L,
// FL, judgement, DE), the N-value and FL plot, the seismic coefficients Cz, CG, CI and ks, and the PL
// box with its danger class. Depths and stresses are the stored values (no fill added).
#pragma once

#include <string>

#include "views/figures/figureinputs.h"

struct RoadOldResult;

namespace figures {

// Draws the sheet; `result` is the older road-bridge record (null: the sheet without rows and PL
// value). Without a document there is no title block, groundwater mark or row; without
// inputs.params no seismic coefficient. Leaves the context with left/top alignment, opaque
// background, stock font, pen and white brush.
void DrawRoadOldGraph(const FigureCall& call, const FigureInputs& inputs, const RoadOldResult* result);

// The reduction coefficient label of this sheet: "1" above 0.999, "2/3" above 0.665, "1/3" above
// 0.332, else "0".
std::string RoadOldDeLabel(double de);

}  // namespace figures
