// SPDX-License-Identifier: MIT
// Ground calculation sheet of the fire-service first-stage compliance check (FigureKind 7, A4
// portrait): a table at 10 mm per metre of the layers down to 20 m with bottom depth and soil name,
// and of the calculation points down to 15 m with N-value, Fc and D50.
#pragma once

#include "views/figures/figureinputs.h"

namespace figures {

// Draws the sheet; without a document only its title, headings and frame. Leaves the context with
// left/top alignment and the previous font.
void DrawFireStage1Sheet(const FigureCall& call, const FigureInputs& inputs);

}  // namespace figures
