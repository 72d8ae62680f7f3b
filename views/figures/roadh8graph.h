// SPDX-License-Identifier: MIT
// Result sheet of the road bridge specifications H8 (FigureKind 1): A4 landscape, the boring log and
// layer table, the test table (depth, N, σv, σv′, Fc, Pc, Ip, D50, D10, formula kind), R, L, FL and
// DE of earthquake type I and type II with their seismic coefficients, the N-value and FL depth
// plots, and per type PL, C_NL and the settlement. With both types selected they stand side by
// side; with one, the sheet ends 37 mm further left.
#pragma once

#include "views/figures/figureinputs.h"

struct RoadResultTable;

namespace figures {

// Draws the sheet of both earthquake types. `result` is the road H8 record (null, or a missing
// level of a shown type: no rows, plots or PL values). Leaves the context with left/top alignment,
// opaque background, stock font, pen and white brush.
void DrawRoadGraphH8Both(const FigureCall& call, const FigureInputs& inputs, const RoadResultTable* result);
// Draws the narrower sheet of one earthquake type: type I when bit 1 of typeFlags (RoadH8TypeFlags)
// is set, else type II; its FL markers are filled when bit 2 is set. Otherwise as the sheet above.
void DrawRoadGraphH8(const FigureCall& call, const FigureInputs& inputs, const RoadResultTable* result,
                     int typeFlags);
// The routine the figure window calls: both types when typeFlags is 3, else one type.
inline void DrawRoadGraphH8ByFlags(const FigureCall& call, const FigureInputs& inputs,
                                   const RoadResultTable* result, int typeFlags) {
  if (typeFlags == 3) {
    DrawRoadGraphH8Both(call, inputs, result);
  } else {
    DrawRoadGraphH8(call, inputs, result, typeFlags);
  }
}

}  // namespace figures
