// SPDX-License-Identifier: MIT
// Overburden stresses: the profile at the layer boundaries and the interpolated stresses of every
// calculation point, on the stored depths (without the fill), with the stops of a borehole whose
// layers they cannot be computed for, or leave no effective stress where a standard needs it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct BoringRecord;
struct OverburdenProfile;
struct StressTable;

// Fills `profile` and the stresses of every test of `doc` into `stresses` (whose surcharge terms are
// those the result store gives a new table; an excavation replaces them), in the document's unit
// system (g_DisplayUnit). `doc` as the run calculates it: layers and tests in depth order, the water
// not above the surface. Returns nothing, or the text of the "計算エラー" box that refuses the
// borehole: a layer with γt or γsat of 0 or less (the first in depth order, named "第N層（name）"),
// a zero-length profile step where a point or the excavation is interpolated, more profile entries
// than there is room for, and layers not heavier than the water that leave a test the selection
// `mask` judges without effective stress (effectivestressstop.h). layerRows[k] is the row the layer
// page shows doc's layer k in (LayerRowsOnceSorted of the document as typed).
std::optional<std::string> ComputeStresses(const BoringRecord& doc, std::uint32_t mask,
                                           const std::vector<int>& layerRows, OverburdenProfile& profile,
                                           StressTable& stresses);
