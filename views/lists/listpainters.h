// SPDX-License-Identifier: MIT
// The painter of each list kind, for the list window's paint handler and the print job: road H8
// (kind 1), the one-curve (15, 18, 19, 21, 25, 26) and two-curve (14, 16, 17, 22, 24) level-result
// sheets, the port sheet (3) and the judgement sheets (0, 2, 8, 10, 13, 23). The kinds without a
// list sheet (the figure-only kinds, among them 12 and 20) leave the page white.
#pragma once

#include "views/lists/levellist.h"
#include "views/lists/listinputs.h"

namespace lists {

// Draws call.kind with the records of in.store.
void DrawListOfKind(const ListCall& call, const ListInputs& in);

// Printed pages of a kind's list as its tables need (a judgement sheet: its layer page and the pages
// of its results); 1 for a kind without a sheet.
int ListPageCountOfKind(FigureKind kind, VariantKind variant, const ListInputs& in);

// True for the kinds that have a list sheet (and a list file).
bool HasListSheet(FigureKind kind);

}  // namespace lists
