// SPDX-License-Identifier: MIT
// Result sheet of the fire-service new standard (FigureKind 8): A4 landscape, the boring log and
// layer values, one row per calculation point with stresses, D50, Fc, R, L, FL, the judgement and the
// reduction coefficient DE, the N-value and FL plot, PL with its rank, the seismic coefficients and
// the legends. Depths down to 20 m are judged; one deeper row may stand on the frame's bottom.
#pragma once

#include <string>

#include "views/figures/figureinputs.h"

struct FireNewResult;

namespace figures {

// Draws the sheet with `title` (UTF-8, the title the last calculation set). Without a document the
// heading items, the groundwater mark and the rows are left out; without the stress table or `result`
// the rows, and without `result` also the PL value and the seismic coefficients. Leaves the context
// with its defaults.
void DrawFireNewGraph(const FigureCall& call, const FigureInputs& inputs, const FireNewResult* result,
                      const std::string& title);

// Label of a reduction coefficient DE: "1" above 0.999, "2/3" above 0.665, "1/3" above 0.332, else "0".
std::string FireDeLabel(double de);

}  // namespace figures
