// SPDX-License-Identifier: MIT
// Zone chart of the port facility standard (FigureKind 4, A4 portrait): the test points on the chart
// of equivalent acceleration against equivalent N-value with the boundaries of ranks I-IV, each
// point plotted by the equivalent N-value that gave its rank.
#pragma once

#include "views/figures/figureinputs.h"
#include "views/figures/zonechart.h"

struct PortResult;

namespace figures {

// Draws the chart; points only with a document, the stress table and `result`. Leaves the context
// with its defaults.
void DrawPortSubGraph(const FigureCall& call, const FigureInputs& inputs, const PortResult* result);

// The marks of the port chart: tests at or below the groundwater level with grading class 1 that are
// judged; selector 1 plots equivalent N-value 1, selector 2 value 2; any other selector puts the depth
// on the not-plotted list. Marks with an N-value or acceleration of 0 or less are left out.
void SelectPortMarks(const BoringRecord& doc, const PortResult& result, ZoneChartPage* page);

}  // namespace figures
