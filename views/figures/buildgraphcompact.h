// SPDX-License-Identifier: MIT
// The compact result sheet of the building foundation guideline (FigureKind 20): A4 portrait at
// 10 mm per metre, the boring log with the layer bottoms and soil names, one row per calculation
// point with depth, N, R, L, FL and judgement (liquefiable rows greyed), the N-value and FL plot, PL
// with its rank and the settlement, and the legends. Depths are the stored values (no fill added).
#pragma once

#include "views/figures/figureinputs.h"

struct BuildResult;

namespace figures {

// Draws the sheet; `result` is the record shared by the 1988 and 2001 assessments (null: no M,
// αmax, PL, settlement or rows). Without a document there is no elevation, groundwater level or
// row. Leaves the context with left/top alignment, opaque background, stock font, pen and white brush.
void DrawBuildGraphCompact(const FigureCall& call, const FigureInputs& inputs, const BuildResult* result);

}  // namespace figures
