// SPDX-License-Identifier: MIT
// Zone chart of the reclaimed-land handbook (FigureKind 11, A4 portrait) in one of its four variants:
// the test points down to 20 m on the chart of equivalent acceleration against equivalent N-value.
#pragma once

#include "views/figures/figureinputs.h"
#include "views/figures/zonechart.h"

struct ReclaimResult;

namespace figures {

// Draws the chart of `variant` (0-3); points only with a document, the stress table and `result`.
// Leaves the context with its defaults.
void DrawReclaimSubGraph(const FigureCall& call, const FigureInputs& inputs, const ReclaimResult* result,
                         VariantKind variant);

// The marks: tests before the first one deeper than 20 m, at or below the groundwater level, with
// grading class 1 and judged, at the variant's acceleration and the equivalent N-value.
void SelectReclaimMarks(const BoringRecord& doc, const ReclaimResult& result, VariantKind variant,
                        ZoneChartPage* page);

}  // namespace figures
