// SPDX-License-Identifier: MIT
// Result sheet of the building foundation guideline of 1988 (FigureKind 2): A4 landscape, the
// building sheet frame with a 21 m scale, the boring log and layer values, one row per calculation
// point with stresses, grain data, corrected N-value, R, L, FL, judgement and the reduction
// coefficient, the N-value and FL plot, with the [BUILD] PL switch the PL box, and the legends.
// Depths, elevation, groundwater level and stresses are the stored values (no fill added).
#pragma once

#include "views/figures/figureinputs.h"

struct BuildResult;

namespace figures {

// Draws the sheet; `result` is the record shared by the 1988 and 2001 assessments (null: the sheet
// without rows, M, αmax and PL value). Without a document there is no information line,
// groundwater mark or row. Leaves the context with left/top alignment, opaque background, stock
// font, pen and white brush.
void DrawBuildGraph1988(const FigureCall& call, const FigureInputs& inputs, const BuildResult* result);

}  // namespace figures
