// SPDX-License-Identifier: MIT
// Small chart sheet of the fire-service first-stage standard (FigureKind 5, 124 x 170 mm): the
// critical-N charts of regions A and B one above the other, the points of the site's region plotted
// by fines content and N-value as open circles.
#pragma once

#include "views/figures/figureinputs.h"

namespace figures {

// Draws the sheet; points only with a document and a stress table (inputs.params gives the region,
// region B without it). Leaves the context with its defaults.
void DrawFireStage1Chart(const FigureCall& call, const FigureInputs& inputs);

// Paper x offset (mm) from the chart origin of a fines content: 2 mm per % up to the 35 % step, then
// 1 mm per % as the axis labels 45 % at 80 mm, held at the grid's end (85 mm); 0 for Fc <= 0.
double Stage1ChartFcOffset(double fc);

}  // namespace figures
