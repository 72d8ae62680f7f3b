// SPDX-License-Identifier: MIT
// The stop of a borehole whose layers below the water are not heavier than it (peat can be lighter):
// they take effective stress off the layers below them, and where none is left at a test that a
// selected standard judges, that standard's formulas would take the root of it or divide by it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct BoringRecord;
struct StressTable;

// The text of the "計算エラー" box, or nothing. Looks at every test that a standard of `mask` would
// judge by its own rule (targetrules.h) but for an effective stress it reads there that its formulas
// cannot take: the stress at the time of the test (TargetVerdict::kNoEffectiveStress), or, for the
// road-type and port standards, only the one at the time of the earthquake
// (TargetVerdict::kNoStressAtTheEarthquake), which an excavation takes off from its bottom down. The
// first such test, in the order of `doc`, whose failing stress a layer not heavier than the water
// (gammaW) took away stops the run: a layer between the water and the test when a standard lacks the
// stored stress, else one between the water or the excavation's bottom, the deeper, and the test. The
// box names the test's depth and the first such layer, by the row the layer page shows it in
// (layerRows[k]: the row of doc's layer k) and its γsat. A test without stress that no such layer
// explains (one on the surface with the water there; one at or above an excavation's bottom that lacks
// only the stress at the time of the earthquake, whatever lies above that bottom) is left to its
// standards. `doc` and `st` as the run calculates them: layers and tests in depth order.
std::optional<std::string> NoEffectiveStressStop(const BoringRecord& doc, const StressTable& st,
                                                 std::uint32_t mask, double gammaW,
                                                 const std::vector<int>& layerRows);
