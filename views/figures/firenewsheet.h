// SPDX-License-Identifier: MIT
// Ground calculation sheet of the fire-service new standard's compliance check (FigureKind 9): A4
// portrait, one 8 mm row per calculation point down to 20 m (at most 21 rows) with soil name, depth,
// N-value, D50, Fc, wet unit weight, R, L and FL, an FL plot across the rows and the PL value.
#pragma once

#include <string>

#include "views/figures/figureinputs.h"

struct FireNewResult;

namespace figures {

// Draws the sheet with `title` (UTF-8, the sheet title the last calculation set). Without a document
// or `result` the sheet carries its frame, headings and note only. Leaves the context with its
// defaults.
void DrawFireNewSheet(const FigureCall& call, const FigureInputs& inputs, const FireNewResult* result,
                      const std::string& title);

// Index of the layer a point at depth z lies in: from `start`, the first layer whose bottom lies at
// or below z, among the document's layers, so that a point on a bottom belongs to the layer above it
// as the calculation places it (numlib/layermembership.h); -1 when none is.
int LayerHoldingDepth(const BoringRecord& doc, int start, double z);

}  // namespace figures
