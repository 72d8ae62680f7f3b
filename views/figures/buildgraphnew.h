// SPDX-License-Identifier: MIT
// Result sheet of the building foundation guideline, 2001 edition (FigureKind 13) and 2019 edition
// (FigureKind 23): A4 landscape, the boring log and layer values, one row per calculation point with
// stresses, grain data, corrected N-value, R, L, FL, judgement and β, the N-value and FL plot, the
// Dcy box with its degree, optionally the PL box, and the legends.
#pragma once

#include "views/figures/figureinputs.h"

struct BuildResult;

namespace figures {

// Draws the sheet; call.kind 13 selects the 2001 rules, any other kind the 2019 rules. `result` is
// the edition's record (null: the sheet without rows, Dcy and PL values). A sheet without a
// document carries no information line, groundwater mark or rows. Leaves the context with left/top
// alignment, opaque background, stock font, pen and white brush.
void DrawBuildGraphNew(const FigureCall& call, const FigureInputs& inputs, const BuildResult* result);

// The kind-23 entry: the same sheet.
inline void DrawBuildGraph2019(const FigureCall& call, const FigureInputs& inputs,
                               const BuildResult* result) {
  DrawBuildGraphNew(call, inputs, result);
}

// Depth range (m) of the sheet of a kind: 21 for kind 13, from the last calculation depth otherwise.
int BuildDepthRange(FigureKind kind, const BoringRecord* document);

}  // namespace figures
