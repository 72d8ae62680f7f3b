// SPDX-License-Identifier: MIT
// Result sheet of the road bridge specifications H14, H24 and H29, the high-pressure gas guideline
// and the manufacturing facility guideline (FigureKind 14-19, 21, 22, 24-26): A4 landscape, the
// layer and point table with R, L, FL and DE for one or two earthquake motions, the boring log, the
// N and FL depth distributions, PL, CNL and settlement below the table, and the notes.
#pragma once

#include <string>

#include "views/figures/figureinputs.h"

struct RoadResultTable;

namespace figures {

// Draws the sheet of call.kind. `result` is the kind's record (null: the sheet without rows and
// values); wholeDepth is the document's whole-depth switch for the road kinds, 0 for gas and
// manufacturing. A sheet without a document or stress table carries frame, headings and labels.
// Leaves the context with left/top alignment, opaque background, stock font, pen and brush.
void DrawRoadGraph(const FigureCall& call, const FigureInputs& inputs, const RoadResultTable* result,
                   int wholeDepth);

// Number of curves (earthquake motions) of a road-family kind: 2 or 1; 0 for other kinds.
int RoadCurveCount(FigureKind kind);
// Label of the motion of curve index 0 or 1 (UTF-8); empty when the kind has no such curve.
std::string GetMotionLabel(FigureKind kind, int curveIndex);

}  // namespace figures
