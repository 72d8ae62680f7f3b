// SPDX-License-Identifier: MIT
// Full-page figure of the fire-service first-stage standard (FigureKind 6, A4 portrait): the
// critical-N charts of regions A and B at 1 mm per % and 2 mm per N with the liquefiable zone shaded,
// a legend, and the points of the site's region as black dots labelled with their depth.
#pragma once

#include "views/figures/figureinputs.h"

namespace figures {

// Draws the figure; without a document the charts carry no points and no boring number (inputs.params
// gives the region, region B without it). Leaves the context with its defaults.
void DrawFireStage1Figure(const FigureCall& call, const FigureInputs& inputs);

}  // namespace figures
