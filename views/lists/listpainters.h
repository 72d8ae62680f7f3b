// SPDX-License-Identifier: MIT
// The painter of each list kind, for the list window's paint handler and the print job: road H8
// (kind 1), the one-curve (15, 18, 19, 21, 25, 26) and two-curve (14, 16, 17, 22, 24) level-result
// sheets. The port list and the judgement sheets (every other kind) are not drawn yet: their page
// stays white.
#pragma once

#include "views/lists/levellist.h"
#include "views/lists/listinputs.h"

namespace lists {

// Draws call.kind with the records of in.store.
void DrawListOfKind(const ListCall& call, const ListInputs& in);

// Printed pages of a kind's list: the level-result sheets as their table needs, else 1.
int ListPageCountOfKind(FigureKind kind, const ListInputs& in);

}  // namespace lists
